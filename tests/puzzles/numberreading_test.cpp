// Reading typed numbers: fractions, mixed numbers, the leading-number value, rounded differences.
#include "printers.h"
#include "puzzles/numberreading.h"

#include <cmath>
#include <gtest/gtest.h>

#include <optional>

using namespace tarvelon;

TEST(ParseNumber, ReadsDecimalsFractionsAndMixedNumbers)
{
    // An empty value stands for text that is refused. The third member is what ParseNumber must
    // leave in its argument, which it trims in place.
    struct Case { const char* text; std::optional<double> value; const char* trimmed; };
    // Text without a slash is read as far as it makes a number, so "12abc" is 12 and "abc" is 0,
    // while text with a slash has to fit completely or is refused. The sign of a mixed number
    // covers its fraction too: "-1 1/2" is -(1 + 0.5) = -1.5, not -0.5.
    const Case cases[] = {
        {"7", 7, "7"},
        {"  2.5  ", 2.5, "2.5"},
        {"2/5", 0.4, "2/5"},
        {"10/13", 10.0 / 13.0, "10/13"},
        {"-3/4", -0.75, "-3/4"},
        {"1 1/2", 1.5, "1 1/2"},
        {"-1 1/2", -1.5, "-1 1/2"},
        {" 2 1/2 ", 2.5, "2 1/2"},
        {"abc", 0, "abc"},
        {"12abc", 12, "12abc"},
        {"3/0", std::nullopt, "3/0"},
        {"1/2/3", std::nullopt, "1/2/3"},
        {"/5", std::nullopt, "/5"},
        {"5/", std::nullopt, "5/"},
        {"a/2", std::nullopt, "a/2"},
        {"1 2/3 4", std::nullopt, "1 2/3 4"},
        {"1 /2", std::nullopt, "1 /2"},       // nothing between the blank and the slash
        {"1 2/0", std::nullopt, "1 2/0"},
        {"   ", std::nullopt, ""},
        {"", std::nullopt, ""},
    };
    for (const Case& c : cases) {
        QString text = QString::fromLatin1(c.text);
        const std::optional<double> value = ParseNumber(text);
        EXPECT_EQ(value.has_value(), c.value.has_value()) << c.text;
        // EXPECT_EQ above doesn't stop the test, and reading an empty optional is undefined, so
        // both sides are checked first.
        if (value && c.value) {
            EXPECT_DOUBLE_EQ(*value, *c.value) << c.text;
        }
        // Checked for refused texts as well: three blanks give no value but are still trimmed to
        // nothing.
        EXPECT_EQ(text, QString::fromLatin1(c.trimmed)) << c.text;
    }
}

// Texts ParseNumber reads in part, or reads as 0, are not numbers in full.
TEST(IsNumberInFull, TakesOnlyWholeDecimalsFractionsAndMixedNumbers)
{
    for (const char* number : {"7", " -2.5 ", ".5", "1E3", "10/13", "-3/4", "2 1/2", "-1 1/2", "0"}) {
        EXPECT_TRUE(IsNumberInFull(QString::fromLatin1(number))) << number;
    }
    // Several of these pass in common number converters, such as "nan", "inf" and the hexadecimal
    // "0x10". "1E999" is well formed but beyond the largest double, about 1.8E308.
    for (const char* text : {"nan", "inf", "-inf", "abc", "0x10", "l2", "12abc", "1E999", "1.2.3", "a/2",
                             "1/2x", "x 1/2", "3/0", "", "  ", "1,5"}) {
        EXPECT_FALSE(IsNumberInFull(QString::fromLatin1(text))) << text;
    }
}

TEST(TextValue, ReadsTheLeadingNumber)
{
    struct Case { const char* text; double value; };
    // An exponent counts only when digits follow it, so "1e" is 1 while "2e-2b" is 0.02. The
    // 17-digit number is above 2^53, where doubles are 2 apart, so the expected literal is itself
    // rounded.
    const Case cases[] = {
        {"12abc", 12}, {"abc", 0}, {"", 0}, {"  -4.5x", -4.5}, {"+3", 3}, {".5", 0.5}, {"5.", 5},
        {"1E3", 1000}, {"2e-2b", 0.02}, {"1e", 1}, {"-", 0}, {"0.33333", 0.33333}, {"1.5/2", 1.5},
        // Whole numbers are read digit by digit up to 15 digits, by the converter beyond.
        {"007", 7}, {" \t-12 ", -12}, {"12 3", 12}, {"999999999999999", 999999999999999.0},
        {"12345678901234567", 12345678901234567.0}, {"4x", 4},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(TextValue(QString::fromLatin1(c.text)), c.value) << c.text;
    }
    // -0 and 0 compare equal, so the table can't tell them apart. A whole number gathered in an
    // integer loses this sign, and it has to be put back on the double.
    EXPECT_TRUE(std::signbit(TextValue(QStringLiteral("-0"))));
    EXPECT_FALSE(std::signbit(TextValue(QStringLiteral("+0"))));
}

TEST(RoundDifference, RoundsToFivePlacesWithTheAddendPointFiftyOne)
{
    // The difference 0.666667 is 66666.7 units of the fifth place and goes up to 66667.
    EXPECT_FLOAT_EQ(RoundDifference(1.0f, 0.333333f), 0.66667f);
    EXPECT_FLOAT_EQ(RoundDifference(2.5f, 2.5f), 0.0f);
    EXPECT_FLOAT_EQ(RoundDifference(0.0f, 0.25f), -0.25f);
    // Half of the last place and more rounds up; 0.4 of it rounds down.
    EXPECT_FLOAT_EQ(RoundDifference(1.000005f, 1.0f), 0.00001f);
    // Floats just above 1 are about 0.00000012 apart, so the inputs are not exact: 1.000005f lies
    // about 0.501 of a unit above 1, and 1.000004f about 0.405. Both stay on the intended side of
    // the half.
    EXPECT_FLOAT_EQ(RoundDifference(1.000004f, 1.0f), 0.0f);
}
