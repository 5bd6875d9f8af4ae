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
        // The answer solves barrels1 * x + weights1 = barrels2 * x + weights2, so it is (weights2
        // - weights1) / (barrels1 - barrels2): (5 - 17) / (2 - 3) = 12 in the first case, (3 - 0)
        // / (0 - 4) = -0.75 in the second.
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
    // No case expects 99, so finding it afterwards shows that the refused text left the caller's
    // variable unwritten.
    float answer = 99;
    EXPECT_FALSE(AnalysePuzzleText(session, QStringLiteral("hello"), answer));
    EXPECT_EQ(answer, 99);
}

TEST(PuzzleTextReader, ARememberedPuzzleGivesWhatItsAnalysisGave)
{
    testing::SessionOnFakes fakes;
    Session& session = fakes.session;
    PuzzleTextReader reader;
    // Each text comes twice with the other in between, so the third and fourth reads meet a puzzle
    // that is no longer the latest one.
    const QString texts[] = {QStringLiteral("2b + 17 = 3b + 5"), QStringLiteral("6x - 3 = "),
                             QStringLiteral("2b + 17 = 3b + 5"), QStringLiteral("6x - 3 = ")};
    for (const QString& text : texts) {
        // The screen changed the pans since the puzzle was read last.
        session.Barrels = {7, 7, 7};
        // Neither puzzle contains a 7 or the letter q, so a pan or letter the reader failed to
        // restore shows up below.
        session.Weights = {7, 7, 7};
        session.UnknownLetter = QStringLiteral("q");
        float remembered = 0;
        ASSERT_TRUE(reader.Read(session, text, remembered)) << text.toStdString();
        // The copy has to be taken here, because the analysis below writes its result into the
        // same session.
        const PuzzleShape read = session;
        float analysed = 0;
        ASSERT_TRUE(AnalysePuzzleText(session, text, analysed));
        EXPECT_EQ(read.Barrels, session.Barrels) << text.toStdString();
        EXPECT_EQ(read.Weights, session.Weights) << text.toStdString();
        EXPECT_EQ(read.UnknownLetter, session.UnknownLetter) << text.toStdString();
        EXPECT_EQ(remembered, analysed) << text.toStdString();
    }
    // A refused text is refused each time and leaves the answer alone.
    for (int i = 0; i < 2; ++i) {
        float answer = 99;
        // With 2 barrels on both sides the unknown cancels out, which leaves no single answer to
        // give.
        EXPECT_FALSE(reader.Read(session, QStringLiteral("2b = 2b"), answer));
        EXPECT_EQ(answer, 99);
    }
}

}  // namespace
}  // namespace tarvelon
