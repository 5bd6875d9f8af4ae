// Rebuilding logged puzzles from their text, an empty side read as 0.
#include "log/puzzletext.h"
#include "platform/clock.h"
#include "platform/random.h"
#include "sessiontest.h"
#include "printers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iterator>

namespace tarvelon {
namespace {

// Side 1 is the left of the equals sign and side 2 the right. The answers follow from (weights2 -
// weights1) / (barrels1 - barrels2): the first row gives (5 - 17) / (2 - 3) = 12, the second (3 -
// 0) / (0 - 4) = -0.75.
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
    // One session serves all rows, so a row also shows that the previous puzzle is overwritten:
    // the second expects 0 and 0 on side 1, where the first left 2 and 17.
    for (const Case& c : cases) {
        float answer = 0;
        ASSERT_TRUE(AnalysePuzzleText(session, QString::fromUtf8(c.text), answer)) << c.text;
        EXPECT_EQ(session.Barrels[1], c.barrels1) << c.text;
        EXPECT_EQ(session.Weights[1], c.weights1) << c.text;
        EXPECT_EQ(session.Barrels[2], c.barrels2) << c.text;
        EXPECT_EQ(session.Weights[2], c.weights2) << c.text;
        // The pans hold small whole numbers, exact in a float; the answer is a quotient and gets
        // the tolerant comparison.
        EXPECT_FLOAT_EQ(answer, c.answer) << c.text;
    }
    // 99 is a marker: a refused text must leave the caller's answer untouched.
    float answer = 99;
    EXPECT_FALSE(AnalysePuzzleText(session, QStringLiteral("hello"), answer));
    EXPECT_EQ(answer, 99);
}

TEST(PuzzleTextReader, ARememberedPuzzleGivesWhatItsAnalysisGave)
{
    testing::SessionOnFakes fakes;
    Session& session = fakes.session;
    PuzzleTextReader reader;
    // The two puzzles alternate, so each repeat comes straight after the other one, and handing
    // back the latest puzzle instead of the one asked for would show.
    const QString texts[] = {QStringLiteral("2b + 17 = 3b + 5"), QStringLiteral("6x - 3 = "),
                             QStringLiteral("2b + 17 = 3b + 5"), QStringLiteral("6x - 3 = ")};
    for (const QString& text : texts) {
        // The screen changed the pans since the puzzle was read last.
        session.Barrels = {7, 7, 7};
        session.Weights = {7, 7, 7};
        session.UnknownLetter = QStringLiteral("q");
        float remembered = 0;
        ASSERT_TRUE(reader.Read(session, text, remembered)) << text.toStdString();
        // Copied before the analysis below writes its own result into the same session.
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
        // Equal barrels on both sides cancel, so no single value solves this. The second pass asks
        // again once the reader has already met the text.
        EXPECT_FALSE(reader.Read(session, QStringLiteral("2b = 2b"), answer));
        EXPECT_EQ(answer, 99);
    }
}

// The reader gives what the analysis gives on every text, whether it reads the text directly or
// analyses it: the generator's layouts with every letter, signs, zeros, leading zeros and
// numbers at and past the largest the analysis takes, and texts that only look alike.
TEST(PuzzleTextReader, ReadsEveryTextAsTheAnalysisDoes)
{
    testing::SessionOnFakes fakes;
    Session& session = fakes.session;
    const char* const numbers[] = {"0", "1", "7", "12", "-3", "-0", "05", "999", "1000", "-1000", "9999", "10000", "123456",
                                   "-123456789", "999999999", "1000000000"};
    const char* const layouts[] = {
        "%1%L + %2 = %3%L + %4", "%1%L -%2 = %3%L - %4", "%1%L = %2", "%1 = %3%L + %4", " = %1%L + %2",
        "%1%L + %2 = ", "%1%L + %2 = %3%M + %4", "%1%L + %2 = %3", "%1 = %2", "%1%L + %2 = %3%L + %4 = 1",
        "%1%L  + %2 = %3%L", "%1%L + -%2 = %3%L", "%1%L%L = %3", "%1.5%L + %2 = %3%L", "%1%L + %2=%3%L",
        "(%1%L + %2) = %3%L",
    };
    int compared = 0;
    // Between Z and a lie six characters that are not letters, skipped below.
    for (char16_t letter = u'A'; letter <= u'z'; ++letter) {
        if (letter > u'Z' && letter < u'a') {
            continue;
        }
        const QString l(QChar{letter});
        const QString m(QChar{letter == u'z' ? u'y' : char16_t(letter + 1)});
        for (const char* layout : layouts) {
            // Two plain sets of numbers, each with one of them changed to every number in turn.
            for (int changed = 0; changed < 2 * 4 * int(std::size(numbers)); ++changed) {
                const char* const plain[2][4] = {{"3", "7", "5", "12"}, {"-2", "9999", "999", "-3"}};
                const char* quad[4];
                std::copy(std::begin(plain[changed % 2]), std::end(plain[changed % 2]), quad);
                // The counter packs three choices: changed % 2 the set, changed / 2 % 4 the place,
                // changed / 8 the number. For 21 that is the second set, third place and "7",
                // giving -2, 9999, 7, -3.
                quad[changed / 2 % 4] = numbers[changed / 8];
                QString text = QString::fromLatin1(layout);
                text.replace(QLatin1String("%L"), l).replace(QLatin1String("%M"), m);
                for (int k = 0; k < 4; ++k) {
                    // The arg call turns "%%1" into the marker "%1" to "%4". The numbers contain
                    // no percent sign, so a later pass cannot alter one already put in.
                    text.replace(QStringLiteral("%%1").arg(k + 1), QString::fromLatin1(quad[k]));
                }
                // Both calls must start from the same leftovers, because the pans and letter are
                // compared even when the text is refused.
                const auto fresh = [&] {
                    session.Barrels = {7, 7, 7};
                    session.Weights = {7, 7, 7};
                    session.UnknownLetter = QStringLiteral("q");
                };
                fresh();
                float read = 99;
                // A new reader for each text has nothing remembered, so its first reading is what
                // gets compared.
                PuzzleTextReader reader;
                const bool readOk = reader.Read(session, text, read);
                const PuzzleShape readShape = session;
                fresh();
                float analysed = 99;
                const bool analysedOk = AnalysePuzzleText(session, text, analysed);
                ASSERT_EQ(readOk, analysedOk) << text.toStdString();
                EXPECT_EQ(readShape.Barrels, session.Barrels) << text.toStdString();
                EXPECT_EQ(readShape.Weights, session.Weights) << text.toStdString();
                EXPECT_EQ(readShape.UnknownLetter, session.UnknownLetter) << text.toStdString();
                // Zero and minus zero compare equal, so the sign needs its own check.
                EXPECT_EQ(std::signbit(read), std::signbit(analysed)) << text.toStdString();
                EXPECT_EQ(read, analysed) << text.toStdString();
                ++compared;
            }
        }
    }
    // Guards against loops that compare next to nothing: 52 letters, 16 layouts and 128 number
    // sets make 106496 texts.
    EXPECT_GT(compared, 10000);
}

}  // namespace
}  // namespace tarvelon
