// Number conversions and the field reader.
#include "platform/fieldreader.h"
#include "platform/numbers.h"
#include "printers.h"

#include <gtest/gtest.h>

using namespace tarvelon;

// Runs each conversion over literal inputs and compares the result with text or values written out
// by hand. The tests share no state and no fixture, so they can run in any order. FieldReader
// keeps its position between calls, so its reads have to follow the order of the values in the
// text.
TEST(SingleText, ShortestFormWithSevenDigits)
{
    struct Case { float value; const char* text; };
    const Case cases[] = {
        {4.0f, "4"}, {-2.5f, "-2.5"}, {0.5f, "0.5"}, {1.0f / 3.0f, "0.3333333"},
        {0.1f, "0.1"}, {12.25f, "12.25"}, {0.0f, "0"}, {-4.0f, "-4"}, {1e7f, "1E+07"},
        {0.00001f, "1E-05"}, {123456.7f, "123456.7"}, {9999999.0f, "9999999"}, {-9999999.0f, "-9999999"},
        {-1e7f, "-1E+07"}, {16777216.0f, "1.677722E+07"}, {-0.0f, "0"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SingleText(c.value), QString::fromLatin1(c.text)) << c.value;
    }
}

TEST(AppendWhole, WritesWhatIntTextWritesAtTheEdges)
{
    // The lowest value is written as a subtraction because its digits without the minus do not fit
    // in a long long.
    for (const long long value : {0LL, 7LL, -7LL, 2147483648LL, -9223372036854775807LL - 1, 9223372036854775807LL}) {
        // Starting from "x" shows that the digits are appended and do not replace what is there.
        QString written = QStringLiteral("x");
        AppendWhole(written, value);
        EXPECT_EQ(written, QStringLiteral("x") + IntText(value));
    }
}

TEST(ToInt16, RoundsHalvesToEvenAndRefusesOutOfRange)
{
    EXPECT_EQ(ToInt16(2.5).value(), 2);
    EXPECT_EQ(ToInt16(3.5).value(), 4);
    EXPECT_EQ(ToInt16(-2.5).value(), -2);
    EXPECT_EQ(ToInt16(32767.4).value(), 32767);
    // The range applies after rounding: 32767.4 becomes 32767 and fits, 32767.6 would become
    // 32768.
    EXPECT_FALSE(ToInt16(32767.6).has_value());
    EXPECT_FALSE(ToInt16(-40000).has_value());
}

TEST(FieldReader, ReadsQuotedAndPlainValues)
{
    FieldReader reader(QStringLiteral("  \"a, b\"\r\nplain , next\r\n\r\n\"last\"\r\n"));
    EXPECT_EQ(reader.Read().value(), QStringLiteral("a, b"));
    EXPECT_EQ(reader.Read().value(), QStringLiteral("plain"));
    EXPECT_EQ(reader.Read().value(), QStringLiteral("next"));
    EXPECT_EQ(reader.Read().value(), QString());
    EXPECT_EQ(reader.Read().value(), QStringLiteral("last"));
    EXPECT_TRUE(reader.AtEnd());
    EXPECT_FALSE(reader.Read().has_value());
}

TEST(DecodeText, FallsBackToWindows1252)
{
    // The literal is split because a hex escape would take the 5 as another digit.
    EXPECT_EQ(DecodeText(QByteArray("\xc2\xa3" "5")), QString::fromUtf8("\xc2\xa3" "5"));
    EXPECT_EQ(DecodeText(QByteArray("\xa3" "5")), QString::fromUtf8("\xc2\xa3" "5"));
}
