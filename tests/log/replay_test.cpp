// The replay model: opening a log, the clock, tape and time left, the play controls, Find,
// and PlayStep's re-execution of entries on the windows (recording fakes).
#include "fakedialogs.h"
#include "log/replay.h"
#include "logbuilder.h"
#include "session/sessionlog.h"
#include "platform/random.h"
#include "printers.h"
#include "replayfakes.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace tarvelon {
namespace {

using testing::FakeDialogs;
using testing::FakeWindows;

struct Line {
    int stamp;
    QString text;
};

const QString kSep = testing::LogBuilder::Separator();

class ReplayTest : public ::testing::Test {
protected:
    ReplayTest() : followed(clock), session(followed, random, dialogs), windows(session)
    {
        session.Mode = OperatingMode::ReplayMode;
        session.ProgramDirectory = dir.path() + QLatin1Char('/');
        model.Start();
    }

    QString Write(const std::vector<Line>& lines, const QString& name = QStringLiteral("log.txt"))
    {
        testing::LogBuilder log;
        for (const Line& line : lines) {
            log.At(line.stamp, line.text);
        }
        return log.Write(dir.filePath(name));
    }

    void Open(const std::vector<Line>& lines)
    {
        dialogs.openFileAnswers.push_back(Write(lines));
        model.OpenLogFileButton_Click();
    }

    // Runs timer ticks every 10 ms of real time for the given seconds.
    void PlayFor(double seconds)
    {
        for (double t = 0; t < seconds - 1e-9; t += 0.01) {
            clock.AdvanceSeconds(0.01);
            model.PlayTimer_Timer();
        }
    }

    QTemporaryDir dir;
    ManualClock clock;
    LogFollowingClock followed;
    SeededRandom random{1};
    FakeDialogs dialogs;
    Session session;
    FakeWindows windows;
    ReplayModel model{session, windows, &followed};
};

// Section 1: entries 4..8, section 2: 10..12, section 3 (End): 14..15.
const std::vector<Line> kTwoPuzzles{
    {0, "Start: 01/02/2026, 09:00:00"}, {100, "Class: 4a"}, {200, "Students: Ann"},
    {1000, kSep},                       {1100, "Solve"},    {1200, "Puzzle: 5b = 25"},
    {2400, "Guess"},                    {3000, "Entry: 5"}, {3100, "Continue"},
    {3200, kSep},                       {3300, "Solve"},    {3400, "Puzzle: 2b = 8"},
    {4000, "Give Up"},                  {4100, kSep},       {4200, "Quit"},
    {4300, ""}};

TEST_F(ReplayTest, OpeningALogZeroesTheCounters)
{
    Open(kTwoPuzzles);
    EXPECT_EQ(dialogs.lastFilter, "(Textfiles)|*.txt");
    EXPECT_EQ(dialogs.lastDefaultExtension, "TXT");
    EXPECT_TRUE(dialogs.lastMustExist);
    EXPECT_EQ(dialogs.shown.back().text, session.ProgramDirectory);
    EXPECT_EQ(model.Caption, "Replay: 01/02/2026, 09:00:00, Ann");
    EXPECT_EQ(model.EntryCount(), 16);
    EXPECT_EQ(model.PuzzleNum(), 1);
    EXPECT_EQ(model.NextEntry(), 5);
    EXPECT_EQ(model.ClockText, "0:00:00");
    EXPECT_EQ(model.TapeText, "000");
    EXPECT_EQ(model.PuzzleItem, "5b = 25");
    // Time left: 0.83 x (3200 - 1100) / 100 = 17.43.
    EXPECT_EQ(model.PuzzleTimeText, "17s");
    EXPECT_TRUE(model.PlayEnabled && model.StepEnabled && model.StopEnabled && model.FindEnabled);
    EXPECT_EQ(model.ScrollMaximum, 3);

    // The next dialog starts where the last one ended.
    model.OpenLogFileButton_Click();
    EXPECT_NE(dialogs.shown.back().text, session.ProgramDirectory);
    EXPECT_EQ(model.ClockText, "0:00:00");  // a cancelled dialog rewinds the loaded log
}

TEST_F(ReplayTest, StepsThroughASectionAndOnToTheNext)
{
    Open(kTwoPuzzles);
    for (int i = 0; i < 4; ++i) {
        model.RStepButton_Click();
    }
    EXPECT_EQ(model.StepInSection, 5);
    EXPECT_EQ(model.ClockText, "0:00:17");  // 0.83 x (3100 - 1100) / 100 = 16.6
    model.StopButton_Click();               // rewinds to the first step
    EXPECT_EQ(model.StepInSection, 1);
    EXPECT_EQ(model.NextEntry(), 5);
    model.StopButton_Click();  // on the first step: nothing
    EXPECT_EQ(model.NextEntry(), 5);

    for (int i = 0; i < 5; ++i) {
        model.RStepButton_Click();
    }
    EXPECT_EQ(model.PuzzleNum(), 2);
    EXPECT_EQ(model.StepInSection, 1);
    EXPECT_EQ(model.NextEntry(), 11);
    EXPECT_EQ(model.PuzzleItem, "2b = 8");
    for (int i = 0; i < 3; ++i) {
        model.RStepButton_Click();
    }
    EXPECT_EQ(model.PuzzleNum(), 3);
    model.RStepButton_Click();  // "Quit"
    EXPECT_EQ(model.NextEntry(), 16);
    EXPECT_FALSE(model.StepEnabled);
    EXPECT_FALSE(model.PlayEnabled);
    EXPECT_EQ(model.PuzzleTimeText, "0s");
    model.RStepButton_Click();  // the empty last entry is never executed
    EXPECT_EQ(windows.calls.count(QStringLiteral("CloseReplay")), 0);
}

TEST_F(ReplayTest, GoesToTheEntryDueAtAMomentOfTheClock)
{
    Open(kTwoPuzzles);
    // Clock 0 is entry 5 (stamp 1100); entry i is due at 0.83 x (stamp - 1100) / 100.
    const struct {
        double clock;
        int due;
        int shown;  // a separator stands for the first entry of its section
        int section;
    } cases[] = {
        {-3, 5, 5, 1},   {0, 5, 5, 1},    {0.82, 5, 5, 1},  {10.8, 7, 7, 1},
        {17.5, 10, 11, 2}, {18.3, 11, 11, 2}, {500, 15, 15, 3}, {12, 7, 7, 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(model.EntryDueAt(c.clock), c.due) << "clock " << c.clock;
        model.GoToEntry(c.due);
        EXPECT_EQ(model.EntryShown(), c.shown) << "clock " << c.clock;
        EXPECT_EQ(model.NextEntry(), c.shown) << "clock " << c.clock;
        EXPECT_EQ(model.PuzzleNum(), c.section) << "clock " << c.clock;
        EXPECT_NEAR(model.ClockTime, model.ClockOf(c.shown), 1e-9);
    }
    // Going there plays the entries before it, as stepping does.
    const auto fromSectionStart = [&](const std::function<void()>& move) {
        model.PuzzleScroll_Change(1);
        windows.calls.clear();
        const int before = session.Score;
        move();
        EXPECT_EQ(model.EntryShown(), 9);
        return std::make_pair(windows.calls, session.Score - before);
    };
    const auto jumped = fromSectionStart([&] { model.GoToEntry(9); });
    const auto stepped = fromSectionStart([&] {
        for (int i = 0; i < 4; ++i) {
            model.RStepButton_Click();
        }
    });
    EXPECT_EQ(jumped, stepped);
    EXPECT_FALSE(jumped.first.isEmpty());
}

TEST_F(ReplayTest, PlayWaitsAsTheLearnerDidScaledByTheFactorAndSpeed)
{
    Open(kTwoPuzzles);
    // Stopped, the clock shows the due time of the entry the replay stands at: play
    // executes "Solve" at once, "Puzzle: " 100 units (0.83 s) later and "Guess" 1200 units
    // (0.83 x 12 = 9.96 s) after that.
    model.RPlayButton_Click();
    EXPECT_TRUE(model.PlayingFace);
    PlayFor(0.01);
    EXPECT_EQ(model.NextEntry(), 6);
    PlayFor(0.84);
    EXPECT_EQ(model.NextEntry(), 7);
    PlayFor(9.9);
    EXPECT_EQ(model.NextEntry(), 7);
    PlayFor(0.1);
    EXPECT_EQ(model.NextEntry(), 8);
    model.RPlayButton_Click();
    EXPECT_FALSE(model.Playing());
    EXPECT_FALSE(model.PlayingFace);

    // Clock speed 2: "Continue" comes 100 units (0.83 s) after "Entry: 5", played in 0.415 s.
    dialogs.inputAnswers = {std::nullopt, QStringLiteral("x"), QStringLiteral("2")};
    model.ClockValue_DblClick();
    EXPECT_EQ(model.ClockSpeed, 2);
    model.RPlayButton_Click();
    PlayFor(0.01);
    EXPECT_EQ(model.NextEntry(), 9);
    PlayFor(0.39);
    EXPECT_EQ(model.NextEntry(), 9);
    PlayFor(0.03);
    EXPECT_EQ(model.PuzzleNum(), 2);  // played on into the next section
    EXPECT_EQ(model.NextEntry(), 11);
    EXPECT_TRUE(model.Playing());
}

TEST_F(ReplayTest, DoubleClickOnTheClockPausesAndResumesAtTheDueEntry)
{
    Open(kTwoPuzzles);
    model.RPlayButton_Click();
    PlayFor(0.5);
    EXPECT_EQ(model.NextEntry(), 6);
    const int beeps = dialogs.beeps;
    dialogs.inputAnswers = {QStringLiteral("0.83"), std::nullopt, std::nullopt};
    model.ClockValue_DblClick();
    EXPECT_EQ(dialogs.beeps, beeps + 2);  // paused and resumed
    EXPECT_TRUE(model.Playing());
    PlayFor(0.01);
    EXPECT_EQ(model.NextEntry(), 7);  // "Puzzle: " is executed at once
}

TEST_F(ReplayTest, TicksArrivingWhileAnEntryExecutesOnlyMoveTheCounters)
{
    Open(kTwoPuzzles);
    int nested = 0;
    windows.onStartPuzzle = [&] {
        for (int i = 0; i < 300; ++i) {  // three seconds of ticks inside "Puzzle: "
            clock.AdvanceSeconds(0.01);
            model.PlayTimer_Timer();
            ++nested;
        }
    };
    model.RPlayButton_Click();
    PlayFor(0.9);  // "Solve" at once, "Puzzle: " at 0.83 s
    EXPECT_EQ(nested, 300);
    EXPECT_EQ(model.NextEntry(), 7);  // no entry ran inside the nested ticks
    EXPECT_TRUE(model.Playing());
    EXPECT_EQ(model.ClockText, "0:00:04");
    windows.onStartPuzzle = nullptr;
    // "Guess" is due 9.96 s after "Puzzle: " (0.83 s), that is at 10.79 s; it is 3.9 s now.
    PlayFor(6.8);
    EXPECT_EQ(model.NextEntry(), 7);
    PlayFor(0.2);
    EXPECT_EQ(model.NextEntry(), 8);
}

TEST_F(ReplayTest, TapeFollowsItsFactorOrTheCurve)
{
    Open(kTwoPuzzles);
    model.RStepButton_Click();
    dialogs.inputAnswers = {QStringLiteral("2"), std::nullopt};
    model.TapeValue_DblClick();
    // Clock at "Puzzle: " is 0.83 s; the tape reads twice that.
    EXPECT_DOUBLE_EQ(model.TapeCount, 2 * model.ClockTime);
    EXPECT_EQ(model.TapeText, "002");
    dialogs.inputAnswers = {QStringLiteral("-1"), QStringLiteral("40")};
    model.TapeValue_DblClick();
    EXPECT_EQ(model.TapeText, "040");
}

TEST_F(ReplayTest, FindMovesToTheNextSectionHoldingTheText)
{
    Open(kTwoPuzzles);
    dialogs.inputAnswers = {QStringLiteral("Give up")};
    model.FindButton_Click();
    EXPECT_EQ(dialogs.shown.back().title, "Find text in logfile");
    EXPECT_EQ(model.PuzzleNum(), 2);
    EXPECT_EQ(model.StepInSection, 1);
    // Only the current section holds it now: nothing changes.
    dialogs.inputAnswers = {QStringLiteral("give up")};
    model.FindButton_Click();
    EXPECT_EQ(model.PuzzleNum(), 2);
    dialogs.inputAnswers = {QStringLiteral("entry: 5")};
    model.FindButton_Click();
    EXPECT_EQ(model.PuzzleNum(), 1);
}

TEST_F(ReplayTest, TheScrollBarsLargeChangeGrowsWithTwelveSections)
{
    for (int sections : {11, 12}) {
        std::vector<Line> lines{{0, "Start: d"}};
        for (int i = 0; i < sections; ++i) {
            lines.push_back({10 * i + 1, kSep});
            lines.push_back({10 * i + 2, "Solve"});
        }
        lines.push_back({500, ""});
        Open(lines);
        EXPECT_EQ(model.ScrollMaximum, sections);
        EXPECT_EQ(model.ScrollLargeChange, sections < 12 ? 1 : 10) << sections;
    }
}

TEST_F(ReplayTest, ALogOfMoreThan399SectionsSaysWhereTheRestIsFolded)
{
    std::vector<Line> lines{{0, "Start: d"}};
    for (int i = 0; i < 401; ++i) {
        lines.push_back({10 * i + 1, kSep});
    }
    Open(lines);
    ASSERT_FALSE(dialogs.shown.empty());
    EXPECT_EQ(dialogs.shown.back().text,
              "The logfile holds more than 399 sections; from entry 401 on they are replayed as "
              "part of section 399.");
}

TEST_F(ReplayTest, UnreadableLogsAndLogsWithoutSections)
{
    model.LoadLog(dir.filePath(QStringLiteral("missing.txt")));
    ASSERT_EQ(dialogs.Count(QStringLiteral("retrycancel")), 1);
    EXPECT_EQ(dialogs.shown.back().title, "TARVELON cannot read the log");
    EXPECT_TRUE(dialogs.shown.back().text.startsWith(QStringLiteral("Trying to read ")));

    const QString path = Write({{0, "Start: d"}, {5, "Solve"}});
    QFile file(path);
    file.open(QIODevice::Append);
    file.write("broken line\r\n7,\"Guess\"\r\nalso broken\r\n");
    file.close();
    dialogs.openFileAnswers.push_back(path);
    model.OpenLogFileButton_Click();
    EXPECT_EQ(dialogs.shown.back().text,
              "2 lines of the logfile could not be read and were skipped; the first is line 3.");
    EXPECT_EQ(model.EntryCount(), 3);
    EXPECT_EQ(model.PuzzleNum(), 0);
    EXPECT_EQ(model.ClockText, "0:00:00");
    EXPECT_EQ(model.TapeText, "000");
    EXPECT_FALSE(model.PlayEnabled || model.StepEnabled || model.StopEnabled || model.FindEnabled);
    model.RStepButton_Click();
    model.RPlayButton_Click();
    EXPECT_FALSE(model.Playing());
}

TEST_F(ReplayTest, PlayStepRepeatsEntriesOnTheWindows)
{
    Open({{0, "Start: d"},
          {10, kSep},
          {20, "Solve"},
          {30, "Puzzle: 5b = 25"},
          {40, "Take off weights"},
          {50, "ESC"},
          {60, "Guess"},
          {70, "Entry: 4"},
          {80, "Guess"},
          {90, "Entry: \"5\""},
          {100, "Guess"},
          {110, "Entry: 5"},
          {120, "Continue"},
          {130, kSep},
          {140, "Enter an equation"},
          {150, "Entry: b = 3"},
          {160, "Entry: 3x = 6"},
          {170, "Puzzle: 3x = 6"},
          {180, "Subtract"},
          {190, "Give up"},
          {200, kSep},
          {210, "About"},
          {220, kSep},
          {230, "ESC"},
          {240, "Quit"},
          {250, ""}});
    session.Score = 10;
    for (int i = 0; i < 30; ++i) {
        model.RStepButton_Click();
    }
    ASSERT_EQ(windows.screens.size(), 2u);
    EXPECT_EQ(windows.screens[0]->calls,
              (QStringList{"Show", "TakeOffWeights", "EntryCancel", "Show", "Guess", "EntryOK 4",
                           "Show", "Guess", "EntryOK \"5\"", "Show", "Guess", "EntryOK 5",
                           "Continue"}));
    EXPECT_EQ(session.Score, 10 - 3 + 20);
    // The entered equation opened its screen; the "Puzzle: " entry only brings it to the front.
    EXPECT_EQ(windows.screens[1]->calls, (QStringList{"Show", "Show", "TakeAway", "GiveUp"}));
    EXPECT_EQ(windows.calls.filter(QStringLiteral("Equation")),
              (QStringList{"EnterAnEquation", "EquationOK b = 3", "EquationOK 3x = 6"}));
    EXPECT_EQ(windows.calls.count(QStringLiteral("StartPuzzle 5b = 25")), 1);
    EXPECT_EQ(windows.calls.count(QStringLiteral("StartPuzzle 3x = 6")), 1);
    EXPECT_EQ(windows.calls.count(QStringLiteral("ShowAbout")), 1);
    EXPECT_EQ(windows.calls.count(QStringLiteral("CloseAbout")), 1);
    EXPECT_FALSE(windows.menuVisible);  // "Quit" hid it
}

TEST_F(ReplayTest, TheClockFollowsTheLogWhileAnEntryExecutes)
{
    session.SessionStartTime = 46000.5;
    ReplayModel replay(session, windows, &followed);
    replay.Start();
    dialogs.openFileAnswers.push_back(Write({{0, "Start: d"},
                                             {10, kSep},
                                             {20, "Solve"},
                                             {LogStamp(0, 30.0 / 86400), "Puzzle: 5b = 25"},
                                             {LogStamp(0, 65.0 / 86400), "Guess"},
                                             {70000, kSep},
                                             {80000, ""}}));
    replay.OpenLogFileButton_Click();
    std::vector<DateTime> seen;
    replay.Player().StepDone = [&](int, bool) { seen.push_back(session.clock.Now()); };
    for (int i = 0; i < 3; ++i) {
        replay.RStepButton_Click();
    }
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_NEAR((seen[2] - seen[1]) * 86400, 35, 1e-6);
    EXPECT_NEAR((seen[1] - 46000.5) * 86400, 30, 1e-6);
    EXPECT_EQ(session.clock.Now(), clock.Now());  // released after the entry
}

TEST_F(ReplayTest, ScriptFollowsTheSectionAndHighlightsTheNextEntry)
{
    Open(kTwoPuzzles);
    model.SeeScriptButton_Click();
    EXPECT_TRUE(windows.scriptVisible);
    EXPECT_EQ(windows.scriptLines.size(), 4);  // heading, puzzle, "Guess: 5", "Continue"
    model.RStepButton_Click();
    model.RStepButton_Click();
    model.RStepButton_Click();  // standing at "Entry: 5"
    EXPECT_EQ(windows.scriptSelected, 2);
    model.SimplifyCheck_Click(false);
    EXPECT_EQ(windows.scriptLines.size(), 6);
    model.RStepButton_Click();
    model.RStepButton_Click();
    model.RStepButton_Click();  // into section 2, the script follows
    EXPECT_EQ(windows.scriptLines.size(), 4);
    model.SeeScriptButton_Click();
    EXPECT_FALSE(windows.scriptVisible);
}

}  // namespace
}  // namespace tarvelon
