// Sums, products, quotients, powers and factor lists of terms.
#include <gtest/gtest.h>

#include "algebra/factorlists.h"
#include "algebra/powers.h"
#include "algebra/products.h"
#include "algebra/sums.h"
#include "tablecheck.h"

namespace tarvelon::engine {
namespace {

using testing::Show;

// Operands written "#5" are numbers; every other operand is a text.
Value Operand(const std::string& text)
{
    // An empty operand is a valid case and passes on as an empty text. What follows the # must be
    // a number, or std::stod throws and the test fails.
    if (!text.empty() && text[0] == '#') {
        return Value::Number(std::stod(text.substr(1)));
    }
    return Value::Text(text);
}

// One call of a two-operand function; the sum, product and quotient tables share it, so the order
// of a and b matters for the quotients.
struct BinaryRow {
    const char* a;
    const char* b;
    SimplifyMode mode;
    const char* expected;  // "!" + message for a failure
};

// How the modes differ in the tables: x plus y is x+y under N but fails as unlike under L, which
// accepts only operands that combine. S keeps a product or quotient as written, so 2 times 3 stays
// 2*3 and 5 times (x+1) is not multiplied out.
constexpr SimplifyMode N = SimplifyMode::Normal;
constexpr SimplifyMode L = SimplifyMode::LikeOnly;
constexpr SimplifyMode S = SimplifyMode::NoSplitting;

TEST(SumsTest, AddTerms)
{
    // Fractions are added as decimals rounded to five places: 1/2+1/3 gives 0.83333, and x/2+x/3
    // likewise 0.83333x. A fraction over 0 has no value and stays written. Equal powers of a
    // number raise the exponent, 2^x+2^x = 2^(x+1), and a zero or empty operand returns the other
    // one. The last row adds up to 2E308, beyond the range of a double.
    const BinaryRow rows[] = {
        {"2", "3", N, "5"},          {"-2", "2", N, "0"},        {"1/2", "1/3", N, "0.83333"},
        {"1/2", "1/2", N, "1"},      {"2", "1/3", N, "2.33333"}, {"1/0", "1/2", N, "1/0+1/2"},
        {"0.1", "0.2", N, "0.3"},    {"x", "x", N, "2x"},        {"-x", "-x", N, "-2x"},
        {"x", "-x", N, "0"},         {"x", "y", N, "x+y"},       {"x", "y", L, "!Terms are unlike"},
        {"x", "X", N, "x+X"},        {"2x", "3x", N, "5x"},      {"2x", "-2x", N, "0"},
        {"x/2", "x/2", N, "x"},      {"x/2", "x/3", N, "0.83333x"}, {"-2x", "x", N, "-x"},
        {"x^2", "x^2", N, "2x^2"},   {"3/x", "2/x", N, "5/x"},   {"x^0", "x^0", N, "2"},
        {"2^x", "2^x", N, "2^(x+1)"}, {"2(x+1)", "3(x+1)", N, "5(x+1)"},
        {"2(x+1)", "3(x+1)", L, "5(x+1)"}, {"2(x+1)", "-2(x+1)", N, "0"}, {"ab", "ac", N, "ab+ac"},
        {"0", "x", N, "x"},          {"x", "0", N, "x"},         {"x", "", N, "x"},
        {"x", "0.0", N, "x"},        {"0.1x", "0.2x", N, "0.3x"}, {"2x", "-3y", N, "2x-3y"},
        {"1E308", "1E308", N, "!This number is too large."},
    };
    for (const BinaryRow& row : rows) {
        // The message is new for each row, so that a failure cannot pass on the text of an earlier
        // one.
        std::string message;
        const Value r = AddTerms(Operand(row.a), Operand(row.b), message, row.mode);
        EXPECT_EQ(Show(r, message), row.expected) << row.a << " + " << row.b;
    }
    std::string message;
    // Two number texts add up to a real number value, which the printed form in the table cannot
    // show.
    EXPECT_TRUE(AddTerms(Value::Text("2"), Value::Text("3"), message).IsNumber());
    EXPECT_EQ(Show(SubtractTerms(Value::Text("3"), Value::Text("1"), message), message), "2");
}

// Returns the shown sum and, if asked, writes to left what SumTerms made of the list itself, which
// it changes while it merges like terms.
std::string Sum(std::initializer_list<const char*> terms, std::string* left = nullptr)
{
    TermList list;
    for (const char* t : terms) {
        list.Append(Operand(t));
    }
    std::string message;
    const Value r = SumTerms(list, message);
    if (left) {
        left->clear();
        // A TermList is indexed from 1, so the loop runs up to and including Count().
        for (int i = 1; i <= list.Count(); ++i) {
            *left += (i > 1 ? "," : "") + list[i].Str();
        }
    }
    return Show(r, message);
}

TEST(SumsTest, SumTerms)
{
    std::string left;
    EXPECT_EQ(Sum({"2x", "3", "x"}, &left), "3x+3");
    // The last x was merged into 2x, and its entry is gone from the list.
    EXPECT_EQ(left, "3x,3");
    EXPECT_EQ(Sum({"x", "-x"}, &left), "0");
    // A pair that cancels leaves a single 0 behind, not an empty list.
    EXPECT_EQ(left, "0");
    // Like terms find each other across the y between them.
    EXPECT_EQ(Sum({"x", "y", "-x"}), "y");
    EXPECT_EQ(Sum({"5", "-2"}), "3");
    EXPECT_EQ(Sum({}), "0");
    // A single term is handed back unread, even one that is no complete expression.
    EXPECT_EQ(Sum({"x+"}), "x+");
}

TEST(ProductsTest, MultiplyTerms)
{
    // Letters are sorted with capitals first, so b times a is ab and x times X is Xx. Rounded
    // decimals are not turned back into fractions: 0.33333 times 3 is 0.99999. A zero keeps a
    // plain letter, 0x, but wipes out a bracket. A sum must come in brackets; a bare x+1 is
    // refused.
    const BinaryRow rows[] = {
        {"2", "3", N, "6"},          {"0.5", "0.5", N, "0.25"},  {"-2", "3", N, "-6"},
        {"0.33333", "3", N, "0.99999"}, {"x", "x", N, "x^2"},    {"-x", "x", N, "-x^2"},
        {"b", "a", N, "ab"},         {"a", "b", L, "!Terms are unlike"}, {"x", "X", N, "Xx"},
        {"x", "X", L, "!Terms are unlike"}, {"x^2", "x^-2", N, "1"}, {"2x", "3y", N, "6xy"},
        {"-2x", "3y", N, "-6xy"},    {"2x", "0", N, "0x"},       {"5", "(x+1)", S, "5(x+1)"},
        {"5", "(x+1)", N, "(5x+5)"}, {"x", "x^2", N, "x^3"},     {"2", "2^3", N, "16"},
        {"(x+1)", "2", N, "(2x+2)"}, {"(x+1)", "(x-1)", N, "(x^2-1)"}, {"(x+1)", "0", N, "0"},
        {"x", "2", N, "2x"},         {"(x+1)", "5", S, "5(x+1)"}, {"1/x", "5", N, "5/x"},
        {"2", "3", S, "2*3"},        {"2", "x", N, "2x"},        {"x+1", "2", N, "!Invalid + sign"},
        {"x^2", "y^3", N, "(x^2)(y^3)"},
        // "LikeOnly" products that combine nothing fail instead of writing the same product.
        {"((x+1)^2)Xb", "b", L, "((x+1)^2)Xb^2"}, {"((x+1)^2)X", "b", L, "!Terms are unlike"},
        {"((x+1)^2)", "X", L, "!Terms are unlike"}, {"(2x)", "x", L, "2x^2"},
        {"(x+1)", "2", L, "(2x+2)"},
        {"1E200", "1E200", N, "!This number is too large."},
    };
    for (const BinaryRow& row : rows) {
        std::string message;
        const Value r = MultiplyTerms(Operand(row.a), Operand(row.b), message, row.mode);
        EXPECT_EQ(Show(r, message), row.expected) << row.a << " * " << row.b;
    }
}

TEST(ProductsTest, ExpansionLimit)
{
    std::string message;
    // 11 terms times 10 make 110 products, over the limit; the 10 times 10 below make 100 and fit.
    const Value r = MultiplyTerms(Value::Text("(a+b+c+d+e+f+g+h+i+j+k)"),
                                  Value::Text("(l+m+n+o+p+q+r+s+t+u)"), message);
    EXPECT_EQ(Show(r, message), "!This program cannot handle such large terms.");
    const Value fits = MultiplyTerms(Value::Text("(a+b+c+d+e+f+g+h+i+j)"),
                                     Value::Text("(l+m+n+o+p+q+r+s+t+u)"), message);
    EXPECT_FALSE(fits.IsFailure()) << message;
}

TEST(ProductsTest, DivideTerms)
{
    // Dividing by a fraction multiplies crosswise: x/2 over y/3 becomes 3x/(2y), with brackets to
    // keep the y below the line. A bracket on top is divided term by term, so (x+1)/x gives
    // (1+1/x), but a bracket below leaves the quotient written.
    const BinaryRow rows[] = {
        {"a", "1", N, "a"},          {"a", "a", N, "1"},         {"-a", "a", N, "-1"},
        {"6", "3", N, "2"},          {"1", "3", N, "0.33333"},   {"5", "0", N, "!Division by 0"},
        {"x", "-1", N, "-x/1"},      {"(a+b)", "(c+d)", N, "(a+b)/(c+d)"}, {"6", "-4", N, "-1.5"},
        {"a", "b", N, "a/b"},        {"x^3", "x", N, "x^2"},     {"x", "x^3", N, "1/x^2"},
        {"(x+y)", "2", N, "(x/2+y/2)"}, {"(x+1)", "x", N, "(1+1/x)"}, {"x/2", "y/3", N, "3x/(2y)"},
        {"x", "2y", N, "x/(2y)"},    {"2x", "x", N, "2x/x"},     {"0", "x", N, "0"},
        {"x", "0", N, "!Division by 0"},        {"x/2", "y/3", S, "x/2/(y/3)"},
    };
    for (const BinaryRow& row : rows) {
        std::string message;
        const Value r = DivideTerms(Operand(row.a), Operand(row.b), message, row.mode);
        EXPECT_EQ(Show(r, message), row.expected) << row.a << " / " << row.b;
    }
}

TEST(PowersTest, RaiseToPower)
{
    // An even whole exponent drops the minus of the base and an odd one moves it to the front.
    // With 2.5 or n the sign cannot be settled, so (-x) keeps its brackets. A negative exponent
    // puts the power under 1. Results out of range fail by direction: 0.5 to the 99999999 is too
    // small, to the -99999999 too large.
    const struct {
        const char* base;
        const char* exponent;
        const char* expected;
    } rows[] = {
        {"2", "3", "8"},      {"2", "-1", "0.5"},     {"2", "-2", "0.25"},   {"-2", "3", "-8"},
        {"-2", "2", "4"},     {"-2", "-3", "-0.125"}, {"2", "0.5", "1.41421"}, {"5", "0", "1"},
        {"0", "0", "0^0"},    {"0", "2", "0"},        {"0", "-1", "!Division by 0"},
        {"x", "2", "x^2"},    {"x", "1", "x"},        {"x", "0", "1"},       {"x", "-1", "1/x"},
        {"x", "-2", "1/x^2"}, {"-x", "2", "x^2"},     {"-x", "3", "-x^3"},   {"-x", "-2", "1/x^2"},
        {"-x", "-3", "-1/x^3"}, {"-x", "2.5", "(-x)^2.5"}, {"-x", "n", "(-x)^n"}, {"2", "x", "2^x"},
        {"2", "-x", "1/2^x"}, {"-2", "x", "(-2)^x"},  {"x", "n", "x^n"},     {"x", "-n", "1/x^n"},
        {"2a", "2", "(2a)^2"}, {"-2a", "3", "-(2a)^3"}, {"2", "x+1", "2^(x+1)"}, {"", "2", ""},
        {"-8", "0.5", "(-8)^0.5"}, {"x", "", "x"},   {"-x-1", "2", "(-x-1)^2"},
        {"2", "99999", "!This number is too large."}, {"10", "-400", "!This number is too small."},
        {"2", "-99999999", "!This number is too small."}, {"0.5", "99999999", "!This number is too small."},
        {"0.5", "-99999999", "!This number is too large."}, {"0.001", "-2", "1000000"},
    };
    for (const auto& row : rows) {
        std::string message;
        // Both operands go in as texts here, also the numbers.
        const Value r = RaiseToPower(Value::Text(row.base), Value::Text(row.exponent), message);
        EXPECT_EQ(Show(r, message), row.expected) << row.base << " ^ " << row.exponent;
    }
}

// Shows the product of the top factors divided by the product of the bottom ones; an empty bottom
// means nothing to divide by.
std::string Combine(std::initializer_list<const char*> top, std::initializer_list<const char*> bottom)
{
    TermList f;
    TermList g;
    for (const char* t : top) {
        f.Append(Operand(t));
    }
    for (const char* t : bottom) {
        g.Append(Operand(t));
    }
    std::string message;
    return Show(CombineFactorLists(f, g, message), message);
}

TEST(FactorListsTest, WorkedReductions)
{
    EXPECT_EQ(Combine({"2", "x", "3", "y"}, {}), "6xy");
    EXPECT_EQ(Combine({"3", "x", "2", "x"}, {}), "6x^2");
    EXPECT_EQ(Combine({"b", "a"}, {}), "ab");
    EXPECT_EQ(Combine({"-2", "x"}, {}), "-2x");
    // The power gets brackets so that the b after it is not read as part of the exponent.
    EXPECT_EQ(Combine({"a^2", "b"}, {}), "(a^2)b");
    EXPECT_EQ(Combine({"2", "x"}, {"3"}), "0.66667x");
    EXPECT_EQ(Combine({"x"}, {"y"}), "x/y");
    EXPECT_EQ(Combine({"2", "x"}, {"4", "y"}), "0.5x/y");
    // The numbers make 2*3/4 = 1.5 and the x cancels, so no line of division is left.
    EXPECT_EQ(Combine({"2", "x", "3", "y"}, {"4", "x"}), "1.5y");
    EXPECT_EQ(Combine({"x", "x", "x"}, {"x"}), "x^2");
    EXPECT_EQ(Combine({"2", "x", "0"}, {}), "0x");
    // Two empty lists give 0 here, whereas JoinFactors gives 1 for an empty list.
    EXPECT_EQ(Combine({}, {}), "0");
    EXPECT_EQ(Combine({"-2", "-x"}, {}), "2x");
    EXPECT_EQ(Combine({"y", "2", "x"}, {}), "2xy");
    EXPECT_EQ(Combine({"b", "A"}, {}), "Ab");
    EXPECT_EQ(Combine({"5"}, {"0"}), "!Division by 0");
}

TEST(FactorListsTest, JoinFactors)
{
    // JoinFactors writes factors side by side without working them out: 3 and 2 are sorted and
    // become 2*3, not 6. Factors of 1 vanish and -1 leaves only its sign. A factor that mixes a
    // number with a letter, such as 2x, is refused and has to be split beforehand.
    const struct {
        std::initializer_list<const char*> factors;
        const char* expected;
    } rows[] = {
        {{}, "1"},
        {{"1", "1"}, "1"},
        {{"1", "-1"}, "-1"},
        {{"2", "a", "b"}, "2ab"},
        // A number written as text sorts before a bracket, as a number does.
        {{"(a+b)", "2"}, "2(a+b)"},
        {{"(a+b)", "#2"}, "2(a+b)"},
        {{"#3", "2"}, "2*3"},
        {{"2x", "y"}, "!2x is not a coefficient"},
    };
    for (const auto& row : rows) {
        TermList list;
        for (const char* f : row.factors) {
            list.Append(Operand(f));
        }
        std::string message;
        EXPECT_EQ(Show(JoinFactors(list, message), message), row.expected);
    }
}

}  // namespace
}  // namespace tarvelon::engine
