// Files of equations: reading the table and choosing the next usable entry.
#include "session/session.h"
#include "fakedialogs.h"
#include "platform/clock.h"
#include "platform/random.h"
#include "printers.h"
#include "puzzles/equationfile.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

using namespace tarvelon;

namespace {

// Tests reading and choosing without a window: Write makes a real file in a temporary directory,
// Read fills the table and the session's count and index, and TakeNextFilePuzzle then moves
// through the entries. Retry and Cancel are answered by the fake dialogs, which also record what
// was shown.
class EquationFileTest : public ::testing::Test {
protected:
    QString Write(const QByteArray& bytes, const QString& name = QStringLiteral("puzzles.txt"))
    {
        const QString path = dir.filePath(name);
        QFile file(path);
        // EXPECT rather than ASSERT, because ASSERT can be used only in functions that return
        // void. Opening for writing empties an existing file, so a test may write the same name
        // again and again.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    // Session and table are shared by all readings in a test, so a later reading replaces what an
    // earlier one left.
    EquationFileReading Read(const QString& path) { return ReadEquationFile(session, table, path); }

    // The order of the members matters: the session is built from the clock, the random source and
    // the dialogs, so they must be constructed before it and destroyed after it.
    QTemporaryDir dir;
    ManualClock clock;
    SeededRandom random{1};
    tarvelon::testing::FakeDialogs dialogs;
    Session session{clock, random, dialogs};
    FilePuzzles table;
};

}  // namespace

TEST_F(EquationFileTest, SkipsEmptyValuesAndPlaysEquationsAtTheirLevels)
{
    // The blank line between the equations makes no entry, so the count is 2.
    const QString path = Write("2b = 10\r\n\r\n3b + 5 = 2b + 9\r\n");
    QString opened;
    // The callback receives the path of the file once it is open; the last test but a few shows
    // that it is not called when opening fails.
    const EquationFileReading reading =
        ReadEquationFile(session, table, path, [&](const QString& full) { opened = full; });
    EXPECT_TRUE(reading.Opened);
    EXPECT_TRUE(reading.Completed);
    EXPECT_EQ(opened, path);
    EXPECT_EQ(reading.Path, path);
    EXPECT_EQ(session.FilePuzzleCount, 2);
    EXPECT_EQ(session.FilePuzzleIndex, 0);

    // Set to a level neither equation has, so that the levels 1 and 3 must come from the entries.
    session.Level = 15;
    ASSERT_EQ(TakeNextFilePuzzle(session, table), FilePuzzleChoice::Start);
    EXPECT_EQ(session.PuzzleText, QStringLiteral("2b = 10"));
    EXPECT_EQ(session.Level, 1);
    EXPECT_EQ(session.PuzzleAnswer, 5.0f);
    EXPECT_EQ(session.Barrels[1], 2.0f);
    ASSERT_EQ(TakeNextFilePuzzle(session, table), FilePuzzleChoice::Start);
    EXPECT_EQ(session.Level, 3);
    EXPECT_EQ(session.PuzzleAnswer, 4.0f);
    EXPECT_EQ(TakeNextFilePuzzle(session, table), FilePuzzleChoice::UsedUp);
    // Running off the end also clears the count, so the session no longer has a file in play.
    EXPECT_EQ(session.FilePuzzleCount, 0);
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(EquationFileTest, ReadsTypographicAndFullWidthCharactersAsPlainOnes)
{
    // The minus signs, the digits of the second equation and the word problem's level and answer
    // are not plain ASCII, and the marker is in capitals.
    const QString path = Write(QString::fromUtf16(
        u"2b − 3 = 5\r\n\"２b＋１＝７\"\r\n"
        u"MP,１５,\"Ann – a story\",−４\r\n").toUtf8());
    ASSERT_TRUE(Read(path).Completed);
    ASSERT_EQ(session.FilePuzzleCount, 3);
    ASSERT_EQ(TakeNextFilePuzzle(session, table), FilePuzzleChoice::Start);
    EXPECT_EQ(session.PuzzleText, QStringLiteral("2b - 3 = 5"));
    EXPECT_EQ(session.PuzzleAnswer, 4.0f);
    ASSERT_EQ(TakeNextFilePuzzle(session, table), FilePuzzleChoice::Start);
    EXPECT_EQ(session.PuzzleAnswer, 3.0f);
    ASSERT_EQ(TakeNextFilePuzzle(session, table), FilePuzzleChoice::Start);
    EXPECT_EQ(session.Level, 15);
    // The full-width 15 and the typographic minus before the 4 are read as numbers, while the dash
    // in the story stays.
    EXPECT_EQ(session.PuzzleAnswer, -4.0f);
    EXPECT_EQ(session.PuzzleText, QString::fromUtf16(u"Ann – a story"));   // a story as written
}

TEST_F(EquationFileTest, SkipsWhatCannotBePlayedAndSaysWhy)
{
    // A word problem may be spread over lines, one value on each. The blank line is dropped, so
    // these are four entries: two equations, an unusable line, and the word problem.
    Read(Write("2b = 10\n\n3b + 5 = 2b + 9\nhello there\nMP\n25\n\"A story, with a comma\"\n12\n"));
    ASSERT_EQ(session.FilePuzzleCount, 4);
    // Entries and fields are counted from 1: the marker, the level, the story, the answer. The
    // comma inside the quotes does not divide the story.
    EXPECT_EQ(table.Field(4, 3), QStringLiteral("A story, with a comma"));

    EXPECT_EQ(TakeNextFilePuzzle(session, table), FilePuzzleChoice::Start);
    EXPECT_EQ(session.Level, 1);
    EXPECT_EQ(TakeNextFilePuzzle(session, table), FilePuzzleChoice::Start);
    EXPECT_EQ(session.Level, 3);
    QString reason;
    EXPECT_EQ(TakeNextFilePuzzle(session, table, &reason), FilePuzzleChoice::Skip);
    // A skipped entry does change the puzzle text, to "Error", but the level stays at that of the
    // entry before. The caller gets the reason through the optional pointer.
    EXPECT_EQ(session.PuzzleText, QStringLiteral("Error"));
    EXPECT_EQ(reason, QStringLiteral("An equation must have an equals sign"));
    EXPECT_EQ(session.Level, 3);
    ASSERT_EQ(TakeNextFilePuzzle(session, table), FilePuzzleChoice::Start);
    // The level 25 in the file is brought down to 18, the highest used for word problems here.
    EXPECT_EQ(session.Level, 18);
    EXPECT_EQ(session.PuzzleText, QStringLiteral("A story, with a comma"));
    EXPECT_EQ(session.PuzzleAnswer, 12.0f);
    EXPECT_EQ(TakeNextFilePuzzle(session, table), FilePuzzleChoice::UsedUp);
}

TEST_F(EquationFileTest, WordProblemLevelsAndAnswers)
{
    struct Case { const char* level; const char* answer; bool played; int playedLevel; float playedAnswer; };
    // Levels are rounded and then kept within 13 to 18: 10 and -3 become 13, and 25 becomes 18. Of
    // two equally near whole numbers the even one is taken, so 14.5 gives 14 and 15.5 gives 16. A
    // level that reads as 0 is refused instead of being raised to 13. An answer of 0 can be
    // played, but an empty one or a division by zero cannot. Mixed fractions count, so "2 1/2" is
    // 2.5.
    const Case cases[] = {
        {"10", "5", true, 13, 5},
        {"25", "5", true, 18, 5},
        {"14.5", "5", true, 14, 5},     // halves to even
        {"15.5", "5", true, 16, 5},
        {" 16 ", "2 1/2", true, 16, 2.5f},
        {"-3", "5", true, 13, 5},
        {"15", "0", true, 15, 0},
        {"0", "5", false, 0, 0},
        {"abc", "5", false, 0, 0},     // reads as 0
        {"1/0", "5", false, 0, 0},
        {"15", "1/0", false, 0, 0},
        {"15", "", false, 0, 0},
    };
    for (const Case& c : cases) {
        // Level and answer are quoted so that their blanks, or an empty answer, reach the reader
        // as they stand.
        const QByteArray file = QByteArray("mp,\"") + c.level + "\",\"A story\",\"" + c.answer + "\"\n";
        Read(Write(file));
        ASSERT_EQ(session.FilePuzzleCount, 1) << file.constData();
        // No case expects level 5, so a level left from an earlier case cannot pass for the right
        // one.
        session.Level = 5;
        QString reason;
        const FilePuzzleChoice choice = TakeNextFilePuzzle(session, table, &reason);
        EXPECT_EQ(choice, c.played ? FilePuzzleChoice::Start : FilePuzzleChoice::Skip) << file.constData();
        if (c.played) {
            EXPECT_EQ(session.Level, c.playedLevel) << file.constData();
            EXPECT_EQ(session.PuzzleAnswer, c.playedAnswer) << file.constData();
            EXPECT_EQ(session.PuzzleText, QStringLiteral("A story"));
        } else {
            EXPECT_FALSE(reason.isEmpty()) << file.constData();
        }
    }
    // The fields read as numbers are trimmed in the table itself.
    Read(Write("mp,\" 16 \",\"A story\",\" 3 \"\n"));
    TakeNextFilePuzzle(session, table);
    EXPECT_EQ(table.Field(1, 2), QStringLiteral("16"));
    EXPECT_EQ(table.Field(1, 4), QStringLiteral("3"));
}

TEST_F(EquationFileTest, ReadsTheFirstHundredEntries)
{
    QByteArray file;
    for (int i = 1; i <= 150; ++i) {
        file += QByteArray::number(i) + "b = " + QByteArray::number(2 * i) + "\n";
    }
    const EquationFileReading reading = Read(Write(file));
    EXPECT_TRUE(reading.Completed);
    // Fifty entries remain unread, which the flag reports although the reading itself counts as
    // completed.
    EXPECT_TRUE(reading.LimitReached);
    EXPECT_EQ(session.FilePuzzleCount, 100);
    EXPECT_EQ(table.Field(100, 1), QStringLiteral("100b = 200"));

    // Cut just before entry 101, the file has exactly 100 entries. The flag therefore means that
    // something was left over, not that the hundredth entry was reached.
    const EquationFileReading exact = Read(Write(file.left(file.indexOf("101b"))));
    EXPECT_EQ(session.FilePuzzleCount, 100);
    EXPECT_FALSE(exact.LimitReached);
}

TEST_F(EquationFileTest, AWordProblemCutOffByTheEndIsAReadError)
{
    // A complete word problem in the same place beforehand: nothing of it may linger.
    Read(Write("2b = 10\nmp\n14\nOld story\n7\n"));
    // Moved on so that the check for 0 below shows a failed reading puts the index back as well.
    session.FilePuzzleIndex = 2;
    const QString path = Write("2b = 10\nmp\n14\n", QStringLiteral("cut.txt"));
    // One answer for Retry; the second time the dialog has none left and counts as cancelled, so
    // it is shown twice.
    dialogs.retryAnswers = {true};
    const EquationFileReading reading = Read(path);
    EXPECT_TRUE(reading.Opened);
    EXPECT_FALSE(reading.Completed);
    EXPECT_EQ(reading.CutOffEntry, 2);
    ASSERT_EQ(dialogs.Count(QStringLiteral("retrycancel")), 2);  // Retry, then Cancel
    EXPECT_EQ(dialogs.shown[0].title, QStringLiteral("TARVELON cannot read the file of equations"));
    EXPECT_EQ(dialogs.shown[0].text, QStringLiteral("Trying to read ") + path + QStringLiteral("\r\nInput past end of file"));
    // The entries read so far stay, counting the one being read.
    EXPECT_EQ(session.FilePuzzleCount, 2);
    EXPECT_EQ(session.FilePuzzleIndex, 0);
    EXPECT_EQ(TakeNextFilePuzzle(session, table), FilePuzzleChoice::Start);
    EXPECT_EQ(TakeNextFilePuzzle(session, table), FilePuzzleChoice::Skip);
    EXPECT_EQ(TakeNextFilePuzzle(session, table), FilePuzzleChoice::UsedUp);
}

TEST_F(EquationFileTest, AFileThatCannotBeOpenedOffersRetryAndCancel)
{
    // The name is never written, so opening fails both times.
    const QString path = dir.filePath(QStringLiteral("missing.txt"));
    dialogs.retryAnswers = {true};
    bool opened = false;
    const EquationFileReading reading =
        ReadEquationFile(session, table, path, [&](const QString&) { opened = true; });
    EXPECT_FALSE(opened);
    EXPECT_FALSE(reading.Opened);
    EXPECT_FALSE(reading.Completed);
    EXPECT_FALSE(reading.Error.isEmpty());
    ASSERT_EQ(dialogs.Count(QStringLiteral("retrycancel")), 2);
    EXPECT_EQ(dialogs.shown[1].title, QStringLiteral("TARVELON cannot read the file of equations"));
    EXPECT_TRUE(dialogs.shown[1].text.startsWith(QStringLiteral("Trying to read ") + path + QStringLiteral("\r\n")));
    // Some reason must follow the path, but its wording depends on the system and is not compared.
    EXPECT_GT(dialogs.shown[1].text.size(), (QStringLiteral("Trying to read ") + path + QStringLiteral("\r\n")).size());
    EXPECT_EQ(session.FilePuzzleCount, 0);
}

TEST_F(EquationFileTest, AFileInWindows1252IsReadAsSuch)
{
    // The bytes A3 and 92 are the pound sign and the curly apostrophe in Windows-1252, and alone
    // they are not valid UTF-8. The literal is split after A3 because the 5 would otherwise be
    // taken as a further hex digit.
    Read(Write("mp\n14\n\"It costs \xA3" "5 and a \x92quote\x92\"\n5\n"));
    ASSERT_EQ(session.FilePuzzleCount, 1);
    EXPECT_EQ(table.Field(1, 3), QString::fromUtf8("It costs £5 and a ’quote’"));
}

// A quoted value running over lines keeps no line break (each break is one blank), so none
// reaches the log; the entry is played as the game always read it.
TEST_F(EquationFileTest, AQuoteRunningOverLinesIsPlayedWithItsBreaksAsBlanks)
{
    const EquationFileReading reading =
        Read(Write("mp,14,\"Tom has 3 apples,\r\nbuys 4.\rHow many?\n\",7\n2b = 10\n"));
    ASSERT_EQ(session.FilePuzzleCount, 2);
    EXPECT_EQ(table.Field(1, 3), QStringLiteral("Tom has 3 apples, buys 4. How many? "));
    // Places is indexed like the table, by entry and then field, both from 1.
    const ValuePlace& text = reading.Places[1][3];
    EXPECT_TRUE(text.Quoted);
    EXPECT_EQ(text.FirstLine, 1);
    EXPECT_EQ(text.LastLine, 4);
    EXPECT_EQ(reading.Places[2][1].FirstLine, 5);
    ASSERT_EQ(TakeNextFilePuzzle(session, table), FilePuzzleChoice::Start);
    EXPECT_FALSE(session.PuzzleText.contains(QLatin1Char('\n')));
    EXPECT_EQ(session.PuzzleAnswer, 7.0f);
}

// A comma between two digits of an equation is a decimal comma; in a word problem's answer
// without quotes, and in an equation without quotes, only on a line of one entry.
TEST_F(EquationFileTest, DecimalCommasOnALineOfOneEntry)
{
    // Each case gives a line, the first field of each entry it makes, and the first playable
    // answer. "2,5x = 5, 3b = 9" holds more than one entry, so its commas divide: "2", "5x = 5"
    // and "3b = 9". The first cannot be played, so the answer is 1. An unquoted answer 2,5 reads
    // as 2.5, and 1,000 as 1, not a thousand. In quotes an equation still gets its decimal point,
    // but the answer "2,5" reads as 2.
    const struct {
        QByteArray line;
        QStringList fields1;  // field 1 of each entry read
        float firstAnswer;    // the answer of the first entry the game plays
    } cases[] = {
        {"2,5x = 5\n", {"2.5x = 5"}, 2.0f},
        {"\"2,5x = 5\"\n", {"2.5x = 5"}, 2.0f},
        {"  x + 1,5 = 3 ,\n", {"x + 1.5 = 3"}, 1.5f},
        {"2,5x = 5, 3b = 9\n", {"2", "5x = 5", "3b = 9"}, 1.0f},
        {"b = 1, b = 2,5\n", {"b = 1", "b = 2", "5"}, 1.0f},
        {"mp,15,\"Half\",2,5\n", {"mp"}, 2.5f},
        {"mp,15,\"Price\",1,000\n", {"mp"}, 1.0f},
        {"mp\n15\n\"Half\"\n2,5\n", {"mp"}, 2.5f},
        {"mp,15,\"Half\",\"2,5\"\n", {"mp"}, 2.0f},
        {"mp,15,\"Half\",2,5,b = 3\n", {"mp", "5", "b = 3"}, 2.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line.toStdString());
        // Put back by hand, since the case before may have stopped partway through its entries.
        session.FilePuzzleIndex = 0;
        Read(Write(c.line));
        QStringList fields1;
        for (int entry = 1; entry <= session.FilePuzzleCount; ++entry) {
            fields1 << table.Field(entry, 1);
        }
        EXPECT_EQ(fields1, c.fields1);
        // Passes over entries that cannot be played. It ends in any case, because the end of the
        // file gives UsedUp, not Skip.
        while (TakeNextFilePuzzle(session, table) == FilePuzzleChoice::Skip) {
        }
        // Compared exactly: 2.5, 1.5 and the whole numbers have exact float values.
        EXPECT_EQ(session.PuzzleAnswer, c.firstAnswer);
    }
}
