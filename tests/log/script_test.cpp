// The script of a section: simplified and full forms, joined values, padding.
#include "log/logreader.h"
#include "log/script.h"
#include "logbuilder.h"
#include "printers.h"

#include <gtest/gtest.h>

namespace tarvelon {
namespace {

// Every character one unit wide: "999  " is 5 wide, so a step number of one digit is
// followed by 5 blanks and one of two digits by 4.
double Chars(const QString& text) { return text.size(); }

struct Section {
    LoadedLog log;
    int last = 0;
};

// Entry 1 is the separator; entries 2.. the given texts, 1200 units apart.
Section Make(const QStringList& texts)
{
    Section s;
    s.last = testing::LogBuilder(QStringLiteral("\n"))
                 .At(0, testing::LogBuilder::Separator())
                 .Spaced(1200, 1200, texts)
                 .Load(s.log);
    return s;
}

QStringList Actions(const Script& script)
{
    QStringList actions;
    for (qsizetype i = 1; i < script.lines.size(); ++i) {
        actions << script.lines[i].mid(17);  // every column padded to 6, then 5 blanks
    }
    return actions;
}

const QStringList kBalance{"Solve", "Puzzle: 3b + 12 = 27", "Take off weights", "Entry: 12",
                           "Guess", "Entry: 5", "Continue"};

TEST(BuildScript, BalancePuzzleSimplifiedAndFull)
{
    const Section s = Make(kBalance);
    const Script simple = BuildScript(s.log, 2, s.last, true, 0.83, Chars);
    EXPECT_EQ(simple.lines[0], "Step    Time   Action");
    EXPECT_EQ(Actions(simple),
              (QStringList{"3b + 12 = 27", "Take off weights: 12", "Guess: 5", "Continue"}));
    // Seconds of a joined line run from the entry before the action to the value.
    EXPECT_EQ(simple.lines[2], "2" "     " "    20" "     Take off weights: 12");
    // The highlighted line for each entry: "Entry: 12" (entry 5) is shown on line 2.
    EXPECT_EQ(simple.LineOf(2), 1);
    EXPECT_EQ(simple.LineOf(3), 2);
    EXPECT_EQ(simple.LineOf(5), 3);
    EXPECT_EQ(simple.LineOf(8), 5);

    const Script full = BuildScript(s.log, 2, s.last, false, 0.83, Chars);
    EXPECT_EQ(full.lines.size(), 8);
    EXPECT_EQ(full.lines[4], "4" "     " "    10" "     Entry: 12");
    EXPECT_EQ(full.LineOf(5), 5);
}

TEST(BuildScript, SimplifiedJoinsCancelsModelsAndEquations)
{
    struct Case {
        const char* name;
        QStringList texts;
        QStringList actions;
    } cases[] = {
        {"a cancelled action", {"Solve", "Puzzle: 2b = 4", "Guess", "ESC", "Continue"},
         {"2b = 4", "Guess: ESC", "Continue"}},
        {"a model refused once",
         {"Model", "Entry: x+", "Error in equation (x+): Syntax error", "Entry: x + 3 = 5",
          "Guess", "Entry: 2"},
         {"Model: x+", "Model: x + 3 = 5", "Guess: 2"}},
        {"equations typed again after a refusal",
         {"Enter an equation", "Entry: b = 3x",
          "Error in equation (b = 3x): This program cannot handle more than one letter",
          "Entry: 3x + 5 = 2x + 9", "Level: 9", "Puzzle: 3x + 5 = 2x + 9"},
         {">> b = 3x", ">> 3x + 5 = 2x + 9", "3x + 5 = 2x + 9"}},
        {"an equation dialog left at once", {"Enter an equation", "ESC", "Level 2", "Quit", ""},
         {"Quit"}},
    };
    for (const Case& c : cases) {
        const Section s = Make(c.texts);
        EXPECT_EQ(Actions(BuildScript(s.log, 2, s.last, true, 0.83, Chars)), c.actions) << c.name;
    }
}

TEST(BuildScript, SecondsOfLaterValuesAndEqualTimes)
{
    Section s = Make({"Guess", "Entry: 3", "Guess", "Entry: 4"});
    s.log.LogTimes[3] = s.log.LogTimes[1];
    const Script simple = BuildScript(s.log, 2, s.last, true, 0.83, Chars);
    // No time passed between the separator and the first value: the column stays empty.
    EXPECT_EQ(simple.lines[1], "1" "     " "      " "     Guess: 3");
    const Script full = BuildScript(s.log, 2, s.last, false, 0.83, Chars);
    EXPECT_EQ(full.lines[2], "2" "     " "     0" "     Entry: 3");
}

TEST(ScriptLineText, PadsByMeasuredWidths)
{
    // Digits 2 wide, blanks 1: "999  " is 8; "12" is 4 wide, so 4 + 1 = 5 blanks follow it.
    auto width = [](const QString& text) {
        double w = 0;
        for (QChar c : text) {
            w += c == QLatin1Char(' ') ? 1 : 2;
        }
        return w;
    };
    EXPECT_EQ(ScriptLineText(12, QStringLiteral("7"), QStringLiteral("Guess"), width),
              "12" "     " "       7" "     Guess");
}

}  // namespace
}  // namespace tarvelon
