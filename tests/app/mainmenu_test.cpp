// The main menu's rules: log order, level selector, captions, buttons and Quit.
#include "app/mainmenumodel.h"
#include "session/session.h"
#include "session/sessionlog.h"
#include "sessiontest.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tarvelon;
using tarvelon::testing::FakeDialogs;

namespace {

// Checks the main menu's rules without a window on screen: MainMenuModel talks to a recorder that
// notes each window call in order. A test usually sets up the session, calls Load, then a click
// method or DisplayMainMenu, and compares the recorded calls, the captions and the log. The
// session is the shared state: the model takes level, score and file progress from it and writes
// changes back. Log entries may still be buffered or already be on disk, so the tests read both
// places.
class RecordedWindows final : public MainMenuWindows {
public:
    void LoadMainMenu() override { calls << QStringLiteral("load"); }
    void UnloadMainMenu() override { calls << QStringLiteral("unload"); }
    // Show and hide also keep the present state, so a test can ask whether the menu is visible
    // without replaying the calls.
    void ShowMainMenu() override { calls << QStringLiteral("show"); visible = true; }
    void HideMainMenu() override { calls << QStringLiteral("hide"); visible = false; }
    void OpenPuzzleScreen() override { calls << QStringLiteral("puzzle"); }
    void OpenEnterAnEquation() override { calls << QStringLiteral("enter"); }
    void OpenAbout() override { calls << QStringLiteral("about"); }
    // The path is part of the entry, so an empty path is recorded as "editor " with the trailing
    // blank.
    void OpenEquationFileEditor(const QString& path) override { calls << QStringLiteral("editor ") + path; }

    QStringList calls;
    bool visible = false;
};

class MainMenuTest : public ::testing::Test {
protected:
    MainMenuTest()
    {
        // The menu logs in research mode and writes nothing in standard mode, so the log tests
        // need this mode.
        session.Mode = OperatingMode::ResearchMode;
        session.SessionStartTime = clock.Now();
        // The log's path is made by plain joining of folder and file name, so the folder must end
        // in a slash.
        session.LogDirectory = dir.path() + QLatin1Char('/');
        // Ending the program only records the status, so a test goes on after Quit and can count
        // how often the end was asked for.
        session.EndProgram = [this](int status) { endStatus.push_back(status); };
    }

    // Written and buffered entries, without their stamps.
    QStringList Logged() const
    {
        // The file comes first because its entries are older than those still in the buffer;
        // joined this way they are in the order of logging.
        return tarvelon::testing::LogFileTexts(session.LogDirectory + session.LogFileName)
               + tarvelon::testing::LoggedTexts(session);
    }

    QTemporaryDir dir;
    ManualClock clock;
    ScriptedRandom random{{0.3, 0.6, 0.1, 0.8, 0.45}};
    FakeDialogs dialogs;
    Session session{clock, random, dialogs};
    RecordedWindows windows;
    // Built from the session and the windows, so both must be declared above it.
    MainMenuModel menu{session, windows};
    std::vector<int> endStatus;
};

const QString kSeparator = QStringLiteral("=====================");

TEST_F(MainMenuTest, FirstShowWritesTheSeparatorAndTheLevelButNoLevelChange)
{
    LogInput(session, QStringLiteral("Start: today"));
    menu.Load();
    // "Level: 1" with a colon is the menu's own entry; "Level 1" without one would come from the
    // selector. The selector already stands at 1, so it does not move and logs nothing.
    EXPECT_EQ(Logged(), (QStringList{QStringLiteral("Start: today"), kSeparator, QStringLiteral("Level: 1")}));
    EXPECT_EQ(session.Log.LogCount, 1);  // "Level: 1" waits for the next flush
    EXPECT_EQ(windows.calls, (QStringList{QStringLiteral("load"), QStringLiteral("show")}));
    EXPECT_EQ(menu.LevelDisplay, QStringLiteral("Level 1"));
    EXPECT_EQ(menu.ScoreDisplay, QStringLiteral("0"));
}

TEST_F(MainMenuTest, ARaisedLevelIsLoggedByTheSelectorThenSeparatorThenLevelEntry)
{
    // Loading at level 3 moves the selector from 1, which puts "Level 3" first in the log. Raising
    // the level to 4 then adds "Level 4", the separator and "Level: 4", in that order.
    session.Level = 3;
    menu.Load();
    session.Level = 4;
    session.Score = 35;
    menu.DisplayMainMenu();
    const QStringList log = Logged();
    const QStringList tail = log.mid(log.size() - 3);
    EXPECT_EQ(tail, (QStringList{QStringLiteral("Level 4"), kSeparator, QStringLiteral("Level: 4")}));
    EXPECT_EQ(log.first(), QStringLiteral("Level 3"));
    EXPECT_EQ(menu.LevelDisplay, QStringLiteral("Level 4"));
    EXPECT_EQ(menu.ScoreDisplay, QStringLiteral("35"));
    EXPECT_EQ(session.Score, 35);
}

TEST_F(MainMenuTest, ReturningAtLevelOneResetsTheScore)
{
    session.Level = 2;
    menu.Load();
    // Coming back at level 1 turns the score of -3 into 0, while the test above returns at level 4
    // and keeps its 35.
    session.Level = 1;   // given up at level 2
    session.Score = -3;
    menu.DisplayMainMenu();
    EXPECT_EQ(session.Score, 0);
    EXPECT_EQ(menu.ScoreDisplay, QStringLiteral("0"));
}

TEST_F(MainMenuTest, TheFreeLevelSelectorResetsTheScoreAtLevelOneAndKeepsItElsewhere)
{
    session.Mode = OperatingMode::FreeLevelMode;
    menu.Load();
    EXPECT_TRUE(menu.LevelScrollVisible);
    session.Score = 42;
    // Moving to level 5 keeps the score of 42; moving to level 1 clears it.
    menu.SetLevelScrollValue(5);
    EXPECT_EQ(session.Level, 5);
    EXPECT_EQ(session.Score, 42);
    EXPECT_EQ(menu.LevelDisplay, QStringLiteral("Level 5"));
    menu.SetLevelScrollValue(1);
    EXPECT_EQ(session.Level, 1);
    EXPECT_EQ(session.Score, 0);
    EXPECT_EQ(menu.ScoreDisplay, QStringLiteral("0"));
    // A value past the end is held at the top level: 30 gives 18.
    menu.SetLevelScrollValue(30);
    EXPECT_EQ(session.Level, 18);
}

TEST_F(MainMenuTest, TheSelectorIsVisibleOnlyInFreeLevelMode)
{
    // DisplayMode works the visibility out from the mode each time, so it needs no Load first.
    // Free level mode comes last, so the selector has to go from hidden to visible.
    for (auto mode : {OperatingMode::StandardMode, OperatingMode::ResearchMode,
                      OperatingMode::ReplayMode, OperatingMode::FreeLevelMode}) {
        session.Mode = mode;
        menu.DisplayMode();
        EXPECT_EQ(menu.LevelScrollVisible, mode == OperatingMode::FreeLevelMode);
    }
}

TEST_F(MainMenuTest, TwoPuzzlesAtOneLevelLogTheLevelOnce)
{
    menu.Load();
    menu.SolveAPuzzle_Click();
    menu.DisplayMainMenu();
    menu.SolveAPuzzle_Click();
    // The second puzzle ends the log with "Solve" and "Puzzle: ..." and no level entry, because
    // level 1 was the last level logged.
    const QStringList log = Logged();
    EXPECT_EQ(log.count(QStringLiteral("Level: 1")), 1);
    EXPECT_EQ(log.at(log.size() - 2), QStringLiteral("Solve"));
    EXPECT_TRUE(log.last().startsWith(QStringLiteral("Puzzle: ")));
    // The first two calls are the load and show of Load itself.
    EXPECT_EQ(windows.calls.mid(2), (QStringList{QStringLiteral("hide"), QStringLiteral("puzzle"),
                                                QStringLiteral("show"), QStringLiteral("hide"),
                                                QStringLiteral("puzzle")}));
    EXPECT_EQ(session.UnknownLetter, QStringLiteral("b"));
}

TEST_F(MainMenuTest, StartPuzzleLogsPuzzleAnswerAboveLevelTwelveAndANewLevel)
{
    menu.Load();
    // Set after Load and passed straight to StartPuzzle, so the given text is logged and no puzzle
    // is made. The last level logged is 1, so 14 gets an entry of its own.
    session.Level = 14;
    session.PuzzleText = QStringLiteral("Ann has twice as many, ...");
    session.PuzzleAnswer = 2.5f;
    menu.StartPuzzle();
    const QStringList log = Logged();
    EXPECT_EQ(log.mid(log.size() - 3),
              (QStringList{QStringLiteral("Puzzle: Ann has twice as many, ..."),
                           QStringLiteral("Answer: 2.5"), QStringLiteral("Level: 14")}));
    EXPECT_EQ(menu.LastLoggedLevel, 14);
    session.Level = 12;
    session.PuzzleText = QStringLiteral("-3b -7 = 4b");
    menu.StartPuzzle();
    // Only what was added since the earlier snapshot: level 12 gives no "Answer: " entry, but it
    // differs from 14 and so is logged.
    EXPECT_EQ(Logged().mid(log.size()),
              (QStringList{QStringLiteral("Puzzle: -3b -7 = 4b"), QStringLiteral("Level: 12")}));
}

TEST_F(MainMenuTest, SolveAtAWordProblemLevelMakesAWordProblem)
{
    session.Mode = OperatingMode::FreeLevelMode;
    menu.Load();
    menu.SetLevelScrollValue(15);
    // Emptied first, so the text checked below must come from the click.
    session.PuzzleText.clear();
    menu.SolveAPuzzle_Click();
    // Length tells a story from an equation: "-3b -7 = 4b" has 11 characters.
    EXPECT_GT(session.PuzzleText.size(), 20);
    EXPECT_EQ(windows.calls.last(), QStringLiteral("puzzle"));
}

TEST_F(MainMenuTest, TheFileProgressShowsOnThePuzzleButtonAndEndsWithABeep)
{
    menu.Load();
    session.FilePuzzleCount = 12;
    // The index counts the entries already taken, so 2 of 12 shows as "Puzzle 3 / 12". At 12 of 12
    // the file is used up: the count goes back to 0, the usual caption returns and the beep
    // sounds.
    session.FilePuzzleIndex = 2;
    menu.DisplayMainMenu();
    EXPECT_EQ(menu.SolveAPuzzleCaption, QStringLiteral("Puzzle 3 / 12"));
    EXPECT_EQ(dialogs.beeps, 0);
    session.FilePuzzleIndex = 12;
    menu.DisplayMainMenu();
    EXPECT_EQ(menu.SolveAPuzzleCaption, QStringLiteral("Solve a puzzle"));
    EXPECT_EQ(session.FilePuzzleCount, 0);
    EXPECT_EQ(dialogs.beeps, 1);
}

TEST_F(MainMenuTest, AFileOfEquationsIsPlayedInOrderSkippingUnusableEntries)
{
    const QString path = dir.filePath(QStringLiteral("class.txt"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The middle line is no equation. It still counts in "No. of puzzles: 3" and is only passed
    // over when its turn comes.
    file.write("2b = 10\r\nhello\r\n3b + 5 = 2b + 9\r\n");
    file.close();
    menu.Load();
    dialogs.openFileAnswers = {path};
    menu.GetAFileOfEquations_Click();
    EXPECT_EQ(dialogs.lastFilter, QStringLiteral("(Textfiles)|*.txt"));
    EXPECT_TRUE(dialogs.lastMustExist);
    QStringList log = Logged();
    EXPECT_EQ(log.mid(log.size() - 4),
              (QStringList{QStringLiteral("GetFile"), QStringLiteral("File: ") + path,
                           QStringLiteral("No. of puzzles: 3"), kSeparator}));
    EXPECT_EQ(menu.SolveAPuzzleCaption, QStringLiteral("Puzzle 1 / 3"));

    menu.SolveAPuzzle_Click();
    EXPECT_EQ(Logged().last(), QStringLiteral("Puzzle: 2b = 10"));
    menu.DisplayMainMenu();
    EXPECT_EQ(menu.SolveAPuzzleCaption, QStringLiteral("Puzzle 2 / 3"));
    menu.SolveAPuzzle_Click();
    log = Logged();
    // The level follows from the equation. 2b = 10 is level 1, which was already logged, so its
    // "Puzzle: " entry came last; 3b + 5 = 2b + 9 is level 3 and adds "Level: 3".
    EXPECT_EQ(log.mid(log.size() - 3), (QStringList{QStringLiteral("Solve"),
                                                   QStringLiteral("Puzzle: 3b + 5 = 2b + 9"),
                                                   QStringLiteral("Level: 3")}));
    EXPECT_EQ(dialogs.beeps, 0);
    // The last entry has been taken, but the end of the file is only noticed when the menu is
    // shown again.
    menu.DisplayMainMenu();
    EXPECT_EQ(dialogs.beeps, 1);
    EXPECT_EQ(menu.SolveAPuzzleCaption, QStringLiteral("Solve a puzzle"));

    // The one scripted answer was used by the first call, so this dialog returns nothing and "ESC"
    // is logged.
    menu.GetAFileOfEquations_Click();   // the dialog is cancelled
    log = Logged();
    EXPECT_EQ(log.mid(log.size() - 3),
              (QStringList{QStringLiteral("GetFile"), QStringLiteral("ESC"), kSeparator}));
}

// A program folder as the system knows an installed one: on Linux a bin folder with the desktop
// entry in ../share/applications, on Windows the folder the MSI records in the machine's
// registry (put back as it was afterwards).
struct InstalledProgram {
    explicit InstalledProgram(const QString& root) : bin(QDir(root).filePath(QStringLiteral("bin")) + QLatin1Char('/'))
    {
        QDir(root).mkpath(QStringLiteral("bin"));
#ifdef Q_OS_WIN
        QSettings machine(QStringLiteral("HKEY_LOCAL_MACHINE\\Software\\TARVELON"), QSettings::NativeFormat);
        // Read before it is overwritten, so that the destructor can put it back.
        previous = machine.value(QStringLiteral("InstallFolder"));
        machine.setValue(QStringLiteral("InstallFolder"), QDir::toNativeSeparators(bin));
        // Forces the write now; without it the status below could miss a refusal for lack of
        // rights.
        machine.sync();
        marked = machine.status() == QSettings::NoError;
#else
        QDir(root).mkpath(QStringLiteral("share/applications"));
        QFile entry(QDir(root).filePath(QStringLiteral("share/applications/org.tarvelon.Tarvelon.desktop")));
        // Opening for writing creates the entry as an empty file, so its presence is what marks
        // the installation, not its content.
        marked = entry.open(QIODevice::WriteOnly);
#endif
    }
    ~InstalledProgram()
    {
#ifdef Q_OS_WIN
        QSettings machine(QStringLiteral("HKEY_LOCAL_MACHINE\\Software\\TARVELON"), QSettings::NativeFormat);
        // An invalid value means there was no entry before, so it is removed rather than left
        // behind as an empty one. Elsewhere than on Windows nothing needs undoing, since the files
        // lie under the folder the caller passed in.
        if (previous.isValid()) {
            machine.setValue(QStringLiteral("InstallFolder"), previous);
        } else {
            machine.remove(QStringLiteral("InstallFolder"));
        }
#endif
    }
    // A copy would restore the registry a second time, and while the other object still relied on
    // its entry.
    InstalledProgram(const InstalledProgram&) = delete;
    InstalledProgram& operator=(const InstalledProgram&) = delete;

    QString bin;
    bool marked = false;
    QVariant previous;
};

// The file chooser never opens in an installation's bin folder: an installed program starts in
// the user's documents (or home); a copy in a folder of its own starts there; after a choice,
// the folder of the file chosen.
TEST_F(MainMenuTest, TheFileChooserStartsWhereTheUsersFilesAre)
{
    // Declared before the marker object, so the marker is undone before the folder is deleted.
    QTemporaryDir installation;
    const InstalledProgram installed(installation.path());
    ASSERT_TRUE(installed.marked);
    session.ProgramDirectory = installed.bin;
    menu.Load();
    menu.GetAFileOfEquations_Click();
    ASSERT_EQ(dialogs.shown.back().kind, QStringLiteral("openfile"));
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The machine running the test may have no documents folder; the home folder is then expected.
    EXPECT_EQ(dialogs.shown.back().text, QFileInfo(documents).isDir() ? documents : QDir::homePath());

    session.ProgramDirectory = dir.path() + QLatin1Char('/');
    menu.GetAFileOfEquations_Click();
    EXPECT_EQ(dialogs.shown.back().text, session.ProgramDirectory);

    QTemporaryDir elsewhere;
    QFile file(elsewhere.filePath(QStringLiteral("class.txt")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("2b = 10\r\n");
    file.close();
    dialogs.openFileAnswers = {file.fileName()};
    // The first call uses up the answer and remembers its folder. The second is cancelled, but
    // shows where the chooser opened.
    menu.GetAFileOfEquations_Click();
    menu.GetAFileOfEquations_Click();
    EXPECT_EQ(dialogs.shown.back().text, QFileInfo(elsewhere.path()).absoluteFilePath());
}

TEST_F(MainMenuTest, AboutHidesTheMenuAndItsClosingShowsItAgain)
{
    menu.Load();
    menu.About_Click();
    EXPECT_EQ(Logged().last(), QStringLiteral("About"));
    EXPECT_FALSE(windows.visible);
    EXPECT_EQ(windows.calls.last(), QStringLiteral("about"));
    menu.AboutClosed();
    EXPECT_TRUE(windows.visible);
    // Showing the menu again adds the separator but no level entry, as the level has not changed.
    EXPECT_EQ(Logged().mid(Logged().size() - 2), (QStringList{QStringLiteral("About"), kSeparator}));
}

TEST_F(MainMenuTest, EnterAnEquationLogsHidesAndOpensTheDialog)
{
    menu.Load();
    menu.EnterAnEquation_Click();
    EXPECT_EQ(Logged().last(), QStringLiteral("Enter an equation"));
    EXPECT_EQ(windows.calls.mid(windows.calls.size() - 2),
              (QStringList{QStringLiteral("hide"), QStringLiteral("enter")}));
}

TEST_F(MainMenuTest, QuitUnloadsLogsQuitAndAnEmptyEntryAndEnds)
{
    menu.Load();
    menu.Quit_Click();
    EXPECT_EQ(Logged().mid(Logged().size() - 2), (QStringList{QStringLiteral("Quit"), QString()}));
    // Quitting flushes the buffer, so both last entries are already in the file.
    EXPECT_EQ(session.Log.LogCount, 0);
    EXPECT_EQ(windows.calls.last(), QStringLiteral("unload"));
    EXPECT_FALSE(menu.Loaded());
    EXPECT_EQ(endStatus, std::vector<int>{0});
    menu.CloseByUser();  // the closing that follows does not log again
    EXPECT_EQ(endStatus.size(), 1u);
}

TEST_F(MainMenuTest, ClosingTheMenuAnotherWayLogsTheSameWithoutUnloading)
{
    menu.Load();
    // The window is already closing here, so the model logs and ends but must not ask for an
    // unload.
    menu.CloseByUser();
    EXPECT_EQ(Logged().mid(Logged().size() - 2), (QStringList{QStringLiteral("Quit"), QString()}));
    EXPECT_EQ(session.Log.LogCount, 0);
    EXPECT_NE(windows.calls.last(), QStringLiteral("unload"));
    EXPECT_EQ(endStatus, std::vector<int>{0});
}

TEST_F(MainMenuTest, UnloadingFromCodeLogsNothingAndAReloadLogsTheLevelAgain)
{
    session.Level = 6;
    menu.Load();
    const qsizetype before = Logged().size();
    menu.Unload();
    EXPECT_EQ(Logged().size(), before);
    EXPECT_TRUE(endStatus.empty());
    // Showing an unloaded menu loads it first. The reload forgets what was logged, so level 6 is
    // written again by both the selector and the menu.
    menu.DisplayMainMenu();
    EXPECT_TRUE(menu.Loaded());
    EXPECT_EQ(Logged().mid(before),
              (QStringList{QStringLiteral("Level 6"), kSeparator, QStringLiteral("Level: 6")}));
}

TEST_F(MainMenuTest, OutsideResearchModeNothingIsLogged)
{
    session.Mode = OperatingMode::StandardMode;
    menu.Load();
    menu.SolveAPuzzle_Click();
    menu.DisplayMainMenu();
    menu.Quit_Click();
    EXPECT_TRUE(Logged().isEmpty());
    EXPECT_EQ(endStatus, std::vector<int>{0});
}

}  // namespace

// Trying a file being made plays it from its first entry with nothing logged; when it is used
// up the score, the level and the log are as they were, and the next puzzle is logged again.
TEST_F(MainMenuTest, TryingAFilePlaysItWithoutALogAndPutsEverythingBack)
{
    menu.Load();
    session.Level = 5;
    session.Score = 420;
    menu.DisplayMainMenu();
    const QStringList before = Logged();
    windows.calls.clear();

    // The first entry is opened at once, without a click on Solve, and its level 1 replaces the
    // session's 5 for the time of the try.
    menu.TryFile("2b = 10\r\nmp,15,\"A story\",7\r\n");
    EXPECT_TRUE(menu.TryingFile());
    EXPECT_EQ(windows.calls.last(), QStringLiteral("puzzle"));
    EXPECT_EQ(session.PuzzleText, QStringLiteral("2b = 10"));
    EXPECT_EQ(session.Level, 1);
    session.Score = 500;  // played as a learner would
    // Index equal to count means used up; the next display of the menu then ends the try and
    // restores 420 and level 5.
    session.FilePuzzleIndex = 2;  // both taken
    menu.DisplayMainMenu();
    EXPECT_FALSE(menu.TryingFile());
    EXPECT_EQ(session.FilePuzzleCount, 0);
    EXPECT_EQ(session.Score, 420);
    EXPECT_EQ(session.Level, 5);
    EXPECT_EQ(menu.SolveAPuzzleCaption, QStringLiteral("Solve a puzzle"));
    // Nothing of the try is in the log; the menu shown after it is.
    const QStringList after = Logged();
    ASSERT_GE(after.size(), before.size());
    // The old entries must still be there unchanged, as the beginning of the new log.
    EXPECT_EQ(after.mid(0, before.size()), before);
    EXPECT_FALSE(after.mid(before.size()).contains(QStringLiteral("Solve")));
    EXPECT_FALSE(after.mid(before.size()).contains(QStringLiteral("Puzzle: 2b = 10")));
    EXPECT_TRUE(after.mid(before.size()).contains(kSeparator));
}

TEST_F(MainMenuTest, MakeAFileOfEquationsOpensTheEditorAndLogsNothing)
{
    menu.Load();
    const QStringList before = Logged();
    menu.MakeAFileOfEquations_Click();
    EXPECT_EQ(windows.calls.last(), QStringLiteral("editor "));
    EXPECT_EQ(Logged(), before);
}
