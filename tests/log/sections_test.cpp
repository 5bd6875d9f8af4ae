// Sections of a loaded log, the levels they are replayed at, and the replay caption.
#include "log/logreader.h"
#include "log/sections.h"
#include "logbuilder.h"
#include "printers.h"

#include <gtest/gtest.h>

namespace tarvelon {
namespace {

// The entry that opens a section. Entries ahead of the first one, such as the start, class and
// students lines, belong to no section.
const QString kSep = testing::LogBuilder::Separator();

// A log with the number of its last entry. Entries are numbered from 1, so count + 1 is the
// position just past the end.
struct Loaded {
    LoadedLog log;
    int count = 0;
};

// Entries one second (116 units) apart.
Loaded Load(const QStringList& texts)
{
    Loaded loaded;
    // The first entry is at time 0, so entry n is at (n - 1) * 116 units.
    loaded.count = testing::LogBuilder().Spaced(0, 116, texts).Load(loaded.log);
    return loaded;
}

TEST(IndexSections, ThreePuzzlesGiveFourSectionsTheLastOneEnd)
{
    // The separators are entries 4, 10, 13 and 17 of 19.
    const Loaded l = Load({"Start: 1.2.2026, 09:00:00", "Class: 4a", "Students: Ann, Bo", kSep,
                           "Solve", "Puzzle: 2b = 10", "Guess", "Entry: 5", "Continue", kSep,
                           "Enter an equation", "ESC", kSep, "Solve", "Puzzle: b + 1 = 3",
                           "Give Up", kSep, "Quit", ""});
    const SectionIndex s = IndexSections(l.log, 399);
    EXPECT_EQ(s.SectionCount, 4);
    EXPECT_EQ(s.SectionStart[1], 4);
    // One slot past the last section holds the end, here 20, so a section always runs up to the
    // start of the next slot.
    EXPECT_EQ(s.SectionStart[5], l.count + 1);
    EXPECT_EQ(s.SectionPuzzle[1], "2b = 10");
    // The equation dialog was left without a puzzle, so the section's number stands in for one.
    EXPECT_EQ(s.SectionPuzzle[2], "(2)");
    EXPECT_EQ(s.SectionPuzzle[3], "b + 1 = 3");
    EXPECT_EQ(s.SectionPuzzle[4], "End");
    EXPECT_EQ(s.Students, "Ann, Bo");
    EXPECT_EQ(s.SessionDate, "1.2.2026, 09:00:00");
}

// The selector's "Level " entry ends a section and tells the level after it; the puzzle of
// the section was played at the level before.
TEST(IndexSections, LevelComesOnlyFromEntriesWithTheColon)
{
    // A level carries on into later sections until another entry changes it: "Level: 4" ahead of
    // the first separator counts for section 1, and the 8 of a subtraction still holds in the
    // section after it.
    struct Case {
        const char* name;
        QStringList texts;
        std::vector<int> levels;  // sections 1..
    } cases[] = {
        {"a puzzle raises the level",
         {"Start: d", kSep, "Level: 3", "Solve", "Puzzle: 2b = 10", "Guess", "Entry: 5",
          "Continue", "Level 4", kSep, "Level: 4", "Solve", "Puzzle: 3b = 9", "Quit", ""},
         {3, 4}},
        {"a give-up lowers the level",
         {"Start: d", "Level: 4", kSep, "Solve", "Puzzle: 2b = 10", "Give Up", "Level 3", kSep,
          "Level: 3", "Solve", "Quit", ""},
         {4, 3}},
        {"a level without a number changes nothing",
         {"Start: d", "Level: 5", kSep, "Level: ", "Solve", kSep, "Level: x", "Quit", ""},
         {5, 5}},
        {"a subtraction shows level 8 at least",
         {"Start: d", "Level: 2", kSep, "Solve", "Subtract", kSep, "Quit", ""},
         {8, 8}},
        {"a later level entry of the same section wins",
         {"Start: d", kSep, "Level: 2", "Enter an equation", "Entry: 3x = 6", "Level: 9",
          "Puzzle: 3x = 6", kSep, "Quit"},
         {9, 9}},
    };
    for (const Case& c : cases) {
        const Loaded l = Load(c.texts);
        const SectionIndex s = IndexSections(l.log, 399);
        // The loop below reads one level per expected section, so a wrong count has to end the
        // test here.
        ASSERT_EQ(s.SectionCount, static_cast<int>(c.levels.size())) << c.name;
        for (std::size_t i = 0; i < c.levels.size(); ++i) {
            EXPECT_EQ(s.SectionLevel[i + 1], c.levels[i]) << c.name << ", section " << i + 1;
        }
    }
}

TEST(IndexSections, EachStartRestartsTheBaseTime)
{
    const Loaded l = Load({"Start: first", kSep, "Solve", "Quit", "", "Start: second", kSep,
                           "Solve", "Quit", ""});
    const SectionIndex s = IndexSections(l.log, 399);
    ASSERT_EQ(s.SectionCount, 2);
    EXPECT_EQ(s.SectionBaseTime[1], 0);
    // The second start is entry 6, five steps of 116 after the first. The base is the time of the
    // start entry, not that of the separator following it.
    EXPECT_EQ(s.SectionBaseTime[2], 5 * 116);
    EXPECT_EQ(s.SessionDate, "second");
}

TEST(IndexSections, NoSeparatorGivesNoSection)
{
    const Loaded l = Load({"Start: d", "Class: x", "Solve"});
    const SectionIndex s = IndexSections(l.log, 399);
    EXPECT_EQ(s.SectionCount, 0);
    // Even with no section the end is stored: three entries give 4 in slot 1.
    EXPECT_EQ(s.SectionStart[1], 4);
}

TEST(IndexSections, SectionsAfterThe399thAreJoinedToIt)
{
    QStringList texts{"Start: d"};
    // Entry 1 is the start, so separator k is entry 2 * k and its puzzle the entry after it.
    for (int i = 0; i < 450; ++i) {
        texts << kSep << QStringLiteral("Puzzle: p%1").arg(i + 1);
    }
    const Loaded l = Load(texts);
    const SectionIndex s = IndexSections(l.log, 399);
    EXPECT_EQ(s.SectionCount, 399);
    EXPECT_EQ(s.SectionStart[399], 2 + 398 * 2);
    EXPECT_EQ(s.SectionStart[400], l.count + 1);
    EXPECT_EQ(s.SectionPuzzle[398], "p398");
    // The last section is titled "End" although it holds puzzles, p399 among them.
    EXPECT_EQ(s.SectionPuzzle[399], "End");
    EXPECT_EQ(s.FoldedFromEntry, 2 + 399 * 2);   // the 400th separator

    // Two separators stay below the limit, so nothing is joined; 0 is no entry number and can
    // stand for that.
    const Loaded few = Load({"Start: d", kSep, "Puzzle: p1", kSep});
    EXPECT_EQ(IndexSections(few.log, 399).FoldedFromEntry, 0);
}

TEST(ReplayCaption, DateAndStudentsOrAShortPath)
{
    // Without students the path is shown, at most its last 30 characters. A cut inside a folder
    // name moves on to the next whole name: "ools\Northfield\Group3\log.txt" is 30 long and loses
    // "ools\". With no separator in those 30 they stay as they are, as in the last row. Folders up
    // to one with a "~" are dropped even where the path is short.
    struct Case {
        const char* date;
        const char* students;
        const char* path;
        const char* caption;
    } cases[] = {
        {"1.2.2026, 09:00:00", "Ann, Bo", "/x/log.txt", "Replay: 1.2.2026, 09:00:00, Ann, Bo"},
        {"", "Ann", "/x/log.txt", "Replay: Unknown date, Ann"},
        {"d", "", "C:\\Data\\Classd~1\\Group3\\log.txt", "Replay: d, Group3\\log.txt"},
        {"d", "", "/data/CLASSD~1/g/log.txt", "Replay: d, g/log.txt"},
        {"d", "", "/short/log.txt", "Replay: d, /short/log.txt"},
        {"d", "", "C:\\Research\\Schools\\Northfield\\Group3\\log.txt",
         "Replay: d, Northfield\\Group3\\log.txt"},
        {"d", "", "/home/researcher/schools/northfield/group3/log.txt", "Replay: d, northfield/group3/log.txt"},
        {"d", "", "/a23456789012345678901234567890123", "Replay: d, 456789012345678901234567890123"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ReplayCaption(QString::fromUtf8(c.date), QString::fromUtf8(c.students),
                                QString::fromUtf8(c.path)),
                  QString::fromUtf8(c.caption))
            << c.path;
    }
}

}  // namespace
}  // namespace tarvelon
