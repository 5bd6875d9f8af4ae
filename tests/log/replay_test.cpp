// The replay model: opening a log, the clock, tape and time left, the play controls, Find,
// and PlayStep's re-execution of entries on the windows (recording fakes).
#include "fakedialogs.h"
#include "log/recordingsync.h"
#include "log/replay.h"
#include "log/sections.h"
#include "logbuilder.h"
#include "session/sessionlog.h"
#include "platform/random.h"
#include "printers.h"
#include "replayfakes.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace tarvelon {
namespace {

using testing::FakeDialogs;
using testing::FakeWindows;

// One entry of a log to be written. Stamps are in log units, of which 100 last 0.83 s in the
// replay at normal speed.
struct Line {
    int stamp;
    QString text;
};

// The text that begins a new section. kTwoPuzzles copies it during static initialisation, so it
// has to be defined above that list.
const QString kSep = testing::LogBuilder::Separator();

// Runs the model without widgets: handlers are called directly, FakeWindows records what the model
// asks of the windows, and FakeDialogs answers from queues. Time moves only when a test advances
// the clock.
class ReplayTest : public ::testing::Test {
protected:
    ReplayTest() : followed(clock), session(followed, random, dialogs), windows(session)
    {
        session.Mode = OperatingMode::ReplayMode;
        session.ProgramDirectory = dir.path() + QLatin1Char('/');
        // Start comes once the mode and the program folder are set; the first file dialog is
        // expected to begin in that folder.
        model.Start();
    }

    // The default name is the same each time, so a second log written in one test replaces the
    // first on disk.
    QString Write(const std::vector<Line>& lines, const QString& name = QStringLiteral("log.txt"))
    {
        testing::LogBuilder log;
        for (const Line& line : lines) {
            log.At(line.stamp, line.text);
        }
        return log.Write(dir.filePath(name));
    }

    // Loads through the button and its dialog, as a user would, so a test also leaves its mark in
    // the dialog records. The answer must be queued before the click.
    void Open(const std::vector<Line>& lines)
    {
        dialogs.openFileAnswers.push_back(Write(lines));
        model.OpenLogFileButton_Click();
    }

    // Runs timer ticks every 10 ms of real time for the given seconds.
    void PlayFor(double seconds)
    {
        // The sum of many 0.01 steps can end just below the limit; the margin of 1e-9 keeps that
        // from adding a tick, so 0.9 s is 90 ticks. The clock moves before each tick, which
        // therefore sees the new time.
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
    // The model gets the address of the clock the session was built on, so that it can set the
    // time the session sees while an entry executes. Being last, it is built after everything it
    // refers to.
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

// Entry 4 is the separator, so a freshly opened log stands at entry 5 with the clock at zero. The
// 16 entries include the empty last one, and the scroll bar's maximum is the number of sections.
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

// The first Open starts in the folder the research logs are written to, when it is there, not
// in the folder of the program, which for an installed program is a system folder.
TEST_F(ReplayTest, TheFirstOpenStartsInTheLogFolder)
{
    const QString logs = dir.path() + QStringLiteral("/logs/");
    ASSERT_TRUE(QDir().mkpath(logs));
    session.LogDirectory = logs;
    model.Start();
    model.OpenLogFileButton_Click();
    ASSERT_FALSE(dialogs.shown.empty());
    EXPECT_EQ(dialogs.shown.back().text, logs);
    session.LogDirectory = dir.path() + QStringLiteral("/missing/");
    model.Start();
    model.OpenLogFileButton_Click();
    EXPECT_EQ(dialogs.shown.back().text, session.ProgramDirectory);
}

TEST_F(ReplayTest, StepsThroughASectionAndOnToTheNext)
{
    Open(kTwoPuzzles);
    // Four steps execute entries 5 to 8 and leave the replay at entry 9, "Continue", the fifth
    // step of the section.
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

    // The fifth step executes "Continue" and also passes the separator at entry 10, so the replay
    // stands at entry 11 without a step spent on it. Three more steps pass entry 14 in the same
    // way.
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
        int shown;
        int section;
    } cases[] = {
        // 17.5 lies after section 2's separator (17.43) and before its first entry (18.26):
        // the moment stays with the last entry of section 1.
        {-3, 5, 5, 1},   {0, 5, 5, 1},    {0.82, 5, 5, 1},  {10.8, 7, 7, 1},
        {17.5, 9, 9, 1}, {18.3, 11, 11, 2}, {500, 15, 15, 3}, {12, 7, 7, 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(model.EntryDueAt(c.clock), c.due) << "clock " << c.clock;
        model.GoToEntry(c.due);
        EXPECT_EQ(model.EntryShown(), c.shown) << "clock " << c.clock;
        EXPECT_EQ(model.NextEntry(), c.shown) << "clock " << c.clock;
        EXPECT_EQ(model.PuzzleNum(), c.section) << "clock " << c.clock;
        EXPECT_NEAR(model.ClockTime, model.ClockOf(c.shown), 1e-9);
    }
    // A separator asked for stands for the first entry of its section.
    model.GoToEntry(10);
    EXPECT_EQ(model.EntryShown(), 11);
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

// Due times are absolute on the replay's clock, so the waits add up: 0.85 s is past entry 6 at
// 0.83, 10.75 s is short of entry 7 at 10.79, and 10.85 s is past it.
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
    // Only the third answer takes effect: the wait of 0.83 / 2 = 0.415 s below shows that the
    // factor has kept its value.
    model.ClockValue_DblClick();
    EXPECT_EQ(model.ClockSpeed, 2);
    model.RPlayButton_Click();
    PlayFor(0.01);
    EXPECT_EQ(model.NextEntry(), 9);
    // The ticks come to 0.40 s here, just short of 0.415, and to 0.43 s after the next call.
    // "Continue" then takes the replay past the separator to entry 11.
    PlayFor(0.39);
    EXPECT_EQ(model.NextEntry(), 9);
    PlayFor(0.03);
    EXPECT_EQ(model.PuzzleNum(), 2);  // played on into the next section
    EXPECT_EQ(model.NextEntry(), 11);
    EXPECT_TRUE(model.Playing());
}

// Resuming sets the clock to the due time of the entry it stands at. Half a second into the wait
// for "Puzzle: ", due at 0.83 s, the rest of that wait falls away.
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

// Executing an entry can let further timer ticks in. Such a tick may move the clock on but must
// not start another entry, or entries would overlap and run out of order.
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
    // Exactly 300 shows that the hook ran once, so no nested tick started the puzzle again. The
    // clock is then at 0.9 + 3 = 3.9 s, shown as 4.
    EXPECT_EQ(nested, 300);
    EXPECT_EQ(model.NextEntry(), 7);  // no entry ran inside the nested ticks
    EXPECT_TRUE(model.Playing());
    EXPECT_EQ(model.ClockText, "0:00:04");
    windows.onStartPuzzle = nullptr;
    // "Guess" is due 9.96 s after "Puzzle: " (0.83 s), that is at 10.79 s; it is 3.9 s now.
    PlayFor(6.8);
    // 3.9 + 6.8 = 10.7 s is still before 10.79, and the next 0.2 s goes past it. The nested
    // seconds count toward the wait and do not postpone the entry.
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
    // 2 x 0.83 = 1.66, rounded and padded to three digits.
    EXPECT_EQ(model.TapeText, "002");
    dialogs.inputAnswers = {QStringLiteral("-1"), QStringLiteral("40")};
    model.TapeValue_DblClick();
    // With -1 given as the factor, the second answer, 40, is what the tape reads at the present
    // clock.
    EXPECT_EQ(model.TapeText, "040");
}

// The search ignores case, since "Give up" finds "Give Up". It begins after the current section
// and wraps round, which is how the last search gets from section 2 back to section 1.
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
        // 11 and 12 are the two sides of the limit: a large change is 1 section up to 11 and 10
        // sections from 12 on.
        EXPECT_EQ(model.ScrollLargeChange, sections < 12 ? 1 : 10) << sections;
    }
}

TEST_F(ReplayTest, ALogOfMoreThan399SectionsSaysWhereTheRestIsFolded)
{
    std::vector<Line> lines{{0, "Start: d"}};
    // Entry 1 is the start line, so section n begins at entry n + 1, and the 400th, the first
    // beyond the limit, at entry 401.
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

// A log that begins inside a session (a continuation written to another folder) opens on its
// first puzzle, which has no separator of its own, as the report counts it.
TEST_F(ReplayTest, ALogThatBeginsInsideASessionOpensOnItsFirstPuzzle)
{
    Open({{0, "Solve"}, {100, "Puzzle: 5b = 25"}, {200, "Guess"}, {300, "Entry: 5"}, {400, "Continue"},
          {500, kSep}, {600, "Quit"}, {700, ""}});
    ASSERT_EQ(model.Sections().SectionCount, 2);
    EXPECT_EQ(model.PuzzleNum(), 1);
    EXPECT_EQ(model.PuzzleItem, "5b = 25");
    EXPECT_EQ(model.NextEntry(), 1);
    EXPECT_EQ(model.ClockText, "0:00:00");
    EXPECT_TRUE(model.StepEnabled);
    for (int step = 0; step < 5; ++step) {
        model.RStepButton_Click();
    }
    EXPECT_EQ(model.PuzzleNum(), 2);
    EXPECT_EQ(model.PuzzleItem, "End");
    EXPECT_EQ(model.NextEntry(), 7);
    EXPECT_EQ(model.StepInSection, 1);
}

// Three separators are passed on the way, and only the two puzzles get a screen of their own;
// equation, About and menu entries go to the windows instead.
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
    // Entries 3 to 25 without the three separators make 20 steps. The ten clicks left over must do
    // nothing at the empty last entry.
    for (int i = 0; i < 30; ++i) {
        model.RStepButton_Click();
    }
    ASSERT_EQ(windows.screens.size(), 2u);
    // After the cancelled entry and after each of the first two guesses the screen is shown again
    // before the next "Guess"; after the last answer "Continue" follows directly. The quoted entry
    // reaches the screen with its quotation marks.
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
    // The "ESC" that closes About is in the next section, so the window has to stay open across
    // the separator.
    EXPECT_EQ(windows.calls.count(QStringLiteral("CloseAbout")), 1);
    EXPECT_FALSE(windows.menuVisible);  // "Quit" hid it
}

// While an entry executes, the session's clock reads the session's start time plus the entry's
// time in the log: 30 s for "Puzzle: " and 65 s for "Guess", hence 35 s between them.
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
    // StepDone is called while the clock is still held at the log's time, so reading it here shows
    // what the entry itself saw. After the step the session has the real clock again.
    replay.Player().StepDone = [&](int, bool) { seen.push_back(session.clock.Now()); };
    for (int i = 0; i < 3; ++i) {
        replay.RStepButton_Click();
    }
    ASSERT_EQ(seen.size(), 3u);
    // Times are in days, so 86400 turns them into seconds. Near 46000 a double moves in steps of
    // about 0.6 microseconds, which is why exact equality cannot be asked.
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
    // Row 2 is "Guess: 5", which stands for both the action and its entry.
    EXPECT_EQ(windows.scriptSelected, 2);
    model.SimplifyCheck_Click(false);
    EXPECT_EQ(windows.scriptLines.size(), 6);
    model.RStepButton_Click();
    model.RStepButton_Click();
    model.RStepButton_Click();  // into section 2, the script follows
    // The heading and entries 11 to 13 make 4 rows, so the script is still shown in full after the
    // change of section.
    EXPECT_EQ(windows.scriptLines.size(), 4);
    model.SeeScriptButton_Click();
    EXPECT_FALSE(windows.scriptVisible);
}

// A log of an hour's lesson in real seconds: stamps are 1/10,000,000 of a day.
int StampAt(double seconds) { return int(std::lround(seconds * 1e7 / 86400.0)); }

// One puzzle at each of the given minutes after start, its steps a few seconds apart.
std::vector<Line> Lesson(const QString& start, const std::vector<double>& minutes)
{
    std::vector<Line> lines{{0, "Start: " + start}, {StampAt(2), "Class: 4a"}, {StampAt(4), "Students: Ann"}};
    for (double minute : minutes) {
        const double t = minute * 60;
        lines.push_back({StampAt(t), kSep});
        lines.push_back({StampAt(t + 1), "Solve"});
        lines.push_back({StampAt(t + 3), "Puzzle: 5b = 25"});
        lines.push_back({StampAt(t + 20), "Guess"});
        lines.push_back({StampAt(t + 31.5), "Entry: 5"});
        lines.push_back({StampAt(t + 40), "Continue"});
    }
    return lines;
}

// Each puzzle's "Puzzle: " entry and the second of the lesson it was logged at.
std::vector<std::pair<int, double>> PuzzleEntries(const std::vector<Line>& lines)
{
    std::vector<std::pair<int, double>> found;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].text.startsWith(QLatin1String("Puzzle: "))) {
            found.emplace_back(int(i) + 1, lines[i].stamp * 86400.0 / 1e7);
        }
    }
    return found;
}

// An hour of play beside a recording whose clock runs as the class did (a fake player's
// clock: position = the sync point + seconds played), the log's start synced at 0:12.0:
// every puzzle is replayed where the recording shows it, at the calibration's default too.
TEST_F(ReplayTest, BesideARecordingAnHourOfPlayKeepsToTheLogsOwnTime)
{
    std::vector<Line> lines = Lesson(QStringLiteral("01/02/2026, 09:00:00"), {1, 10, 30, 59});
    lines.push_back({StampAt(3599), kSep});
    lines.push_back({StampAt(3600), "Quit"});
    Open(lines);
    ASSERT_FLOAT_EQ(model.LogTimeFactor, 0.83f);
    model.FollowLogTime(true);
    EXPECT_NEAR(model.ClockTime, 0, 1e-4) << "the counters start at zero on the first step";
    // Clock 0 is "Solve" of the first puzzle, logged 61 s after the start, which the
    // recording shows at 12 + 61 s.
    RecordingSync sync;
    sync.SyncHere(12 + 61, model.ClockTime);

    const double speed = 1;
    model.RPlayButton_Click();
    const double playedFrom = clock.SecondsSinceMidnight();
    const double positionAtPlay = sync.PositionAt(model.ClockTime);
    double worst = 0;
    auto puzzles = PuzzleEntries(lines);
    size_t next = 0;
    while (model.Playing() && next < puzzles.size()) {
        clock.AdvanceSeconds(0.05);
        model.PlayTimer_Timer();
        // The entry was executed on this tick: the recording stands where the class did it.
        if (model.NextEntry() > puzzles[next].first) {
            const double position = positionAtPlay + speed * (clock.SecondsSinceMidnight() - playedFrom);
            worst = std::max(worst, std::abs(position - (12 + puzzles[next].second)));
            EXPECT_NEAR(position, 12 + puzzles[next].second, 0.1) << "puzzle at " << puzzles[next].second;
            ++next;
        }
    }
    EXPECT_EQ(next, puzzles.size());
    EXPECT_LT(worst, 0.1);
    // The window's seconds of a section are the report's.
    model.PuzzleScroll_Change(3);
    const int span = lines[2 * 6 + 3 + 6].stamp - lines[2 * 6 + 3 + 1].stamp;  // "Solve" to the next separator
    EXPECT_EQ(model.PuzzleTimeText, QString::number(SectionSeconds(span)) + QStringLiteral("s"));

    // Without a recording the calibration drives the clock again, as for a tape.
    model.FollowLogTime(false);
    model.PuzzleScroll_Change(2);
    EXPECT_NEAR(model.ClockOf(model.EntryShown()), 0.83 * (lines[10].stamp - lines[4].stamp) / 100.0, 1e-3);
}

// Two sessions in one log, the second begun 25 minutes after the first, its stamps from 0
// again: synced once in the first, every section of the second is placed by the two starts.
TEST_F(ReplayTest, TheSecondSessionsSectionsFallWhereTheRecordingShowsThem)
{
    std::vector<Line> lines = Lesson(QStringLiteral("01/02/2026, 09:00:00"), {1, 10});
    const std::vector<Line> second = Lesson(QStringLiteral("01/02/2026, 09:25:00"), {5, 34});
    lines.insert(lines.end(), second.begin(), second.end());
    lines.push_back({StampAt(3000), kSep});
    lines.push_back({StampAt(3001), "Quit"});
    Open(lines);
    model.FollowLogTime(true);
    ASSERT_EQ(model.SessionCount(), 2);
    ASSERT_EQ(model.SessionStarts(), (std::vector<double>{0, 1500}));
    RecordingSync sync;
    sync.SetSessionStarts(model.SessionStarts());
    sync.SyncHere(12 + 61, model.ClockTime, 1);

    const auto puzzles = PuzzleEntries(lines);
    ASSERT_EQ(puzzles.size(), 4U);
    for (size_t p = 0; p < puzzles.size(); ++p) {
        const auto [entry, second] = puzzles[p];
        const double inClass = second + (p >= 2 ? 1500 : 0);
        model.GoToEntry(entry);
        ASSERT_EQ(model.EntryShown(), entry);
        const int session = model.SessionOf(model.PuzzleNum());
        EXPECT_EQ(session, p >= 2 ? 2 : 1);
        EXPECT_NEAR(sync.PositionAt(model.ClockTime, session), 12 + inClass, 0.1) << "puzzle " << p + 1;
        // And back: the recording's moment finds the entry in its own session.
        EXPECT_EQ(model.EntryDueAt(sync.ClockAt(12 + inClass + 0.5, session), session), entry);
    }
    // A moment between two puzzles of the second session stays with the one before it.
    const int lastOfThird = puzzles[3].first - 3;  // "Continue" before the fourth's separator
    EXPECT_EQ(model.EntryDueAt(sync.ClockAt(12 + 1500 + 20 * 60, 2), 2), lastOfThird);
    EXPECT_EQ(model.EntryDueAt(0, 3), -1) << "no third session";
}

}  // namespace
}  // namespace tarvelon
