// The entry player on the windows' models: the rows it keeps for a loaded log and for the
// same log read as a stream are one and the same, a section with nothing in it but its
// separator ends with the score and level of the entry that left it.
#include "app/headlesswindows.h"
#include "log/entryplayer.h"
#include "log/replay.h"
#include "log/sectionreport.h"
#include "logbuilder.h"
#include "sectionrowtext.h"
#include "printers.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace tarvelon {
namespace {

using tarvelon::testing::RowText;

// Section 1 is solved with one wrong and one right guess, section 2 holds only its
// separator, section 3 is given up, section 4 is the end.
const testing::LogBuilder kLog = testing::LogBuilder()
    .At(0, QStringLiteral("Start: 01/02/2026, 09:00:00"))
    .At(100, QStringLiteral("Class: 4a"))
    .At(200, QStringLiteral("Students: Ann"))
    .At(1000, testing::LogBuilder::Separator())
    .Spaced(1100, 100, {QStringLiteral("Solve"), QStringLiteral("Puzzle: 5b = 25")})
    .Spaced(2400, 100, {QStringLiteral("Guess"), QStringLiteral("Entry: 4"), QStringLiteral("Guess")})
    .Spaced(3000, 100, {QStringLiteral("Entry: 5"), QStringLiteral("Continue")})
    .Spaced(3200, 100, {testing::LogBuilder::Separator(), testing::LogBuilder::Separator(),
                        QStringLiteral("Solve"), QStringLiteral("Puzzle: 2b = 8")})
    .At(4000, QStringLiteral("Give Up"))
    .Spaced(4100, 100, {testing::LogBuilder::Separator(), QStringLiteral("Quit"), QString()});

class EntryPlayerTest : public ::testing::Test {
protected:
    EntryPlayerTest()
    {
        path = kLog.Write(dir.filePath(QStringLiteral("log.txt")));
    }

    QStringList Loaded() { return Loaded(path); }
    QStringList Streamed() { return Streamed(path); }

    static QStringList Loaded(const QString& path)
    {
        ReplaySession replaying;
        HeadlessWindows windows(replaying.session);
        EntryPlayer player(replaying.session, windows, &replaying.clock);
        LoadedLog log;
        ReadLogFile(path, log, ReplayModel::MaxLogEntries);
        LoadedSource source(log, IndexSections(log, ReplayModel::MaxSections));
        player.Load(&source);
        QStringList rows;
        for (const SectionRow& row : ReplaySections(player)) {
            rows << RowText(row);
        }
        player.Clear();
        return rows;
    }

    static QStringList Streamed(const QString& path)
    {
        ReplaySession replaying;
        HeadlessWindows windows(replaying.session);
        EntryPlayer player(replaying.session, windows, &replaying.clock);
        LogStreamReader reader(path);
        QStringList rows;
        StreamSections(reader, player, replaying.session, replaying.dialogs.messages,
                       [&](const SectionRow& row, const LogHeader&) { rows << RowText(row); });
        player.Clear();
        return rows;
    }

    QTemporaryDir dir;
    QString path;
};

TEST_F(EntryPlayerTest, KeepsOneRowPerSectionAsLoadedOrStreamed)
{
    // The wrong and the right guess both cost a try; the empty section ends where the next
    // one's separator was played, with the first section's standing.
    const QStringList expected{
        QStringLiteral("1 L1 [5b = 25] solved tries 2 19s score 10 L1"),
        QStringLiteral("2 L1 [(2)] none tries 0 1s score 10 L1"),
        QStringLiteral("3 L1 [2b = 8] gave up tries 0 7s score 10 L1"),
        QStringLiteral("4 L1 [End] none tries 0 2s score 10 L1"),
    };
    EXPECT_EQ(Loaded(), expected);
    EXPECT_EQ(Streamed(), expected);
}

// A puzzle of a file given up a second time and passed by is named so in its row.
TEST_F(EntryPlayerTest, APuzzlePassedByIsNamedInItsRow)
{
    const QString passed = testing::LogBuilder()
        .At(0, QStringLiteral("Start: 01/02/2026, 09:00:00"))
        .At(1000, testing::LogBuilder::Separator())
        .Spaced(1100, 100, {QStringLiteral("Solve"), QStringLiteral("Puzzle: 2b = 8"), QStringLiteral("Give Up")})
        .Spaced(1500, 100, {testing::LogBuilder::Separator(), QStringLiteral("Solve"),
                            QStringLiteral("Puzzle: 2b = 8"), QStringLiteral("Give Up"),
                            QStringLiteral("Passed by: 2b = 8")})
        .Spaced(2500, 100, {testing::LogBuilder::Separator(), QStringLiteral("Quit"), QString()})
        .Write(dir.filePath(QStringLiteral("passed.txt")));
    const QStringList rows = Loaded(passed);
    ASSERT_EQ(rows.size(), 3);
    EXPECT_TRUE(rows.at(0).contains(QStringLiteral("[2b = 8] gave up"))) << rows.at(0).toStdString();
    EXPECT_TRUE(rows.at(1).contains(QStringLiteral("[2b = 8] passed by"))) << rows.at(1).toStdString();
    EXPECT_EQ(Streamed(passed), rows);
}

// A hand-edited log names level 25, beyond the program's levels: the loaded log (the replay
// window's) and the streamed one (the report's) both pass it over, and play the section at
// the level in force before it.
TEST_F(EntryPlayerTest, ALevelBeyondTheProgramsIsPassedOverLoadedOrStreamed)
{
    const QString edited = testing::LogBuilder()
                               .At(0, QStringLiteral("Start: 15 Dec 2026, 09:00:00 UTC"))
                               .At(100, QStringLiteral("Students: Ann"))
                               .At(1000, testing::LogBuilder::Separator())
                               .Spaced(1100, 100, {QStringLiteral("Level: 25"), QStringLiteral("Solve"),
                                                   QStringLiteral("Puzzle: 5b = 25"), QStringLiteral("Guess"),
                                                   QStringLiteral("Entry: 5"), QStringLiteral("Continue")})
                               .Spaced(2000, 100, {testing::LogBuilder::Separator(), QStringLiteral("Quit"), QString()})
                               .Write(dir.filePath(QStringLiteral("edited.txt")));
    const QStringList loaded = Loaded(edited);
    EXPECT_EQ(loaded, Streamed(edited));
    ASSERT_FALSE(loaded.isEmpty());
    EXPECT_TRUE(loaded[0].startsWith(QStringLiteral("1 L1 [5b = 25] solved"))) << loaded[0].toStdString();
}

// Logs whose sections the window and the report must read alike: the row named tells the
// level and puzzle its section was played at.
TEST_F(EntryPlayerTest, TheWindowAndTheReportSectionEveryLogAlike)
{
    const QString sep = testing::LogBuilder::Separator();
    struct Case {
        const char* name;
        QStringList texts;
        int row;  // 0-based
        const char* rowBegins;
    } cases[] = {
        {"a level named before the first separator holds for it",
         {"Start: 15 Dec 2026, 09:00:00 UTC", "Level: 4", sep, "Solve", "Puzzle: 5b = 25", "Guess",
          "Entry: 5", "Continue", sep, "Quit", ""},
         0, "1 L4 [5b = 25] solved"},
        {"a log that begins inside a session keeps its first puzzle",
         {"Solve", "Puzzle: 5b = 25", "Guess", "Entry: 5", "Continue", sep, "Quit", ""},
         0, "1 L1 [5b = 25] solved"},
        {"the next session starts at level 1 unless it names its level",
         {"Start: 15 Dec 2026, 09:00:00 UTC", sep, "Level: 6", "Solve", "Quit", "",
          "Start: 15 Dec 2026, 10:00:00 UTC", sep, "Solve", "Puzzle: 5b = 25", "Guess", "Entry: 5",
          "Continue", sep, "Quit", ""},
         1, "2 L1 [5b = 25] solved"},
        {"a subtraction lifts the level to 8",
         {"Start: 15 Dec 2026, 09:00:00 UTC", sep, "Level: 2", "Solve", "Puzzle: 5b = 25", "Subtract",
          "Give Up", sep, "Quit", ""},
         0, "1 L8 [5b = 25] gave up"},
    };
    int n = 0;
    for (const Case& c : cases) {
        const QString path = testing::LogBuilder()
                                 .Spaced(100, 100, c.texts)
                                 .Write(dir.filePath(QStringLiteral("case%1.txt").arg(++n)));
        const QStringList loaded = Loaded(path);
        EXPECT_EQ(loaded, Streamed(path)) << c.name;
        ASSERT_GT(loaded.size(), c.row) << c.name;
        EXPECT_TRUE(loaded[c.row].startsWith(QString::fromUtf8(c.rowBegins)))
            << c.name << ": " << loaded[c.row].toStdString();
    }
}

// A class of many solved puzzles, one section each, 7 entries a section.
testing::LogBuilder ManyPuzzles(int puzzles)
{
    testing::LogBuilder log;
    log.Spaced(0, 100, {QStringLiteral("Start: 01/02/2026, 09:00:00"), QStringLiteral("Class: 4a")});
    int stamp = 1000;
    for (int p = 0; p < puzzles; ++p) {
        const int x = 1 + p % 9;
        log.Spaced(stamp, 100,
                   {testing::LogBuilder::Separator(), QStringLiteral("Solve"),
                    QStringLiteral("Puzzle: 2b + %1 = 1b + %2").arg(p % 5).arg(p % 5 + x),
                    QStringLiteral("Guess"), QStringLiteral("Entry: %1").arg(x + 1),
                    QStringLiteral("Guess"), QStringLiteral("Entry: %1").arg(x),
                    QStringLiteral("Continue")});
        stamp += 1000;
    }
    log.Spaced(stamp, 100, {testing::LogBuilder::Separator(), QStringLiteral("Quit"), QString()});
    return log;
}

TEST_F(EntryPlayerTest, AStreamLongerThanTheBufferPlaysAsTheLoadedLogDoes)
{
    // 800 sections do not fit in the log buffer at once; a loaded log holds at most 399.
    const QString longLog = ManyPuzzles(800).Write(dir.filePath(QStringLiteral("long.txt")));
    const QString shortLog = ManyPuzzles(350).Write(dir.filePath(QStringLiteral("short.txt")));
    const QStringList streamed = Streamed(longLog);
    const QStringList loaded = Loaded(shortLog);
    ASSERT_EQ(streamed.size(), 801);
    ASSERT_EQ(loaded.size(), 351);
    EXPECT_EQ(streamed.mid(0, 350), loaded.mid(0, 350));
    EXPECT_TRUE(streamed[799].startsWith(QStringLiteral("800 "))) << streamed[799].toStdString();
    EXPECT_TRUE(streamed[799].contains(QStringLiteral(" solved tries 2 "))) << streamed[799].toStdString();
}

// One run of the program: its opening, six puzzles solved at the first guess (the level
// rises on the fifth, as the menu logs), Quit.
void AddSession(testing::LogBuilder& log, const QString& className)
{
    log.Spaced(0, 0, {QStringLiteral("Start: 15 Dec 2026, 09:00:00 UTC"), QStringLiteral("Class: ") + className,
                      QStringLiteral("Students: Ann"), testing::LogBuilder::Separator(),
                      QStringLiteral("Level: 1")});
    int stamp = 100;
    for (int p = 0; p < 6; ++p) {
        const int x = 2 + p;
        log.Spaced(stamp, 200,
                   {QStringLiteral("Solve"), QStringLiteral("Puzzle: 2b + %1 = 1b + %2").arg(p).arg(p + x),
                    QStringLiteral("Guess"), QStringLiteral("Entry: %1").arg(x), QStringLiteral("Continue")});
        stamp += 1000;
        if (p == 4) {
            log.Spaced(stamp, 0, {QStringLiteral("Level 2"), testing::LogBuilder::Separator(), QStringLiteral("Level: 2")});
        } else {
            log.At(stamp, testing::LogBuilder::Separator());
        }
    }
    log.Spaced(stamp + 100, 0, {QStringLiteral("Quit"), QString()});
}

// Two runs of the program appended to one log: the second starts again at score 0 and
// level 1, as the class saw it, so the same play gives the same rows in both; the row of
// the section the first run ended in keeps that run's standing.
TEST_F(EntryPlayerTest, EveryStartBeginsASessionAtScoreZero)
{
    testing::LogBuilder log;
    AddSession(log, QStringLiteral("7b"));
    AddSession(log, QStringLiteral("7c"));
    const QString twice = log.Write(dir.filePath(QStringLiteral("twice.txt")));

    for (const QStringList& rows : {Loaded(twice), Streamed(twice)}) {
        ASSERT_EQ(rows.size(), 14);
        for (int s = 0; s < 7; ++s) {
            // The same row but for the section's number, and the log's end after the second.
            const QString again = rows[s + 7].section(QLatin1Char(' '), 1).replace(QStringLiteral("[End]"), QStringLiteral("[(7)]"));
            EXPECT_EQ(rows[s].section(QLatin1Char(' '), 1), again)
                << rows[s].toStdString() << " | " << rows[s + 7].toStdString();
        }
        EXPECT_TRUE(rows[0].endsWith(QStringLiteral("score 10 L1"))) << rows[0].toStdString();
        EXPECT_TRUE(rows[6].contains(QStringLiteral(" L2 [(7)] "))) << rows[6].toStdString();
        EXPECT_FALSE(rows[6].endsWith(QStringLiteral("score 0 L1"))) << rows[6].toStdString();
    }

    // Each row carries the session in force at its separator.
    ReplaySession replaying;
    HeadlessWindows windows(replaying.session);
    EntryPlayer player(replaying.session, windows, &replaying.clock);
    LogStreamReader reader(twice);
    QList<int> sessions;
    QStringList classes;
    StreamSections(reader, player, replaying.session, replaying.dialogs.messages,
                   [&](const SectionRow& row, const LogHeader& header) {
                       sessions << row.session;
                       classes << header.className;
                   });
    player.Clear();
    EXPECT_EQ(sessions, (QList<int>{1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2}));
    EXPECT_EQ(classes.count(QStringLiteral("7b")), 7) << classes.join(QLatin1Char(',')).toStdString();
}

}  // namespace
}  // namespace tarvelon
