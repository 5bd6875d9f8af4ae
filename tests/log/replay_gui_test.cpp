// The replay window on the real main window: opening a log at start, the controls it shows,
// stepping through the real screens, the script window, Quit; screenshots for people.
#include "app/ui/mainmenuwindow.h"
#include "contrast.h"
#include "app/ui/mainwindow.h"
#include "guisession.h"
#include "log/logclock.h"
#include "log/ui/replaywindow.h"
#include "app/ui/replaywindows.h"
#include "platform/random.h"
#include "screens/ui/balancepicture.h"
#include "session/puzzlescreen.h"
#include "widgetstates.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QCheckBox>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <functional>
#include <map>

namespace tarvelon {
namespace {

// A balance puzzle, an algebra puzzle with a wrong guess, a give-up, and the end.
const char* kLog =
    "0,\"Start: 15/12/2026, 09:00:00\"\r\n"
    "100,\"Class: 4a\"\r\n"
    "200,\"Students: Ann and Bo\"\r\n"
    "300,\"=====================\"\r\n"
    "400,\"Level: 3\"\r\n"
    "500,\"Solve\"\r\n"
    "600,\"Puzzle: 3b + 12 = 27\"\r\n"
    "1500,\"Take off weights\"\r\n"
    "2000,\"Entry: 12\"\r\n"
    "2500,\"Guess\"\r\n"
    "3000,\"Entry: 5\"\r\n"
    "3500,\"Continue\"\r\n"
    "3600,\"=====================\"\r\n"
    "3650,\"Level 9\"\r\n"
    "3700,\"Solve\"\r\n"
    "3800,\"Puzzle: 3x + 5 = 2x + 9\"\r\n"
    "3850,\"Level: 9\"\r\n"
    "4500,\"Guess\"\r\n"
    "5000,\"Entry: 3\"\r\n"
    "5500,\"Guess\"\r\n"
    "6000,\"Entry: 4\"\r\n"
    "6500,\"Continue\"\r\n"
    "6600,\"=====================\"\r\n"
    "6700,\"Solve\"\r\n"
    "6800,\"Puzzle: 2x + 1 = 7\"\r\n"
    "7500,\"Give up\"\r\n"
    "7600,\"Level 8\"\r\n"
    "7700,\"=====================\"\r\n"
    "7800,\"Level: 8\"\r\n"
    "7900,\"Quit\"\r\n"
    "8000,\"\"\r\n";

// Each test gets a fresh folder holding its own copy of kLog, a session in replay mode and a real
// MainWindow. Files chosen and texts typed in dialogs come from answers queued in dialogs, and
// time comes from a clock that the test moves by hand.
class ReplayWindowTest : public ::testing::Test {
protected:
    ReplayWindowTest() : followed(clock), session(followed, random, dialogs)
    {
        // The mode and the program directory are set before MainWindow is built from the session,
        // so they already hold when its constructor runs.
        session.Mode = OperatingMode::ReplayMode;
        session.ProgramDirectory = dir.path() + QLatin1Char('/');
        logPath = dir.filePath(QStringLiteral("log.txt"));
        QFile file(logPath);
        // Opened without QIODevice::Text, so the \r\n endings in kLog reach the file as they stand
        // on every platform.
        file.open(QIODevice::WriteOnly);
        file.write(kLog);
        file.close();
        window = std::make_unique<MainWindow>(session);
        window->resize(1920, 1080);  // maximised on a common screen
    }

    // Gives null when the named control is not a push button. The callers use the result at once,
    // so the name must be that of a button.
    QPushButton* Button(Replay* replay, const char* name)
    {
        return qobject_cast<QPushButton*>(replay->Control(QString::fromLatin1(name)));
    }
    // Reads labels and line edits alike, so a test need not know which of the two shows a value.
    // Any other kind of control gives an empty string.
    QString Text(Replay* replay, const char* name)
    {
        QWidget* control = replay->Control(QString::fromLatin1(name));
        if (auto* label = qobject_cast<QLabel*>(control)) {
            return label->text();
        }
        if (auto* edit = qobject_cast<QLineEdit*>(control)) {
            return edit->text();
        }
        return {};
    }
    void Save(QWidget* widget, const char* name)
    {
        testing::SaveScreenshot(widget, QString::fromLatin1(name));
    }

    // The order of these members matters. They are built from top to bottom, so clock exists
    // before followed wraps it and session exists before window uses it. They are destroyed in
    // reverse: the window goes first, and the folder with the log goes last.
    QTemporaryDir dir;
    QString logPath;
    ManualClock clock;
    // The session reads the time through this clock. While an entry is executed it gives the log's
    // time, and afterwards it gives that of the manual clock again.
    LogFollowingClock followed;
    // The fixed seed makes whatever is drawn from it the same in each run.
    SeededRandom random{1};
    testing::FakeDialogs dialogs;
    Session session;
    std::unique_ptr<MainWindow> window;
};

TEST_F(ReplayWindowTest, StartsEmptyAndOpensALogThroughTheOpenButton)
{
    // An empty path opens the window without a log: the play, step and find buttons are off and
    // the section number is 0.
    Replay* replay = OpenReplay(*window, QString());
    EXPECT_EQ(replay->windowTitle(), "Replay Menu");
    // At 15 twips to the pixel, 6405 / 15 = 427 and 1185 / 15 = 79.
    EXPECT_EQ(replay->size(), QSize(427, 79));  // 6405 x 1185 twips
    EXPECT_FALSE(Button(replay, "RPlayButton")->isEnabled());
    EXPECT_FALSE(Button(replay, "RStepButton")->isEnabled());
    EXPECT_FALSE(Button(replay, "FindButton")->isEnabled());
    EXPECT_EQ(Text(replay, "PuzzleNum"), "0");
    EXPECT_EQ(Text(replay, "PuzzleItem"), "");
    EXPECT_FALSE(replay->PlayTimer()->isActive());
    EXPECT_EQ(replay->PlayTimer()->interval(), 10);

    // The answer has to be queued before the click, because the file dialog is asked for while the
    // click is being handled.
    dialogs.openFileAnswers.push_back(logPath);
    QTest::mouseClick(Button(replay, "OpenLogFileButton"), Qt::LeftButton);
    EXPECT_EQ(dialogs.lastFilter, "(Textfiles)|*.txt");
    EXPECT_EQ(replay->windowTitle(), "Replay: 15/12/2026, 09:00:00, Ann and Bo");
    EXPECT_EQ(Text(replay, "PuzzleNum"), "1");
    EXPECT_EQ(Text(replay, "PuzzleItem"), "3b + 12 = 27");
    EXPECT_EQ(Text(replay, "ClockValue"), "0:00:00");
    EXPECT_EQ(Text(replay, "TapeValue"), "000");
    EXPECT_EQ(Text(replay, "LevelLabel"), "Level 3");
    // The time left runs from the first entry (stamp 400) to the separator that ends the section
    // (3600), scaled by the default factor: 0.83 x (3600 - 400) / 100 = 26.56, shown rounded.
    EXPECT_EQ(Text(replay, "PuzzleTime"), "27s");
    EXPECT_TRUE(Button(replay, "RPlayButton")->isEnabled());
    EXPECT_TRUE(Button(replay, "StopButton")->isEnabled());
}

TEST_F(ReplayWindowTest, StepsThroughTheRealScreensWithTheScriptBeside)
{
    Replay* replay = OpenReplay(*window, logPath);
    // Every line of kLog counts, the heading lines, the separators and the empty last one
    // included. Entries are numbered from 1, so the first separator is entry 4 and the replay
    // starts out standing at entry 5, "Level: 3".
    ASSERT_EQ(replay->Model().EntryCount(), 31);
    QPushButton* step = Button(replay, "RStepButton");
    QTest::mouseClick(step, Qt::LeftButton);  // "Level: 3"
    QTest::mouseClick(step, Qt::LeftButton);  // "Solve"
    QTest::mouseClick(step, Qt::LeftButton);  // "Puzzle: "
    ASSERT_NE(session.CurrentPuzzleScreen(), nullptr);
    EXPECT_EQ(session.CurrentPuzzleScreen()->Name(), "BalancePicture");
    QTest::mouseClick(step, Qt::LeftButton);  // "Take off weights"
    EXPECT_TRUE(session.CurrentPuzzleScreen()->EntryControlsVisible());
    QTest::mouseClick(step, Qt::LeftButton);  // "Entry: 12"
    EXPECT_EQ(session.Weights[1], 0);

    QTest::mouseClick(Button(replay, "SeeScriptButton"), Qt::LeftButton);
    QListWidget* list = replay->Script().ScriptList();
    EXPECT_TRUE(replay->Model().ScriptShown);
    // The simplified script joins a command with the entry that answers it. The five rows are the
    // heading, the puzzle, "Take off weights: 12", "Guess: 5" and "Continue".
    ASSERT_EQ(list->count(), 5);
    EXPECT_TRUE(list->item(2)->text().endsWith(QLatin1String("     Take off weights: 12")));
    EXPECT_EQ(list->currentRow(), 3);  // standing at "Guess"
    QTest::mouseClick(step, Qt::LeftButton);  // "Guess"
    EXPECT_EQ(list->currentRow(), 3);  // "Entry: 5" is shown on the same line
    QTest::mouseClick(step, Qt::LeftButton);  // "Entry: 5", right
    EXPECT_EQ(session.Score, 210);
    EXPECT_TRUE(session.PuzzleSolved);
    EXPECT_EQ(list->currentRow(), 4);
    Save(window.get(), "replay_script.png");

    replay->Script().SimplifyCheck()->click();
    EXPECT_FALSE(replay->Model().Simplified);
    // In full, each entry has its own row: entries 5 to 12 make eight, and the heading is the
    // ninth. Section 2 holds entries 14 to 22, which is why it gives ten rows below.
    EXPECT_EQ(list->count(), 9);
    QTest::mouseClick(step, Qt::LeftButton);  // "Continue", on to section 2
    EXPECT_EQ(Text(replay, "PuzzleNum"), "2");
    EXPECT_EQ(list->count(), 10);  // the script follows the section, still in full
    EXPECT_EQ(Text(replay, "PuzzleItem"), "3x + 5 = 2x + 9");
    EXPECT_EQ(Text(replay, "LevelLabel"), "Level 9");
    // The six steps are "Level 9", "Solve", "Puzzle: ", "Level: 9", "Guess" and "Entry: 3". They
    // take the score from 210 to 209.
    for (int i = 0; i < 6; ++i) {  // up to the wrong guess
        QTest::mouseClick(step, Qt::LeftButton);
    }
    EXPECT_EQ(session.CurrentPuzzleScreen()->Name(), "AlgebraPicture");
    EXPECT_EQ(session.Score, 209);
    Save(replay->parentWidget(), "replay_window.png");

    // The script's close box hides it; the button brings it back.
    auto* scriptWindow = qobject_cast<QMdiSubWindow*>(replay->Script().parentWidget());
    ASSERT_NE(scriptWindow, nullptr);
    scriptWindow->close();
    // The test goes on using scriptWindow after close(), so closing must hide the subwindow and
    // not delete it.
    EXPECT_FALSE(replay->Model().ScriptShown);
    QTest::mouseClick(Button(replay, "SeeScriptButton"), Qt::LeftButton);
    EXPECT_TRUE(scriptWindow->isVisible());

    QTest::mouseClick(Button(replay, "QuitButton"), Qt::LeftButton);
    // A widget given to deleteLater stays a child of its parent until its DeferredDelete event is
    // delivered. Delivering it here lets the search below find that the replay window is really
    // gone.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window->Area()->findChildren<Replay*>().isEmpty());
    EXPECT_EQ(session.CurrentPuzzleScreen(), nullptr);
    ASSERT_NE(window->MainMenuForm(), nullptr);
    EXPECT_FALSE(window->MainMenuForm()->isHidden());
}

// On a 1024 x 768 screen the replayed screen comes in front of the script, and neither the
// replay window nor the script covers one of its controls.
TEST_F(ReplayWindowTest, OnASmallScreenTheReplayedScreenStaysInSightAndInFront)
{
    window->resize(1024, 768);
    // The checks below rest on isVisible(), which is false for any child while its top-level
    // window is hidden.
    window->show();
    QApplication::processEvents();
    Replay* replay = OpenReplay(*window, logPath);
    QPushButton* step = Button(replay, "RStepButton");
    QTest::mouseClick(Button(replay, "SeeScriptButton"), Qt::LeftButton);
    for (int i = 0; i < 4; ++i) {  // up to "Take off weights", whose entry panel is open
        QTest::mouseClick(step, Qt::LeftButton);
    }
    auto* balance = window->Area()->findChild<BalancePicture*>();
    ASSERT_NE(balance, nullptr);
    // The loop below passes over hidden controls. Without this check it could succeed with the
    // entry panel closed, having tested none of the panel's controls.
    ASSERT_TRUE(balance->Control(QStringLiteral("EntryControls"))->isVisible());
    auto* screenWindow = qobject_cast<QMdiSubWindow*>(balance->parentWidget());
    auto* scriptWindow = qobject_cast<QMdiSubWindow*>(replay->Script().parentWidget());
    auto* replayWindow = qobject_cast<QMdiSubWindow*>(replay->parentWidget());
    ASSERT_TRUE(screenWindow && scriptWindow && replayWindow);
    ASSERT_TRUE(scriptWindow->isVisible());
    // StackingOrder lists the subwindows from the bottom one to the top one, so a larger index
    // means further in front.
    const QList<QMdiSubWindow*> stacking = window->Area()->subWindowList(QMdiArea::StackingOrder);
    EXPECT_GT(stacking.indexOf(screenWindow), stacking.indexOf(scriptWindow));
    for (QWidget* control : balance->findChildren<QWidget*>()) {
        // findChildren also returns plain containers, whose rectangles may reach under another
        // window without hiding anything the learner reads or presses. Labels, buttons and line
        // edits are what must stay in sight.
        const bool isControl = qobject_cast<QLabel*>(control) != nullptr
                               || qobject_cast<QPushButton*>(control) != nullptr
                               || qobject_cast<QLineEdit*>(control) != nullptr;
        if (!control->isVisible() || !isControl) {
            continue;
        }
        // Subwindow geometry is given in the coordinates of the area's viewport, so the control's
        // corner is mapped there before the rectangles are compared.
        const QRect place(control->mapTo(window->Area()->viewport(), QPoint(0, 0)), control->size());
        EXPECT_FALSE(place.intersects(replayWindow->geometry())) << control->objectName().toStdString();
        EXPECT_FALSE(place.intersects(scriptWindow->geometry())) << control->objectName().toStdString();
    }
    EXPECT_FALSE(replayWindow->geometry().intersects(scriptWindow->geometry()));
    Save(window.get(), "replay_small_screen.png");
}

TEST_F(ReplayWindowTest, TheCountersAndButtonsCanBeReadAndReached)
{
    window->show();
    window->activateWindow();
    // Shortcuts are matched for the active window, so the key presses below would do nothing if
    // the window had not become active yet.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    Replay* replay = OpenReplay(*window, QString());
    for (const char* name : {"PuzzleNum", "PuzzleTime", "ClockValue", "TapeValue"}) {
        const QPalette palette = replay->Control(QString::fromLatin1(name))->palette();
        EXPECT_GE(testing::ContrastRatio(palette.color(QPalette::WindowText), palette.color(QPalette::Window)), 4.5)
            << name;
    }
    // Goes through whatever buttons the window has, so a button added later without an accessible
    // name or a tooltip fails here.
    for (QPushButton* button : replay->findChildren<QPushButton*>()) {
        EXPECT_FALSE(button->accessibleName().isEmpty()) << button->objectName().toStdString();
        EXPECT_FALSE(button->toolTip().isEmpty()) << button->objectName().toStdString();
    }
    EXPECT_TRUE(Button(replay, "RPlayButton")->toolTip().contains(QLatin1String("F5")));

    // The keys work from anywhere in the main window, a replayed screen's controls included.
    dialogs.openFileAnswers.push_back(logPath);
    QTest::keyClick(window.get(), Qt::Key_O, Qt::ControlModifier);
    ASSERT_EQ(replay->Model().EntryCount(), 31);
    for (int i = 0; i < 3; ++i) {  // "Level: 3", "Solve", "Puzzle: "
        QTest::keyClick(window.get(), Qt::Key_F6);
    }
    EXPECT_NE(session.CurrentPuzzleScreen(), nullptr);
    // F8 asks for three values one after the other. All three answers are queued first, and the
    // count afterwards shows that each question was put.
    dialogs.inputAnswers = {QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")};
    QTest::keyClick(window.get(), Qt::Key_F8);
    EXPECT_EQ(dialogs.Count("input"), 3);
}

TEST_F(ReplayWindowTest, PlayRunsOnTheTimerAndTheScrollBarChoosesTheSection)
{
    Replay* replay = OpenReplay(*window, logPath);
    QScrollBar* scroll = qobject_cast<QScrollBar*>(replay->Control(QStringLiteral("PuzzleScroll")));
    ASSERT_NE(scroll, nullptr);
    // The bar holds the section number negated, so one step down in value goes one section on:
    // from -1 to -2, which is section 2.
    scroll->triggerAction(QAbstractSlider::SliderSingleStepSub);  // the up arrow
    EXPECT_EQ(Text(replay, "PuzzleNum"), "2");
    EXPECT_EQ(Text(replay, "LevelLabel"), "Level 9");

    QTest::mouseClick(Button(replay, "RPlayButton"), Qt::LeftButton);
    EXPECT_TRUE(replay->PlayTimer()->isActive());
    EXPECT_EQ(Button(replay, "RPlayButton")->text(), "||");
    // Two kinds of time are at work. qWait lets the real 10 ms timer fire, while AdvanceSeconds
    // decides how much time the replay sees as having passed.
    for (int i = 0; i < 5; ++i) {
        clock.AdvanceSeconds(1);
        QTest::qWait(15);
    }
    // Section 2 starts at entry 14, stamp 3650. Entry 17, stamp 3850, is due 0.83 x 200 / 100 =
    // 1.66 s later, well within the five seconds. "Guess", stamp 4500, is due after 7.06 s and
    // still waits.
    EXPECT_GE(replay->Model().NextEntry(), 17);
    QTest::mouseClick(Button(replay, "RPlayButton"), Qt::LeftButton);
    EXPECT_FALSE(replay->PlayTimer()->isActive());
    EXPECT_NE(Button(replay, "RPlayButton")->text(), "||");
}

// Going to a section by the scroll bar, from before it or from after it, or by the search,
// leaves the windows, the score and the level as stepping there from the first entry does.
TEST_F(ReplayWindowTest, GoingToASectionLeavesWhatSteppingThereLeaves)
{
    Replay* replay = OpenReplay(*window, logPath);
    ReplayModel& model = replay->Model();
    const int sections = model.Sections().SectionCount;
    ASSERT_EQ(sections, 4);
    QScrollBar* scroll = qobject_cast<QScrollBar*>(replay->Control(QStringLiteral("PuzzleScroll")));
    ASSERT_NE(scroll, nullptr);
    struct Seen {
        QStringList windows;
        int score;
        int level;
    };
    auto seen = [&] {
        // Pending events are handled first, then the deletions, which processEvents does not
        // deliver here by itself. Otherwise the snapshot could still list screens that are already
        // closed.
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return Seen{testing::WidgetStates(window.get()), session.Score, session.Level};
    };
    // Indexed by section number from 1, so slot 0 stays unused.
    std::vector<Seen> stepped(std::size_t(sections) + 1);
    model.ResetReplay();
    stepped[1] = seen();
    for (int s = 2; s <= sections; ++s) {
        // The number of steps differs by section: eight for entries 5 to 12, and the eighth,
        // "Continue", carries the replay past the separator to entry 14.
        while (model.PuzzleNum() < s) {
            QTest::mouseClick(Button(replay, "RStepButton"), Qt::LeftButton);
        }
        stepped[std::size_t(s)] = seen();
    }
    EXPECT_EQ(stepped[3].score, 810);  // two puzzles solved before the give-up's section
    auto expectSame = [&](int s, const char* how) {
        const Seen jumped = seen();
        EXPECT_EQ(model.PuzzleNum(), s) << how;
        EXPECT_EQ(jumped.score, stepped[std::size_t(s)].score) << how << " to section " << s;
        EXPECT_EQ(jumped.level, stepped[std::size_t(s)].level) << how << " to section " << s;
        EXPECT_EQ(testing::StateDifferences(stepped[std::size_t(s)].windows, jumped.windows),
                  QStringList())
            << how << " to section " << s;
    };
    // A click on the scroll bar brings the replay window in front before it moves.
    auto jump = [&](int s) {
        window->Area()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(replay->parentWidget()));
        scroll->setValue(-s);  // the top end is the last section
    };
    for (int s = 1; s <= sections; ++s) {
        model.ResetReplay();
        jump(s);
        expectSame(s, "the list, from the first section");
        // From the middle of another section, later or earlier.
        jump(s < sections ? sections : 2);
        QTest::mouseClick(Button(replay, "RStepButton"), Qt::LeftButton);
        jump(s);
        expectSame(s, "the list, from the middle of another section");
    }
    model.ResetReplay();
    // Section 2 holds "2x + 9" but not "2x + 1", so the first match after section 1 is the puzzle
    // of section 3.
    dialogs.inputAnswers = {QStringLiteral("2x + 1")};
    QTest::mouseClick(Button(replay, "FindButton"), Qt::LeftButton);
    expectSame(3, "the search");
    Save(window.get(), "replay_jumped.png");
}

// The recording's jump to an entry, from the replay's start, from a later section and from
// its own section's start, leaves the score and the level as stepping there from the first
// entry does, and the windows and the focus as stepping there from its section's start.
TEST_F(ReplayWindowTest, GoingToAnEntryLeavesWhatSteppingThereLeaves)
{
    Replay* replay = OpenReplay(*window, logPath);
    ReplayModel& model = replay->Model();
    const SectionIndex& sections = model.Sections();
    struct Seen {
        QStringList windows;
        int score;
        int level;
    };
    auto seen = [&] {
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return Seen{testing::WidgetStates(window.get()), session.Score, session.Level};
    };
    // Counts up while the next section's start lies before the entry. With the starts at the
    // separators 4, 13, 23 and 28, entry 14 gives section 2, because 13 < 14 but 23 is not.
    auto sectionOf = [&](int entry) {
        int s = 1;
        while (s < sections.SectionCount && sections.SectionStart[s + 1] < entry) {
            ++s;
        }
        return s;
    };
    // Maps an entry to the state in which the replay stands at it, with the entries before it
    // executed and the entry itself not yet.
    std::map<int, Seen> fromFirst;
    model.ResetReplay();
    // The last entry is the empty one, which is not executed, so the walk ends standing at "Quit",
    // entry 30, without carrying it out.
    const int last = model.EntryCount() - 1;
    for (;;) {
        fromFirst[model.EntryShown()] = seen();
        if (model.EntryShown() >= last) {
            break;
        }
        // The model is called directly, because a mouse click on the button could itself change
        // the active window and the focus that are being compared.
        model.RStepButton_Click();
    }
    // The walk should stop at 23 entries: 8, 9, 4 and 2 in the four sections. The bound keeps the
    // loop below from passing on a walk that ended early.
    ASSERT_GE(fromFirst.size(), 20U);
    for (const auto& [entry, then] : fromFirst) {
        // A jump must not depend on where it begins, so each entry is reached from three places.
        // The second lies after most entries and so makes the replay go back.
        const struct {
            const char* from;
            std::function<void()> before;
        } starts[] = {
            {"from the start", [&] { model.ResetReplay(); }},
            {"from the last section", [&] { model.PuzzleScroll_Change(sections.SectionCount); }},
            {"from its section's start", [&] { model.PuzzleScroll_Change(sectionOf(entry)); }},
        };
        for (const auto& start : starts) {
            // Run once before stepping and again before the jump, so that both ways set out from
            // the same place.
            start.before();
            model.PuzzleScroll_Change(sectionOf(entry));
            while (model.EntryShown() < entry) {
                model.RStepButton_Click();
            }
            const QStringList stepped = seen().windows;
            start.before();
            model.GoToEntry(entry);
            const Seen jumped = seen();
            ASSERT_EQ(model.EntryShown(), entry) << start.from;
            EXPECT_EQ(jumped.score, then.score) << "entry " << entry << ", " << start.from;
            EXPECT_EQ(jumped.level, then.level) << "entry " << entry << ", " << start.from;
            EXPECT_EQ(testing::StateDifferences(stepped, jumped.windows), QStringList())
                << "entry " << entry << ", " << start.from;
        }
    }
    // Into the algebra puzzle after its wrong guess, as the recording's slider takes it there.
    model.ResetReplay();
    // Entry 20 is the second "Guess", so the entries up to the wrong "Entry: 3" have been executed
    // and the right answer has not.
    model.GoToEntry(20);
    // Called for its side effect: it handles the pending events and deletions before the
    // screenshot is taken.
    seen();
    Save(window.get(), "replay_jumped_to_entry.png");
}

}  // namespace
}  // namespace tarvelon
