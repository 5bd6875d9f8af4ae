// Character and sign tests, and the scanner with its messages.
#include <gtest/gtest.h>

#include <QString>

#include "algebra/scanner.h"
#include "algebra/syntax.h"

namespace tarvelon::engine {
namespace {

// Feeds short literal texts to the character tests, the sign helpers and the operator splitter,
// and compares the returned flag with the pieces or the message that come back. Splitter results
// pass through Join, so one expected string can state both operand lists or the error. Message
// wording is compared exactly, which makes it part of the contract. Several tests reuse their
// output variables from call to call, so they also show that a successful call replaces what an
// earlier one left.
TEST(SyntaxTest, NumbersAndLetters)
{
    for (const char* yes : {"5", "5.", ".5", "-2.5", "+3", "1E+15", "1.5E-06", "2e3"}) {
        EXPECT_TRUE(IsDecimal(yes)) << yes;
    }
    // "5-" and "(5)" hold a number but are not one, and an exponent mark needs digits after it.
    // The byte \xE3 is refused here, although ClassifyFactor below reports it as Decimal.
    for (const char* no : {"", ".", "-", "5-", "(5)", "1.2.3", "1E", "x", "\xE3", "2\xE3"}) {
        EXPECT_FALSE(IsDecimal(no)) << no;
    }
    // Wholeness goes by value, not spelling: "4.0" passes in spite of its point.
    for (const char* yes : {"4", "4.0", "-3"}) {
        EXPECT_TRUE(IsWholeNumber(yes)) << yes;
    }
    for (const char* no : {"2.5", "(4)", "x", ""}) {
        EXPECT_FALSE(IsWholeNumber(no)) << no;
    }
    // The outer namespace is named explicitly because these overloads take QString; they have to
    // give the same answers as the byte-string ones.
    EXPECT_TRUE(tarvelon::IsDecimal(QStringLiteral("-0.25")));
    EXPECT_FALSE(tarvelon::IsDecimal(QStringLiteral("2\u00E3")));
    EXPECT_TRUE(tarvelon::IsWholeNumber(QStringLiteral("4.0")));
    EXPECT_FALSE(tarvelon::IsWholeNumber(QStringLiteral("(4)")));

    // One optional sign and then exactly one character, which may be a byte above ASCII. "--x"
    // fails for its second sign, "xy" for its second letter.
    for (const char* yes : {"x", "-x", "+\xE3", "\xC3", "\xE3"}) {
        EXPECT_TRUE(IsLetter(yes)) << yes;
    }
    for (const char* no : {"--x", "xy", "", "x-"}) {
        EXPECT_FALSE(IsLetter(no)) << no;
    }
    // Looks at single characters, not at structure: the accepted text has a power and a division
    // by a letter. A space fails, so spaces have to be removed beforehand.
    EXPECT_TRUE(HasOnlyLinearChars("3x-(2.5/y)^2"));
    for (const char* no : {"x=1", "1,5", "[x]", "x 1"}) {
        EXPECT_FALSE(HasOnlyLinearChars(no)) << no;
    }
}

TEST(SyntaxTest, Signs)
{
    // An odd number of minuses leaves one, an even number none; pluses vanish.
    EXPECT_EQ(NormaliseSign("---x"), "-x");
    EXPECT_EQ(NormaliseSign("-+-x"), "x");
    EXPECT_EQ(NormaliseSign("+-x"), "-x");
    // Starts as "?" to show that the sign is cleared when the text has none, not left as it was.
    std::string sign = "?";
    EXPECT_EQ(NormaliseSign("x", &sign), "x");
    EXPECT_EQ(sign, "");
    // Works on the text alone: a leading minus is dropped, otherwise one is put in front. "+x"
    // therefore becomes "-+x", with two signs, and an empty text stays empty.
    EXPECT_EQ(Negate(""), "");
    EXPECT_EQ(Negate("-x"), "x");
    EXPECT_EQ(Negate("+x"), "-+x");
    EXPECT_EQ(StripSign("+x"), "x");
}

TEST(SyntaxTest, UnwrapBracket)
{
    // A view owns no characters; it can be read after the call because the arguments are literals,
    // which live as long as the program.
    std::string_view inner;
    std::string sign;
    EXPECT_TRUE(UnwrapBracket("-(x)", inner, sign));
    EXPECT_EQ(inner, "x");
    EXPECT_EQ(sign, "-");
    // The outer pair encloses all of "(a)(b)", so it comes off. The bare "(a)(b)" below also
    // starts and ends with brackets, but they belong to different pairs.
    EXPECT_TRUE(UnwrapBracket("-((a)(b))", inner, sign));
    for (const char* no : {"()", "(a)(b)", "(a))", "x"}) {
        EXPECT_FALSE(UnwrapBracket(no, inner, sign)) << no;
    }
}

// TermList counts from 1 and Count() is itself a valid index, hence the loop bounds. An empty list
// gives an empty string.
std::string Join(const TermList& list)
{
    std::string out;
    for (int i = 1; i <= list.Count(); ++i) {
        out += (i > 1 ? "," : "") + list[i].Str();
    }
    return out;
}

struct ScanRow {
    const char* text;
    // With '*' and '/', operands of the first go left of the bar and those of the second go right.
    // '~' with 0 cuts juxtaposed factors instead, so "2(x+1)ab" gives four pieces.
    char first;
    char second;
    const char* expected;  // "pieces|pieces" or "!message"
};

TEST(ScannerTest, CutsAndMessages)
{
    // Factors juxtaposed after a slash all go right: "2x/3y*z" puts 3 and y there, and z returns
    // to the left. With '+' and '-' a subtracted piece stays in the left list and keeps its minus.
    // A sign straight after '*' belongs to the operand, so "2*-3" is one piece for '+' and '-'.
    const ScanRow rows[] = {
        {"3x-2(x+1)+-4", '+', '-', "3x,-2(x+1),-4|"},
        {"2x/3y*z", '*', '/', "2,x,z|3,y"},
        {"a/b/c", '*', '/', "a|b,c"},
        {"-2*x^2", '*', '/', "-2,x^2|"},
        {"3x-2", '*', '/', "!Invalid - sign"},
        {"", '+', '-', "|"},
        {"3*", '*', '/', "3|"},
        {"3*", '+', '-', "!Missing operand after *"},
        {"-", '+', '-', "!Missing operand after -"},
        {"2+", '+', '-', "!Missing operand after +"},
        {"(x+1", '+', '-', "!Brackets are incorrect"},
        {"x+1)", '+', '-', "!Invalid string: 1)"},
        {")x", '+', '-', "!Invalid character )"},
        {"2..5", '+', '-', "!Invalid number: 2..5"},
        {"x.5", '*', '/', "x,.5|"},
        {"x**2", '*', '/', "!Invalid character *"},
        {"2^^3", '+', '-', "!Invalid character ^"},
        {"3---2", '+', '-', "!Invalid character -"},
        {"3----2", '+', '-', "3,2|"},
        {"2*-3", '+', '-', "2*-3|"},
        {"2*-3", '*', '/', "2,-3|"},
        {"x=1", '+', '-', "!Invalid string: x="},
        {"x+#", '+', '-', "!Invalid character #"},
        {"2(x+1)ab", '~', 0, "2,(x+1),a,b|"},
        {"2*x^3", '~', 0, "2*x^3|"},
        {"x", '?', 0, "!Internal Error: Invalid operation 1"},
        {"x", '+', '?', "!Internal Error: Invalid operation 2"},
    };
    for (const ScanRow& row : rows) {
        std::string message;
        TermList a;
        TermList b;
        const bool ok = SplitAtOperators(row.text, row.first, row.second, message, a, b);
        EXPECT_EQ(ok ? Join(a) + "|" + Join(b) : "!" + message, row.expected) << "text: " << row.text;
    }
}

TEST(ScannerTest, TermLimit)
{
    std::string sum = "x";
    // The text starts with one term and the loop adds 99, which reaches the limit of 100 exactly;
    // the next "+x" must be refused.
    for (int i = 2; i <= 100; ++i) {
        sum += "+x";
    }
    std::string message;
    TermList a;
    TermList b;
    ASSERT_TRUE(SplitAtOperators(sum, '+', '-', message, a, b));
    EXPECT_EQ(a.Count(), 100);
    EXPECT_FALSE(SplitAtOperators(sum + "+x", '+', '-', message, a, b));
    EXPECT_EQ(message, "This program cannot handle such large terms.");
}

TEST(ScannerTest, PowerMode)
{
    std::string message;
    std::string base;
    std::string exponent;
    // This overload cuts at the first '^' only, so the rest of the chain stays together as the
    // exponent "2^3".
    ASSERT_TRUE(SplitAtOperators("(x+1)^2^3", message, base, exponent));
    EXPECT_EQ(base, "(x+1)");
    EXPECT_EQ(exponent, "2^3");
    // A text without '^' is still a success: it is all base, and the exponent is emptied of the
    // "2^3" from the call before.
    ASSERT_TRUE(SplitAtOperators("2x", message, base, exponent));
    EXPECT_EQ(base, "2x");
    EXPECT_EQ(exponent, "");
    ASSERT_TRUE(SplitAtOperators("", message, base, exponent));
    EXPECT_EQ(base + exponent, "");
}

TEST(ScannerTest, ClassifyFactor)
{
    struct Row {
        const char* factor;
        const char* expected;  // kind base exponent sign, or "none"
    };
    // A reciprocal counts as a negative power, so "1/x^2" becomes x with exponent -2; any
    // numerator but 1, as in "2/x", gives none. The sign comes last, so rows without one end in a
    // space.
    const Row rows[] = {
        {"-x^2", "Power x 2 -"},
        {"2x", "none"},
        {"2/x", "none"},
        {"1/2", "Power 2 -1 "},
        {"\xE3", "Decimal \xE3 1 "},
        {"\xC3", "Variable \xC3 1 "},
        {"-(x+1)^3", "Power (x+1) 3 -"},
        {"1/x^2", "Power x -2 "},
        {"1/(x+1)", "Power (x+1) -1 "},
        {"-(2-y)", "Bracket (2-y) 1 -"},
        {"x", "Variable x 1 "},
        {"-3", "Decimal 3 1 -"},
        {"2^3^2", "Power 2 3^2 "},
        // A written product is never one power.
        {"(x+1)^2*b", "none"},
        {"x^2y", "none"},
        {"x^2/3", "none"},
    };
    // Indexed by the numeric value of the kind, so the order has to follow the enumeration; a kind
    // inserted there needs its name at the same place here.
    const char* kinds[] = {"None", "Decimal", "Variable", "Bracket", "Power"};
    for (const Row& row : rows) {
        FactorInfo info;
        const bool ok = ClassifyFactor(row.factor, info);
        const std::string got = ok ? std::string(kinds[static_cast<int>(info.kind)]) + " "
                + info.base + " " + info.exponent + " " + info.sign
                                   : std::string("none");
        EXPECT_EQ(got, row.expected) << "factor: " << row.factor;
    }
    std::string base;
    std::string exponent;
    std::string sign;
    // ParsePower leaves the exponent empty for a plain letter, where ClassifyFactor reports 1.
    ASSERT_TRUE(ParsePower("x", base, exponent, sign));
    EXPECT_EQ(base, "x");
    EXPECT_EQ(exponent, "");
}

TEST(ScannerTest, ProductsAndFractions)
{
    EXPECT_TRUE(IsSimpleProduct("2x(a+b)"));
    EXPECT_FALSE(IsSimpleProduct("2x/y"));
    EXPECT_FALSE(IsSimpleProduct("x^2"));
    std::string n;
    std::string d;
    // A text without a slash is a fraction over 1. Otherwise the first slash cuts, and later ones
    // stay in the denominator, as in "2y/z".
    EXPECT_TRUE(SplitFraction("x", n, d));
    EXPECT_EQ(n + "|" + d, "x|1");
    EXPECT_TRUE(SplitFraction("3x/2y/z", n, d));
    EXPECT_EQ(n + "|" + d, "3x|2y/z");
    EXPECT_FALSE(SplitFraction("/x", n, d));
    EXPECT_FALSE(SplitFraction("x/", n, d));
}

}  // namespace
}  // namespace tarvelon::engine
