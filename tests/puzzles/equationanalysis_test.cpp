// Equation analysis: acceptance, messages, answers and levels.
#include "platform/random.h"
#include "printers.h"
#include "puzzles/equationanalysis.h"
#include "puzzles/generator.h"

#include <gtest/gtest.h>

using namespace tarvelon;

namespace {

// Puts equation texts through AnalyseEquation and checks its verdict, message, level, answer and
// shape. Accepted and Rejected are rows of the two main tables. The outputs are filled with marker
// values before each of those calls, so the tests see what was written and also what was left
// alone. The last test closes the circle by analysing the text of generated puzzles and comparing
// the result with the puzzle it came from.
struct Accepted {
    const char* text;
    int level;
    float answer;
};

// The message is compared whole, so its wording and its closing full stop, where there is one,
// both count.
struct Rejected {
    const char* text;
    const char* message;
};

}  // namespace

TEST(AnalyseEquation, AcceptsAndLevelsEquations)
{
    // E in the row comments is the difference between the two coefficients, without its sign. In
    // 2b + 17 = 4b + 5 it is 4 - 2 = 2, and the answer is (17 - 5) / 2 = 6.
    const Accepted cases[] = {
        {"3b + 5 = 2b + 9", 3, 4},      // E = 1, all four numbers non-zero
        {"3b+5=2b+9", 3, 4},
        {"2b + 17 = 4b + 5", 4, 6},     // E = 2
        {"2b + 17 = 5b + 5", 5, 4},     // E = 3
        {"2b = 10", 1, 5},              // E = 2 and a zero constant
        {"b + 3 = 7", 1, 4},            // E = 1 and a side without the letter
        {"2b + 3 = 13", 2, 5},
        {"2b + 3 = 3b", 2, 3},          // E = 1, barrels on both sides
        {"3b + 1 = 2", 7, 1.0f / 3.0f},
        {"2b + 1 = 2", 6, 0.5f},
        {"14b = 28", 8, 2},             // E > 12
        {"b + 400 = 500", 7, 100},      // weights above 385
        {"2x + 1 = 7", 9, 3},           // a letter other than b
        {"B = 5", 9, 5},                // compared exactly
        {"40b = 80", 9, 2},             // more than 30 barrels
        {"2x = 3", 10, 1.5f},
        {"b/2 = 3", 10, 6},             // coefficient 0.5
        {"b + 10 = 3", 11, -7},
        {"b - 5 = 3", 12, 8},
        {"-1000b = 5", 12, -0.005f},    // only the upper bounds are tested
        {"2(b + 3) = b + 10", 3, 4},    // the engine expands first
        {"3b = 12 - b", 12, 3},         // a negative coefficient
        {"5 = b", 1, 5},
        {"0b + 2b = 4", 1, 2},
    };
    for (const Accepted& c : cases) {
        PuzzleShape shape;
        // Success must leave the message as it was, so this text has to survive the call.
        QString message = QStringLiteral("untouched");
        std::int16_t level = 0;
        float answer = -99;
        EXPECT_TRUE(AnalyseEquation(QString::fromLatin1(c.text), message, shape, &level, &answer))
            << c.text << ": " << message.toStdString();
        EXPECT_EQ(level, c.level) << c.text;
        // Answers such as 1/3 and -0.005 have no exact float form, so a few units in the last
        // place are allowed.
        EXPECT_FLOAT_EQ(answer, c.answer) << c.text;
        EXPECT_EQ(message, QStringLiteral("untouched")) << c.text;
    }
}

TEST(AnalyseEquation, FillsTheShape)
{
    PuzzleShape shape;
    QString message;
    // Level and answer can be left out of the call when the shape is all that is wanted.
    ASSERT_TRUE(AnalyseEquation(QStringLiteral("3x + 5 = 2x + 9"), message, shape));
    EXPECT_EQ(shape.Barrels[1], 3.0f);
    EXPECT_EQ(shape.Barrels[2], 2.0f);
    EXPECT_EQ(shape.Weights[1], 5.0f);
    EXPECT_EQ(shape.Weights[2], 9.0f);
    EXPECT_EQ(shape.UnknownLetter, QStringLiteral("x"));

    // The same shape is used again without a reset, so the second equation has to overwrite the
    // first. A subtracted constant keeps its sign: - 1 becomes a weight of -1.
    ASSERT_TRUE(AnalyseEquation(QStringLiteral("b/4 - 1 = 0.5"), message, shape));
    EXPECT_EQ(shape.Barrels[1], 0.25f);
    EXPECT_EQ(shape.Weights[1], -1.0f);
    EXPECT_EQ(shape.Weights[2], 0.5f);
}

TEST(AnalyseEquation, RejectsWithTheReason)
{
    // The letter is looked for after like terms are collected, so b - b = 3 counts as having none.
    // With equal coefficients the constants decide: 1 and 1 make an identity, 1 and 3 a
    // contradiction.
    const Rejected cases[] = {
        {"2b + 10", "An equation must have an equals sign"},
        {"= 3", "An equation must have two sides."},
        {"2b = 3 = 4", "An equation must have only one equals sign."},
        {"5 = 7", "Equation should contain a letter"},
        {"b - b = 3", "Equation should contain a letter"},
        {"2b = 3x", "This program cannot handle more than one letter"},
        {"b = 3x", "This program cannot handle more than one letter"},
        {"x + y = 3", "This program cannot handle more than one letter"},
        {"b^2 = 4", "Lefthand side is not linear"},
        {"4 = b^2", "Righthand side is not linear"},
        {"2b + 1 = 2b + 1", "This equation is an identity"},
        {"2b + 1 = 2b + 3", "This equation is a contradiction"},
        {"1000b = 5", "This program cannot handle such large numbers"},
        {"b = 10000", "This program cannot handle such large numbers"},
        {"b + 10000 = 3", "This program cannot handle such large numbers"},
    };
    for (const Rejected& c : cases) {
        PuzzleShape shape;
        QString message;
        // A refusal must not touch level or answer; 77 is a level no row could produce.
        std::int16_t level = 77;
        float answer = 77;
        EXPECT_FALSE(AnalyseEquation(QString::fromLatin1(c.text), message, shape, &level, &answer)) << c.text;
        EXPECT_EQ(message, QString::fromLatin1(c.message)) << c.text;
        EXPECT_EQ(level, 77) << c.text;
        EXPECT_EQ(answer, 77.0f) << c.text;
    }
}

TEST(AnalyseEquation, PassesOnTheEnginesMessage)
{
    PuzzleShape shape;
    QString message;
    EXPECT_FALSE(AnalyseEquation(QStringLiteral("(b + 1 = 3"), message, shape));
    EXPECT_FALSE(message.isEmpty());
    // Without this the second check would pass on the text left by the first call.
    message.clear();
    EXPECT_FALSE(AnalyseEquation(QStringLiteral("b = 3 +"), message, shape));
    EXPECT_FALSE(message.isEmpty());
}

TEST(AnalyseEquation, BlanksOnlyLeaveTheMessageAsItWas)
{
    PuzzleShape shape;
    // A blank entry returns false and gives no reason, so a caller that shows the message has to
    // clear it beforehand.
    QString message = QStringLiteral("earlier");
    EXPECT_FALSE(AnalyseEquation(QStringLiteral("   "), message, shape));
    EXPECT_EQ(message, QStringLiteral("earlier"));
    EXPECT_FALSE(AnalyseEquation(QString(), message, shape));
    EXPECT_EQ(message, QStringLiteral("earlier"));
}

TEST(AnalyseEquation, KeepsWhatTheStepsReachedOnRejection)
{
    PuzzleShape shape;
    // Unlike level and answer, the shape is filled as the steps go and is not put back on refusal.
    // Starting with q makes the change to b visible.
    shape.UnknownLetter = QStringLiteral("q");
    QString message;
    EXPECT_FALSE(AnalyseEquation(QStringLiteral("2b + 1 = 2b + 3"), message, shape));
    EXPECT_EQ(shape.Barrels[1], 2.0f);
    EXPECT_EQ(shape.Weights[2], 3.0f);
    EXPECT_EQ(shape.UnknownLetter, QStringLiteral("b"));
}

// The text of every generated puzzle reads back as the same puzzle (an empty side aside,
// which is no equation to read).
TEST(AnalyseEquation, ReadsBackGeneratedPuzzles)
{
    for (int level = 1; level <= 12; ++level) {
        // A fixed seed for each level, 78 to 89, makes a failing puzzle come up again on the next
        // run.
        SeededRandom random(77 + level);
        for (int i = 0; i < 300; ++i) {
            const GeneratedPuzzle p = MakePuzzle(level, random);
            // An empty side shows as a blank at the start or end of the text.
            if (p.Text.startsWith(QLatin1Char(' ')) || p.Text.endsWith(QLatin1Char(' '))) {
                continue;
            }
            PuzzleShape shape;
            QString message;
            std::int16_t analysed = 0;
            float answer = 0;
            ASSERT_TRUE(AnalyseEquation(p.Text, message, shape, &analysed, &answer))
                << p.Text.toStdString() << ": " << message.toStdString();
            ASSERT_EQ(shape.Barrels, p.Shape.Barrels) << p.Text.toStdString();
            ASSERT_EQ(shape.Weights, p.Shape.Weights) << p.Text.toStdString();
            ASSERT_FLOAT_EQ(answer, p.Answer) << p.Text.toStdString();
            // The analysed level may differ from the generated one; a puzzle from levels 1 to 4
            // just has to stay within them.
            if (level <= 4) {
                ASSERT_LE(analysed, 4) << p.Text.toStdString();
            }
        }
    }
}
