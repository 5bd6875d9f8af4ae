// The replay clock's dial, the tape counter and its curve.
#include "log/playback.h"
#include "printers.h"

#include <gtest/gtest.h>

namespace tarvelon {
namespace {

TEST(ClockText, HoursMinutesSecondsOfATwelveHourDial)
{
    struct Case {
        double seconds;
        const char* text;
    } cases[] = {
        {0, "0:00:00"},       {3909, "1:05:09"},     {59.5, "0:01:00"},  // halves to even
        {58.5, "0:00:58"},    {43200, "0:00:00"},    {43261, "0:01:01"},
        {-5, "-0:00:05"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ClockText(c.seconds), QString::fromUtf8(c.text)) << c.seconds;
    }
}

TEST(Tape, ThreeDigitsAFactorOrTheCurve)
{
    EXPECT_EQ(TapeText(0), "000");
    EXPECT_EQ(TapeText(42.4), "042");
    EXPECT_EQ(TapeText(1234), "1234");
    EXPECT_EQ(TapeText(-7), "-007");
    EXPECT_DOUBLE_EQ(TapeReading(10, 2, 30), 70);
    EXPECT_DOUBLE_EQ(TapeReading(10, -1, 30), 10 + TapeCurve(30));
    EXPECT_NEAR(TapeCurve(100), 0.18 + 18.657, 1e-9);
    // The two branches of the curve meet at 1380 seconds.
    const double below = 1.8e-5 * 1380 * 1380 + 0.18657 * 1380;
    EXPECT_LT(std::abs(TapeCurve(1380) - below), 0.2);
}

}  // namespace
}  // namespace tarvelon
