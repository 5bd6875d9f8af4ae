// Numbers, monomials and the decomposition of terms.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "algebra/decomposition.h"
#include "algebra/monomial.h"
#include "algebra/numbers.h"
#include "algebra/syntax.h"
#include "tablecheck.h"

namespace tarvelon::engine {
namespace {

using testing::Show;

// Checks how numbers are written, rounded and divided, and how a term is taken apart into
// coefficient, letter, exponent and denominator. Most tests walk a table whose expected string
// joins all outputs of a call, or holds a word or "!message" for a refusal. Values are mostly
// compared as text, so the spelling counts too: 2.50 and 2.5 are different results. A few checks
// also ask whether a Value holds a number or a text, since both can print alike.
TEST(NumbersTest, NumberTexts)
{
    // Fifteen significant digits are kept, which turns 0.1 + 0.2 into "0.3". The exponent form
    // starts below 0.00001 and at 1E+15, while 999999999999999, with its 15 digits, is still
    // written out. Negative zero loses its sign.
    const struct {
        double value;
        const char* text;
    } rows[] = {
        {0, "0"},           {-0.0, "0"},         {0.5, "0.5"},          {-0.25, "-0.25"},
        {1.0 / 3, "0.333333333333333"}, {2.5, "2.5"}, {100, "100"},     {0.00001, "0.00001"},
        {0.000001, "1E-06"}, {1.5e-7, "1.5E-07"}, {1e15, "1E+15"},      {999999999999999, "999999999999999"},
        {123456789012345678.0, "1.23456789012346E+17"}, {0.1 + 0.2, "0.3"}, {-1e300, "-1E+300"},
    };
    for (const auto& row : rows) {
        const std::string text = NumberText(row.value);
        EXPECT_EQ(text, row.text) << "value " << row.value;
        // What is written must be readable again, the exponent forms included.
        EXPECT_TRUE(IsDecimal(text)) << text;
    }
}

TEST(NumbersTest, RoundToPlaces)
{
    EXPECT_EQ(NumberText(RoundToPlaces(1.0 / 3)), "0.33333");
    EXPECT_EQ(NumberText(RoundToPlaces(2.0 / 3)), "0.66667");
    EXPECT_EQ(NumberText(RoundToPlaces(-2.0 / 3)), "-0.66667");
    // Scaled by 100000 this is 12345.495, which a single rounding to the nearest whole number
    // would take to 12345; the expected text ends in 6, so such a replacement fails here.
    EXPECT_EQ(NumberText(RoundToPlaces(0.12345495)), "0.12346");
}

TEST(NumbersTest, DivideNumbers)
{
    // Quotients are rounded to 5 places: 1/200000 is 0.000005 and goes up to 0.00001. A divisor of
    // "-0" is zero as well, and 1E308 over 1E-10 exceeds the range of a double. The message quotes
    // the bad operand, so an empty one leaves nothing before " is not numeric".
    const struct {
        const char* a;
        const char* b;
        const char* expected;
    } rows[] = {
        {"0", "5", "0"},           {"5", "0", "!Division by 0"}, {"a", "2", "!a is not numeric"},
        {"2", "", "! is not numeric"}, {"10", "4", "2.5"},    {"1", "7", "0.14286"},
        {"-1", "3", "-0.33333"},   {"1", "200000", "0.00001"}, {"0.3", "0.1", "3"},
        {"6", "3", "2"},           {"5", "-0", "!Division by 0"}, {"1E308", "1E-10", "!This number is too large."},
    };
    for (const auto& row : rows) {
        std::string message;
        Value n;
        Value d;
        const Value r = DivideNumbers(Value::Text(row.a), Value::Text(row.b), message, n, d);
        EXPECT_EQ(Show(r, message), row.expected) << row.a << " / " << row.b;
    }
    std::string message;
    Value n;
    Value d;
    // Even when the division fails, n and d hold the operands as normalised numbers: "2.50" comes
    // back as 2.5.
    DivideNumbers(Value::Text("2.50"), Value::Number(0), message, n, d);
    EXPECT_EQ(n.Str() + "|" + d.Str(), "2.5|0");
    // On success the quotient is in n over a d of 1, so 6 and 4 give 1.5 and 1.
    ASSERT_FALSE(DivideNumbers(Value::Text("6"), Value::Text("4"), message, n, d).IsFailure());
    EXPECT_TRUE(n.IsNumber());
    EXPECT_EQ(n.Str() + "|" + d.Str(), "1.5|1");
}

TEST(NumbersTest, RoundNumber)
{
    EXPECT_EQ(RoundNumber(Value::Text("7")).Str(), "7");
    // Rounding keeps the kind: a text that holds 7 stays a text, a number stays a number.
    EXPECT_FALSE(RoundNumber(Value::Text("7")).IsNumber());
    EXPECT_TRUE(RoundNumber(Value::Number(7)).IsNumber());
    EXPECT_EQ(RoundNumber(Value::Text("0.1")).Str(), "0.1");
    // The result is written without trailing zeros: 2.999996 is 3.00000 at 5 places and appears as
    // "3".
    EXPECT_EQ(RoundNumber(Value::Text("2.999996")).Str(), "3");
    EXPECT_EQ(RoundNumber(Value::Text("2.50")).Str(), "2.5");
    EXPECT_EQ(RoundNumber(Value::Text("0.123456789")).Str(), "0.12346");
    std::string message = "earlier";
    Value n;
    Value d;
    // The call fails but does not touch the message, so the failure has to be read from the
    // returned value.
    EXPECT_TRUE(RoundNumber(Value::Text("\xE3"), n, d, &message).IsFailure());
    EXPECT_EQ(message, "earlier");
}

TEST(MonomialTest, ConstantTerms)
{
    // A constant is a number or one number over another, each with its own sign. A bracket
    // disqualifies the term even around a plain number, and so does a second slash.
    for (const char* yes : {"7", "-7", "2.5", "3/4", "-1/2", "3/-4"}) {
        EXPECT_TRUE(IsConstantTerm(yes)) << yes;
    }
    for (const char* no : {"x", "2x", "(3)", "3/x", "3/4/5", "(3)/4"}) {
        EXPECT_FALSE(IsConstantTerm(no)) << no;
    }
}

TEST(MonomialTest, SplitTwoFactorsAndCoefficient)
{
    // Exactly two factors, juxtaposed or joined by '*', are accepted. The digits of "25" form one
    // number, not two factors, "2xy" has three, and "x-2" is a sum.
    const struct {
        const char* text;
        const char* expected;  // first|second or "no"
    } pairs[] = {
        {"-2x", "-2|x"}, {"2.5x", "2.5|x"}, {"x2", "x|2"},   {"xy", "x|y"},     {"x*-3", "x|-3"},
        {"-x*2", "-x|2"}, {"-(2x)", "2|x"}, {"25", "no"},    {"x", "no"},       {"2xy", "no"},
        {"2x*3", "no"},  {"x-2", "no"},     {"", "no"},      {"*x", "no"},      {".5x", ".5|x"},
    };
    for (const auto& row : pairs) {
        std::string first;
        std::string second;
        const bool ok = SplitTwoFactors(row.text, first, second);
        EXPECT_EQ(ok ? first + "|" + second : "no", row.expected) << "text: " << row.text;
    }
    // A number becomes the coefficient wherever it stands, so "x2" gives 2 and x. The minus of
    // "-x" or "-x2" stays with the letter, so the coefficient alone does not tell the sign of the
    // term.
    const struct {
        const char* text;
        const char* expected;
    } coefficients[] = {
        {"5", "5|"}, {"x", "1|x"}, {"-x", "1|-x"}, {"x2", "2|x"}, {"-2x", "-2|x"}, {"-x2", "2|-x"},
        {"2x^2", "no"}, {"xy", "no"}, {"2*3", "no"},
    };
    for (const auto& row : coefficients) {
        std::string c;
        std::string l;
        const bool ok = SplitCoefficient(row.text, c, l);
        EXPECT_EQ(ok ? c + "|" + l : "no", row.expected) << "text: " << row.text;
    }
}

TEST(DecompositionTest, WorkedTable)
{
    // The four parts read as coefficient * base^exponent / denominator. All that follows a slash
    // divides, so "2/3x^2" is 2 * x^-2 / 3. Constants fit the same form: "4/3" is 4 * 3^-1 and "5"
    // is 5 * 1^-1. Here, unlike in SplitCoefficient, the minus of "-x" moves into the coefficient.
    const struct {
        const char* term;
        const char* expected;  // coefficient, base, exponent, denominator
    } rows[] = {
        {"3x", "3,x,1,1"},      {"-x", "-1,x,1,1"},       {"x2", "2,x,1,1"},        {"2*x", "2,x,1,1"},
        {"x*2", "2,x,1,1"},     {"x/2", "1,x,1,2"},       {"3/x", "3,x,-1,1"},      {"-2x^3", "-2,x,3,1"},
        {"-x^3", "-1,x,3,1"},   {"x^2/3", "1,x,2,3"},     {"2/x^2", "2,x,-2,1"},    {"2/3x^2", "2,x,-2,3"},
        {"x^-2", "1,x,-2,1"},   {"a^n", "1,a,n,1"},       {"5", "5,1,-1,1"},        {"4/3", "4,3,-1,1"},
        {"(a^2)", "1,(a^2),1,1"}, {"2/(a^2)", "2,(a^2),-1,1"}, {"ab", "refused"},   {"2(x+1)", "refused"},
        {"x+1", "refused"},     {"a*b", "refused"},       {"x^2^3", "refused"},     {"2x^2/y^2", "refused"},
        {"x/y", "refused"},     {"X", "1,X,1,1"},         {"", "refused"},          {"-", "refused"},
    };
    for (const auto& row : rows) {
        Decomposition d;
        const bool ok = DecomposeTerm(row.term, d);
        const std::string got = ok ? d.Coefficient + "," + d.BaseText + "," + d.ExponentText + ","
                + d.DenominatorText
                                   : std::string("refused");
        EXPECT_EQ(got, row.expected) << "term: " << row.term;
    }
}

}  // namespace
}  // namespace tarvelon::engine
