// Exact quotients: reading decimal and quotient texts, arithmetic limits, and the quotient a
// single-precision number stands for.
#include "platform/fraction.h"

#include "printers.h"

#include <gtest/gtest.h>
#include <cstdint>
#include <limits>

using namespace tarvelon;

TEST(Fraction, ReadsDecimalsAndQuotientsExactly)
{
    struct Row {
        const char* text;
        std::int64_t numerator;
        std::int64_t denominator;
    };
    // Each denominator is positive and each pair is in lowest terms: "-6/8" must come back as
    // -3/4, "1/-3" with its sign on the numerator, and "2.5E-1" as 25/100 reduced to 1/4.
    const Row read[] = {
        {"5", 5, 1},          {"-5", -5, 1},       {"+2", 2, 1},     {"1.5", 3, 2},
        {"0.33333", 33333, 100000},                {"0.05", 1, 20},  {".5", 1, 2},
        {"5.", 5, 1},         {"3/4", 3, 4},       {"-6/8", -3, 4},  {"1/-3", -1, 3},
        {"2E+03", 2000, 1},   {"2.5E-1", 1, 4},    {"007", 7, 1},
    };
    for (const Row& r : read) {
        const auto value = ExactValue(QString::fromLatin1(r.text));
        // ASSERT rather than EXPECT, because the next line dereferences the value; a refused text
        // ends the test here.
        ASSERT_TRUE(value) << r.text;
        EXPECT_EQ(*value, (Fraction{r.numerator, r.denominator})) << r.text;
    }
    // Twenty nines need more than the 19 digits a 64-bit integer can hold, so that text is refused
    // instead of wrapped. A zero denominator, a second slash or point and an exponent without
    // digits are refused too.
    for (const char* refused : {"", "-", ".", "x", "2x", "1/0", "1/2/3", "1E", "1E+41",
                                "99999999999999999999", "1.2.3"}) {
        EXPECT_FALSE(ExactValue(QString::fromLatin1(refused))) << refused;
    }
}

TEST(Fraction, ArithmeticStaysInLowestTermsAndRefusesOverflow)
{
    const Fraction third{1, 3};
    const Fraction sixth{1, 6};
    EXPECT_EQ(*Add(third, sixth), (Fraction{1, 2}));
    EXPECT_EQ(*Subtract(sixth, third), (Fraction{-1, 6}));
    EXPECT_EQ(*Divide(Fraction{5, 1}, third), (Fraction{15, 1}));
    EXPECT_FALSE(Divide(third, Fraction{0, 1}));
    const std::int64_t big = std::numeric_limits<std::int64_t>::max();
    // The numerator would be twice the largest 64-bit value.
    EXPECT_FALSE(Add(Fraction{big, 1}, Fraction{big, 1}));
    // Neighbouring integers share no factor, so the common denominator is their full product, near
    // 2 to the power 126, and reducing cannot bring it back into range.
    EXPECT_FALSE(Add(Fraction{1, big}, Fraction{1, big - 1}));
    // Of divides 4 and -6 by 2 and moves the sign up, giving -2/3.
    EXPECT_EQ(Fraction(*Fraction::Of(4, -6)), (Fraction{-2, 3}));
    EXPECT_EQ(FractionText(Fraction{-2, 7}), QStringLiteral("-2/7"));
    EXPECT_EQ(FractionText(Fraction{4, 1}), QStringLiteral("4"));
}

TEST(Fraction, RecoversTheQuotientBehindASingleOnlyWhereNoShortDecimalIsMeant)
{
    struct Row {
        float value;
        const char* quotient;   // nullptr: shown as a decimal
    };
    // 0.33333f has only five digits of a third and stays a decimal, while 0.2857143f rounds to the
    // very single that 2.0f / 7 gives and so cannot be told from it.
    const Row rows[] = {
        {1.0f / 3, "1/3"},        {-1.0f / 3, "-1/3"},        {2.0f / 7, "2/7"},
        {4.0f / 3, "4/3"},        {100.0f / 3, "100/3"},      {1.0f / 999, "1/999"},
        {5.0f / 6, "5/6"},        {0.5f, nullptr},            {0.33333f, nullptr},
        {2.0f, nullptr},          {0.0f, nullptr},            {-1.25f, nullptr},
        {0.2857143f, "2/7"},      // seven digits of 2/7 are the single nearest 2/7
        {1234.567f, nullptr},     // a wide single: no small quotient may be read into it
        {1.0f / 12345, nullptr},  // the denominator is beyond what the screens show
    };
    for (const Row& r : rows) {
        const auto q = QuotientBehind(r.value);
        if (r.quotient == nullptr) {
            // The message is evaluated only when the check fails, that is when q holds a value, so
            // dereferencing it there is sound.
            EXPECT_FALSE(q) << r.value << " read as " << FractionText(*q).toStdString();
        } else {
            ASSERT_TRUE(q) << r.value;
            EXPECT_EQ(FractionText(*q), QString::fromLatin1(r.quotient)) << r.value;
        }
    }
}
