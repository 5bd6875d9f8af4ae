// The balance-puzzle generator: recipes followed draw by draw, and properties over seeded draws.
#include "algebra/syntax.h"
#include "session/session.h"
#include "sessiontest.h"
#include "platform/clock.h"
#include "platform/numbers.h"
#include "platform/random.h"
#include "printers.h"
#include "puzzles/generator.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace tarvelon;

namespace {

// One scripted run: the draws are handed out in the order listed, and the test expects the recipe
// to use up exactly that many. When a recipe changes how often it draws, the list has to change
// with it, not just the text and the answer.
struct ScriptedCase {
    const char* name;
    int level;
    std::vector<double> draws;
    const char* text;
    float answer;
};

// Wholeness is judged on the text SingleText gives for the value, not on the bits of the float.
bool IsWhole(float value) { return IsWholeNumber(SingleText(value)); }

}  // namespace

TEST(GeneratePuzzle, FollowsEachRecipeDrawByDraw)
{
    // The answer is the difference of the weights over the difference of the barrels: 9b + 23 = 7b
    // + 28 gives (28 - 23) / (9 - 7) = 2.5. A redraw uses one more number, so the level 6 script
    // holds three extra draws for the rejected 2, 4 and 6.
    const ScriptedCase cases[] = {
        // form choice, e = 4, d = 4 * Int(2.25) + 4, side 2: barrels alone on the right
        {"level 1 first form", 1, {0.1, 0.55, 0.6, 0.7}, "12 = 4b", 3},
        // form B: d = 10, side 1, Weights[1] = Int(11 * 0.5) + 1
        {"level 1 second form", 1, {0.9, 0.47, 0.2, 0.5}, "1b + 6 = 16", 10},
        // d = 7, side 1 with 2 barrels, the weights on the side with fewer barrels
        {"level 2 second form", 2, {0.7, 0.33, 0.1, 0.3}, "2b + 7 = 3b", 7},
        // e = 2; d = 2, 4, 6 give whole answers and are drawn again; d = 5 stays
        {"level 6 redraws whole answers", 6, {0.0, 0.03, 0.07, 0.11, 0.09, 0.9, 0.5, 0.5}, "9b + 23 = 7b + 28", 2.5f},
        // e = 3; d = 3, 6 drawn again, d = 8; no barrels on one side, no weights on the other
        {"level 7 redraws whole answers", 7, {0.0, 0.05, 0.11, 0.15, 0.2, 0.0, 0.0}, "8 = 3b", 8.0f / 3.0f},
        // e = -2 and Int(50 * 0.01 / -2) = -1 give d = 0; the right side is empty
        {"level 12 answer 0", 12, {0.2, 0.0, 0.3, 0.9, 0.01, 0.6, 0.5, 0.5}, "-2b = ", 0},
    };
    for (const ScriptedCase& c : cases) {
        // A new source per case, so that Drawn() counts from 0 and no case eats into the next
        // one's script.
        ScriptedRandom random(c.draws);
        const GeneratedPuzzle puzzle = MakePuzzle(c.level, random);
        EXPECT_EQ(puzzle.Text, QString::fromLatin1(c.text)) << c.name;
        EXPECT_FLOAT_EQ(puzzle.Answer, c.answer) << c.name;
        // 0 divided by a negative barrel count is -0 in floating point, and -0 compares equal to
        // 0, so the check above would let it by. The level 12 case "-2b = " is the one at risk. A
        // case with a negative answer could not be added here without changing this line.
        EXPECT_FALSE(std::signbit(puzzle.Answer)) << c.name;
        // A recipe that stops drawing early can still land on the right text, so the count is
        // checked as well.
        EXPECT_EQ(random.Drawn(), c.draws.size()) << c.name;
    }
}

TEST(GeneratePuzzle, WritesTheSessionAndAlwaysUsesTheLetterB)
{
    // These are the draws of the "level 1 first form" case, so text and answer are already known
    // and only the writing to the session is new.
    tarvelon::testing::SessionOnFakes fakes({0.1, 0.55, 0.6, 0.7});
    Session& session = fakes.session;
    session.Level = 1;
    // Starts as another letter, so that finding "b" afterwards proves it was overwritten.
    session.UnknownLetter = QStringLiteral("x");
    GeneratePuzzle(session);
    EXPECT_EQ(session.UnknownLetter, QStringLiteral("b"));
    EXPECT_EQ(session.PuzzleText, QStringLiteral("12 = 4b"));
    EXPECT_EQ(session.PuzzleAnswer, 3.0f);
    // Index 1 is the left side and index 2 the right. The zeros matter too: the sides that "12 =
    // 4b" doesn't mention must be written as 0.
    EXPECT_EQ(session.Barrels[1], 0.0f);
    EXPECT_EQ(session.Barrels[2], 4.0f);
    EXPECT_EQ(session.Weights[1], 12.0f);
    EXPECT_EQ(session.Weights[2], 0.0f);
}

TEST(PuzzleTextOf, WritesCoefficientsOfOneAndLeavesOutZeros)
{
    // The order is both barrel counts, then both weights, not the reading order: {2, 5, 17, 5} is
    // 2b + 17 = 5b + 5. A negative weight carries its own minus in place of the plus, and an empty
    // side leaves nothing but the blank beside the equals sign.
    struct Case { float b1, b2, w1, w2; const char* text; };
    const Case cases[] = {
        {3, 0, 0, 12, "3b = 12"},
        {2, 5, 17, 5, "2b + 17 = 5b + 5"},
        {-3, 4, -7, 0, "-3b -7 = 4b"},
        {0, 3, 12, 0, "12 = 3b"},
        {1, 0, 0, -4, "1b = -4"},
        {0, 2, 0, -6, " = 2b -6"},
    };
    for (const Case& c : cases) {
        PuzzleShape shape;
        // Element 0 is filler, because the sides are counted from 1.
        shape.Barrels = {0, c.b1, c.b2};
        shape.Weights = {0, c.w1, c.w2};
        shape.UnknownLetter = QStringLiteral("b");
        EXPECT_EQ(PuzzleTextOf(shape), QString::fromLatin1(c.text));
    }
}

// Many seeded draws per level: the ranges the recipes promise and a balance at the answer.
TEST(GeneratePuzzle, SeededDrawsKeepEveryLevelsPromises)
{
    for (int level = 1; level <= 12; ++level) {
        // A fixed seed per level, 1001 to 1012, makes a failing puzzle come back on the next run.
        SeededRandom random(1000 + level);
        for (int i = 0; i < 3000; ++i) {
            const GeneratedPuzzle p = MakePuzzle(level, random);
            const auto& b = p.Shape.Barrels;
            const auto& w = p.Shape.Weights;
            const float x = p.Answer;
            const QString where = QStringLiteral("level %1: %2").arg(level).arg(p.Text);
            SCOPED_TRACE(where.toStdString());

            ASSERT_EQ(p.Shape.UnknownLetter, QStringLiteral("b"));
            // With equal barrel counts the unknown cancels out and no single answer exists.
            ASSERT_NE(b[1], b[2]);
            for (int s = 1; s <= 2; ++s) {
                ASSERT_TRUE(IsWhole(b[s]) && IsWhole(w[s]));
                // Level 12 is left out because its recipe may give negative counts, as in "-2b =
                // ".
                if (level < 12) {
                    ASSERT_GE(b[s], 0);
                    ASSERT_GE(w[s], 0);
                }
            }
            // Widened to double so that the check adds no float rounding of its own to that
            // already in the answer.
            const double left = double(b[1]) * x + w[1];
            const double right = double(b[2]) * x + w[2];
            // An answer such as 8/3 is rounded when stored as a float, so the tolerance grows with
            // the size of the side: for 8 = 3b it is 0.0001 * 9. The 1 keeps it above zero when
            // the side is 0.
            ASSERT_NEAR(left, right, 1e-4 * (1 + std::fabs(left)));

            if (level <= 5 || level == 9) {
                ASSERT_TRUE(IsWhole(x));
                ASSERT_GE(x, 1);
            }
            if (level == 6 || level == 7) {
                ASSERT_FALSE(IsWhole(x));
            }
            if (level == 6) {
                const float e = std::fabs(b[1] - b[2]);
                // Each of these divides 100, so a fractional answer ends after two decimals at the
                // latest, such as 5 / 2 = 2.5. Level 7 has no such limit and can give 8/3.
                ASSERT_TRUE(e == 2 || e == 4 || e == 5 || e == 10);
            }
            if (level == 1) {
                // Barrels on one side; one barrel, or no weights beside the barrels.
                const int s = b[1] != 0 ? 1 : 2;
                ASSERT_EQ(b[3 - s], 0);
                ASSERT_TRUE(b[s] == 1 || w[s] == 0);
                ASSERT_LE(x, 20);
            }
            if (level == 3) {
                ASSERT_EQ(std::fabs(b[1] - b[2]), 1);
                ASSERT_LE(std::max(w[1], w[2]), 21);
            }
            if (level == 4) {
                ASSERT_LE(x, 25);
            }
            if (level == 5) {
                ASSERT_LE(std::max(b[1], b[2]), 15);
                ASSERT_LE(std::max(w[1], w[2]), 384);
            }
            if (level == 8) {
                ASSERT_LE(std::max(b[1], b[2]), 30);
                ASSERT_LE(std::max(w[1], w[2]), 225);
            }
            if (level == 11) {
                // Below zero although both sides hold weights above zero, so the sign comes from
                // how barrels and weights are spread over the sides.
                ASSERT_LT(x, 0);
                ASSERT_GT(std::min(w[1], w[2]), 0);
            }
            if (level == 12) {
                const float e = std::fabs(b[1] - b[2]);
                ASSERT_TRUE(e >= 2 && e <= 21);
            }
        }
    }
}

TEST(GeneratePuzzle, TheSameSeedGivesTheSamePuzzles)
{
    // Two separate generators, so the order in which the two calls below are evaluated doesn't
    // matter. Any state kept outside the generator would make the two runs drift apart.
    SeededRandom first(7);
    SeededRandom second(7);
    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(MakePuzzle(8, first).Text, MakePuzzle(8, second).Text);
    }
}
