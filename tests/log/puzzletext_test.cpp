// Rebuilding logged puzzles from their text, an empty side read as 0.
#include "log/puzzletext.h"
#include "platform/clock.h"
#include "platform/random.h"
#include "sessiontest.h"
#include "printers.h"

#include <gtest/gtest.h>

namespace tarvelon {
namespace {

TEST(AnalysePuzzleText, RebuildsThePuzzleAndReadsAnEmptySideAsZero)
{
    testing::SessionOnFakes fakes;
    Session& session = fakes.session;
    struct Case {
        const char* text;
        float barrels1, weights1, barrels2, weights2, answer;
    } cases[] = {
        {"2b + 17 = 3b + 5", 2, 17, 3, 5, 12},
        {" = 4b + 3", 0, 0, 4, 3, -0.75f},
        {"6x - 3 = ", 6, -3, 0, 0, 0.5f},
    };
    for (const Case& c : cases) {
        float answer = 0;
        ASSERT_TRUE(AnalysePuzzleText(session, QString::fromUtf8(c.text), answer)) << c.text;
        EXPECT_EQ(session.Barrels[1], c.barrels1) << c.text;
        EXPECT_EQ(session.Weights[1], c.weights1) << c.text;
        EXPECT_EQ(session.Barrels[2], c.barrels2) << c.text;
        EXPECT_EQ(session.Weights[2], c.weights2) << c.text;
        EXPECT_FLOAT_EQ(answer, c.answer) << c.text;
    }
    float answer = 99;
    EXPECT_FALSE(AnalysePuzzleText(session, QStringLiteral("hello"), answer));
    EXPECT_EQ(answer, 99);
}

}  // namespace
}  // namespace tarvelon
