// The balance picture through its real widgets: a level 3 puzzle played with clicks and keys in
// research mode, closing by the close box, and screenshots of the screen at several levels.
#include "screens/ui/balancepicture.h"

#include "app/ui/mainmenuwindow.h"
#include "app/ui/mainwindow.h"
#include "guisession.h"
#include "session/sessionlog.h"
#include "puzzles/generator.h"
#include "screens/ui/entrypanelwidget.h"
#include "widgetstates.h"

#include <QFile>
#include <QTemporaryDir>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

using namespace tarvelon;
using namespace tarvelon::testing;

namespace {

// Drives the balance picture through its real widgets and checks the result in three places: the
// session's numbers, the log and the widgets themselves. The fixture shows a window with an MDI
// area; the openers put a puzzle into the shared session first and then let the picture build
// itself from that session. Tests find controls by object name, send them clicks and keys, or call
// the screen's model directly. A closed picture goes away when ProcessDeletes runs, so pointers to
// it must not be used after that. The last test compares what handlers redraw with a full redraw.
class BalancePictureGui : public SessionTest<SeededRandom> {
protected:
    BalancePictureGui() : SessionTest(SeededRandom(11))
    {
        // The main window takes ownership of the area here and deletes it with itself, so the
        // fixture needs no delete of its own.
        main.setCentralWidget(area);
        main.resize(1000, 700);
        // Qt reports a child as visible just while its ancestors are shown, and gives keyboard
        // focus to widgets of the active window. Without showing and activating the window, the
        // isVisible and hasFocus checks below would fail.
        main.show();
        main.activateWindow();
        (void)QTest::qWaitForWindowActive(&main);
    }

    // The arguments read as an equation, pan 1 before pan 2: barrels1 * b + weights1 = barrels2 *
    // b + weights2. The answer is passed on as given and not worked out here, so a test that
    // guesses must supply the matching b.
    BalancePicture* Open(int level, float barrels1, float weights1, float barrels2,
                         float weights2, float answer)
    {
        // The picture receives its puzzle through the session alone, so the puzzle must be in
        // place before the picture opens.
        SetPuzzle(session, level, barrels1, weights1, barrels2, weights2, answer);
        return BalancePicture::Open(session, area);
    }

    // A generated puzzle of the level that carries barrels and weights on both pans, so that
    // the picture shows every kind of thing.
    BalancePicture* OpenGenerated(int level)
    {
        // Seeding with the level gives each level the same run of puzzles every time, which keeps
        // the screenshots comparable between runs.
        SeededRandom seeded(level);
        GeneratedPuzzle puzzle;
        // Tries at most 200 puzzles and stops at the first that fits. If none does, the last one
        // made is used.
        for (int i = 0; i < 200; ++i) {
            puzzle = MakePuzzle(level, seeded);
            const PuzzleShape& p = puzzle.Shape;
            // Indexes 1 and 2 are the two pans, as in the session's own Barrels and Weights.
            if (p.Barrels[1] > 0 && p.Barrels[2] > 0 && p.Weights[1] > 0 && p.Weights[2] > 0) {
                break;
            }
        }
        return Open(level, puzzle.Shape.Barrels[1], puzzle.Shape.Weights[1],
                    puzzle.Shape.Barrels[2], puzzle.Shape.Weights[2], puzzle.Answer);
    }

    // Gives null both when no control has the name and when the control is not a push button. The
    // test of button names relies on that; the others dereference the result at once, so they must
    // ask for a button the picture has.
    QPushButton* Button(BalancePicture* picture, const char* name)
    {
        return qobject_cast<QPushButton*>(picture->Control(QString::fromLatin1(name)));
    }

    QLineEdit* Space(BalancePicture* picture)
    {
        return qobject_cast<QLineEdit*>(picture->Control(QStringLiteral("EntrySpace")));
    }

    // A screenshot that cannot be saved fails the test but lets it run on to its remaining checks.
    void Save(QWidget* window, const QString& name) { EXPECT_TRUE(SaveScreenshot(window, name)); }

    QMainWindow main;
    // Built before the constructor's body runs, which hands it to the main window.
    QMdiArea* area = new QMdiArea;
};

// Each step builds on the one before: 2b + 17 = 3b + 5 becomes 2b + 12 = 3b, then 12 = b, and then
// b is guessed. A changed entry early on shifts the numbers expected further down.
TEST_F(BalancePictureGui, PlaysALevel3PuzzleWithClicksAndKeys)
{
    session.Score = 250;
    BalancePicture* picture = Open(3, 2, 17, 3, 5, 12);   // 2b + 17 = 3b + 5
    auto* window = qobject_cast<QMdiSubWindow*>(picture->parentWidget());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle(), "Level 3 - Find the weight of a barrel");
    // The session holds the picture's model, not the widget, hence the comparison with Screen().
    EXPECT_EQ(session.CurrentPuzzleScreen(), &picture->Screen());
    EXPECT_EQ(picture->ElementCount(), 4 + 1 + 2 + 3);   // 10 5 1 1 | 5 | barrels 2 and 3
    EXPECT_TRUE(Button(picture, "TakeOffWeights")->isVisible());
    // The button exists at this level but is hidden, so it can be looked up and asked; at level 8
    // the screenshot test expects it visible.
    EXPECT_FALSE(Button(picture, "TakeAway")->isVisible());

    // Take off weights: type 5, Enter.
    QTest::mouseClick(Button(picture, "TakeOffWeights"), Qt::LeftButton);
    // Stops the test here if the panel did not open, since the keys that follow are meant for its
    // entry box.
    ASSERT_TRUE(picture->Control("EntryControls")->isVisible());
    auto* title = qobject_cast<QLabel*>(picture->Control("EntryTitle"));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text(), "Take off weights");
    QTest::keyClicks(Space(picture), "5");
    QTest::keyClick(Space(picture), Qt::Key_Return);
    EXPECT_FALSE(picture->Control("EntryControls")->isVisible());
    EXPECT_EQ(session.Weights[1], 12);
    EXPECT_EQ(session.Weights[2], 0);
    // Pan 2 is down to 0 kg, so no further weight can come off both pans. The focus therefore is
    // expected on the barrels button and not back on the one that was pressed.
    EXPECT_FALSE(Button(picture, "TakeOffWeights")->isEnabled());
    EXPECT_TRUE(Button(picture, "TakeOffBarrels")->hasFocus());
    EXPECT_EQ(picture->ElementCount(), 3 + 5);   // 10 1 1 | | barrels

    // Esc cancels a panel.
    QTest::mouseClick(Button(picture, "TakeOffBarrels"), Qt::LeftButton);
    QTest::keyClick(Space(picture), Qt::Key_Escape);
    EXPECT_FALSE(picture->Control("EntryControls")->isVisible());

    // Take off barrels: type 2, click OK.
    QTest::mouseClick(Button(picture, "TakeOffBarrels"), Qt::LeftButton);
    QTest::keyClicks(Space(picture), "2");
    QTest::mouseClick(Button(picture, "EntryOK"), Qt::LeftButton);
    EXPECT_EQ(session.Barrels[1], 0);
    EXPECT_EQ(session.Barrels[2], 1);
    EXPECT_TRUE(Button(picture, "Guess")->hasFocus());
    // Pan 1 held barrels 1 and 2, pan 2 barrels 3 to 5; the last placed went first.
    EXPECT_EQ(picture->ElementCount(), 3 + 1);
    // Barrels 5 and 4 left pan 2 in that order, so number 3 is the one that stays.
    EXPECT_NE(picture->Element(BalancePictureKind::BigBarrel, 3), nullptr);

    // A wrong guess, then a right one as a fraction.
    QTest::mouseClick(Button(picture, "Guess"), Qt::LeftButton);
    QTest::keyClicks(Space(picture), "10");
    QTest::keyClick(Space(picture), Qt::Key_Return);
    EXPECT_EQ(qobject_cast<QLabel*>(picture->Control("FeedbackBox"))->text(), "10 is not correct");
    // Two take-offs, one cancelled panel and one wrong guess have cost a single point in all.
    EXPECT_EQ(session.Score, 249);

    clock.AdvanceSeconds(26);   // t = 30: a bonus of 30 - 30 / 3
    QTest::mouseClick(Button(picture, "Guess"), Qt::LeftButton);
    // Checked before anything is typed: opening the panel for a new guess already clears the
    // message about the last one.
    EXPECT_EQ(qobject_cast<QLabel*>(picture->Control("FeedbackBox"))->text(), "");
    QTest::keyClicks(Space(picture), "24/2");
    QTest::keyClick(Space(picture), Qt::Key_Return);
    EXPECT_TRUE(session.PuzzleSolved);
    // The second guess costs a point too, 249 - 1 = 248, even though it is right. The 20 is the
    // time bonus, 30 - 10, which makes 273.
    EXPECT_EQ(session.Score, 248 + 5 + 20);
    EXPECT_TRUE(picture->Control("CorrectMsg")->isVisible());
    EXPECT_TRUE(picture->Control("CorrectPic")->isVisible());
    EXPECT_FALSE(Button(picture, "Guess")->isVisible());
    EXPECT_FALSE(Button(picture, "GiveUp")->isVisible());
    EXPECT_FALSE(Button(picture, "TakeOffBarrels")->isVisible());
    EXPECT_TRUE(Button(picture, "Continue")->hasFocus());
    Save(window, QStringLiteral("balance_solved.png"));

    // Turns null by itself when the window is destroyed, so it can still be asked after the
    // deletion, when the plain pointers dangle.
    QPointer<QMdiSubWindow> closing(window);
    QTest::mouseClick(Button(picture, "Continue"), Qt::LeftButton);
    ProcessDeletes();
    EXPECT_TRUE(closing.isNull());
    EXPECT_EQ(shell.menus, 1);
    EXPECT_EQ(session.CurrentPuzzleScreen(), nullptr);
    EXPECT_EQ(session.Score, 273);
    EXPECT_EQ(session.Level, 3);
    // Entries are logged as typed, "24/2" and not 12, and a cancelled panel leaves "ESC" in place
    // of an entry.
    EXPECT_EQ(Logged(), (QStringList{"Take off weights", "Entry: 5", "Take off barrels", "ESC",
                                     "Take off barrels", "Entry: 2", "Guess", "Entry: 10", "Guess",
                                     "Entry: 24/2", "Continue"}));
}

// Every button of the balance and of its entry panel is a push button of the action's name,
// which is how the focus and the tests find it.
TEST_F(BalancePictureGui, EveryButtonOfTheScreenIsFoundByItsName)
{
    BalancePicture* picture = Open(8, 2, 17, 3, 5, 12);
    for (const PuzzleActionInfo& info : PuzzleActions) {
        const QString name = info.objectName;
        QPushButton* button = Button(picture, info.objectName.data());
        // The check goes both ways: actions of this screen or its entry panel must have a button,
        // and the remaining actions must have none.
        if (OnScreen(info, ActionPlace::Balance) || info.place == ActionPlace::EntryPanel) {
            ASSERT_NE(button, nullptr) << name.toStdString();
            EXPECT_EQ(button->objectName(), name);
        } else {
            EXPECT_EQ(button, nullptr) << name.toStdString();
        }
    }
}

TEST_F(BalancePictureGui, TheCloseBoxGivesUp)
{
    session.Score = 420;
    BalancePicture* picture = Open(5, 3, 1, 1, 9, 4);
    QPointer<QMdiSubWindow> window(qobject_cast<QMdiSubWindow*>(picture->parentWidget()));
    window->close();
    ProcessDeletes();
    EXPECT_TRUE(window.isNull());
    // Closing the window has to count as giving up and not as a free way out: one level down, 30
    // points off, and the same log entry.
    EXPECT_EQ(session.Level, 4);
    EXPECT_EQ(session.Score, 390);
    EXPECT_EQ(shell.menus, 1);
    EXPECT_EQ(Logged(), QStringList{"Give Up"});
}

TEST_F(BalancePictureGui, PressingTheSameButtonAgainSubmits)
{
    BalancePicture* picture = Open(2, 3, 4, 1, 14, 5);
    QTest::mouseClick(Button(picture, "TakeOffWeights"), Qt::LeftButton);
    QTest::keyClicks(Space(picture), "4");
    QTest::mouseClick(Button(picture, "TakeOffWeights"), Qt::LeftButton);
    EXPECT_EQ(session.Weights[2], 10);
    // The second press is logged as a press first, and the entry it submits follows.
    EXPECT_EQ(Logged(), (QStringList{"Take off weights", "Take off weights", "Entry: 4"}));
    picture->Screen().Close();
    ProcessDeletes();
}

TEST_F(BalancePictureGui, SolveAPuzzleOpensTheBalancePictureUpToLevel8)
{
    QTemporaryDir logs;
    // The file's path is made by plain joining of folder and name, as further down in this test,
    // so the folder must end in a separator.
    session.LogDirectory = logs.path() + QLatin1Char('/');
    MainWindow window(session);
    window.Menu().Load();
    session.Level = 8;
    window.Menu().SolveAPuzzle_Click();
    ASSERT_NE(session.CurrentPuzzleScreen(), nullptr);
    EXPECT_EQ(session.CurrentPuzzleScreen()->Name(), "BalancePicture");
    EXPECT_EQ(window.Area()->activeSubWindow()->windowTitle(),
              "Level 8 - Find the weight of a barrel");
    const QStringList opening = Logged();   // since the menu's separator wrote the log
    const int solve = static_cast<int>(opening.indexOf("Solve"));
    // indexOf gives -1 when the entry is missing; this and the next check keep the index below
    // inside the list.
    ASSERT_GE(solve, 0);
    ASSERT_GT(opening.size(), solve + 1);
    EXPECT_TRUE(opening[solve + 1].startsWith("Puzzle: "));

    session.CurrentPuzzleScreen()->Perform(PuzzleAction::GiveUp);
    ProcessDeletes();
    EXPECT_EQ(session.CurrentPuzzleScreen(), nullptr);
    EXPECT_EQ(session.Level, 7);
    EXPECT_TRUE(window.MainMenuForm()->isVisible());
    // The give-up entry comes before the main menu's entries and its separator.
    QFile file(session.LogDirectory + session.LogFileName);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QStringList written = LogFileTexts(file.fileName());
    const int giveUp = static_cast<int>(written.indexOf("Give Up"));
    ASSERT_GE(giveUp, 0) << written.join(" | ").toStdString();
    // Read from the file and not from memory, because the order on disk is what matters: the
    // separator has to come after the new level.
    EXPECT_EQ(written.mid(giveUp, 3), (QStringList{"Give Up", "Level 7", LogSeparator()}));
}

TEST_F(BalancePictureGui, Screenshots)
{
    struct Shot {
        int level;
        const char* file;
    };
    for (const Shot& shot : {Shot{2, "balance_level2.png"}, Shot{7, "balance_level7.png"},
                             Shot{8, "balance_level8.png"}}) {
        BalancePicture* picture = OpenGenerated(shot.level);
        auto* window = qobject_cast<QMdiSubWindow*>(picture->parentWidget());
        if (shot.level == 8) {
            EXPECT_TRUE(Button(picture, "TakeAway")->isVisible());
            // Leaves the entry panel open with text in it, so that the level 8 screenshot shows
            // the panel as well.
            QTest::mouseClick(Button(picture, "TakeAway"), Qt::LeftButton);
            QTest::keyClicks(Space(picture), "x");
        }
        Save(window, QString::fromLatin1(shot.file));
        // Ends this picture before the next level opens its own in the same area.
        picture->Screen().Close();
        ProcessDeletes();
    }
}

// A text longer than the box stays whole in the open panel, which says how long it may be
// and grows to show the whole of that.
TEST_F(BalancePictureGui, ATooLongEntryStaysWholeInThePanelWithItsLength)
{
    BalancePicture* picture = Open(3, 2, 12, 3, 30, 18);
    auto* window = qobject_cast<QMdiSubWindow*>(picture->parentWidget());
    QTest::mouseClick(Button(picture, "TakeOffWeights"), Qt::LeftButton);
    // Twelve characters, two more than the box allows; the box must neither cut nor refuse them
    // while they are typed.
    QTest::keyClicks(Space(picture), "123456789012");
    EXPECT_EQ(Space(picture)->text(), QStringLiteral("123456789012"));
    QTest::keyClick(Space(picture), Qt::Key_Return);
    // Lets pending layout and paint events run, so that the positions read below are current.
    QApplication::processEvents();
    auto* message = qobject_cast<QLabel*>(picture->Control(QStringLiteral("EntryMessage")));
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->text(), QStringLiteral("Too long: at most 10 characters fit in this box."));
    EXPECT_TRUE(message->isVisible());
    const QWidget* panel = message->parentWidget();
    EXPECT_GE(message->x(), 0);
    // A child's geometry is in its parent's coordinates, so it compares directly with the panel's
    // width.
    EXPECT_LE(message->geometry().right(), panel->width());
    EXPECT_EQ(Space(picture)->text(), QStringLiteral("123456789012"));
    EXPECT_EQ(QApplication::focusWidget(), Space(picture));
    Save(window, QStringLiteral("balance_entry_too_long.png"));
}

// 384 kg against 30 little barrels: every piece inside the picture, below its title bar.
TEST_F(BalancePictureGui, AHeavyLoadStaysInsideThePicture)
{
    BalancePicture* picture = Open(5, 0, 384, 30, 24, 12);
    auto* window = qobject_cast<QMdiSubWindow*>(picture->parentWidget());
    EXPECT_EQ(picture->ElementCount(), 11 + 6 + 30);   // 100 100 100 50 10 10 10 1 1 1 1 | 10 10 1 1 1 1 | barrels
    for (QWidget* piece : picture->findChildren<QWidget*>()) {
        // findChildren also returns nested widgets, whose y() counts from another parent. Keeping
        // to direct children makes a negative y() mean a piece above the picture's top edge.
        if (piece->isVisible() && piece->parentWidget() == picture) {
            EXPECT_GE(piece->y(), 0) << piece->objectName().toStdString();
        }
    }
    Save(window, QStringLiteral("balance_level5_heavy.png"));
    picture->Screen().Close();
    ProcessDeletes();
}

}  // namespace

// Each handler names the parts of the window it changed, and the window redraws only those: a
// whole redraw afterwards finds nothing left to change.
TEST_F(BalancePictureGui, EachHandlerRedrawsAllItChanged)
{
    struct Step {
        PuzzleAction action;
        const char* typed;   // typed into the entry panel first; "answer" is the puzzle's answer
    };
    // Steps come in pairs, one that opens the panel and one that ends it. The answer must come
    // last, because the puzzle is expected to be solved when the list is done.
    const std::vector<Step> takeOffs = {
        {PuzzleAction::TakeOffWeights, nullptr}, {PuzzleAction::EntryOK, "1"},
        {PuzzleAction::TakeOffBarrels, nullptr}, {PuzzleAction::EntryOK, "99"},
        {PuzzleAction::TakeOffBarrels, nullptr}, {PuzzleAction::EntryCancel, nullptr},
        {PuzzleAction::TakeOffBarrels, nullptr}, {PuzzleAction::EntryOK, "1"},
        {PuzzleAction::Guess, nullptr},          {PuzzleAction::EntryOK, "-3"},
        {PuzzleAction::Guess, nullptr},          {PuzzleAction::EntryOK, "answer"},
    };
    const std::vector<Step> takeAway = {
        {PuzzleAction::TakeAway, nullptr}, {PuzzleAction::EntryOK, "1"},
        {PuzzleAction::TakeAway, nullptr}, {PuzzleAction::EntryOK, "b"},
        {PuzzleAction::TakeAway, nullptr}, {PuzzleAction::EntryOK, "kg"},
        {PuzzleAction::Guess, nullptr},    {PuzzleAction::EntryOK, "answer"},
    };
    session.FeedbackEnabled = true;
    for (const auto& [level, steps] : {std::pair{3, takeOffs}, std::pair{7, takeOffs}, std::pair{8, takeAway}}) {
        BalancePicture* picture = OpenGenerated(level);
        BalancePictureModel& screen = picture->Screen();
        for (std::size_t i = 0; i < steps.size(); ++i) {
            if (const char* typed = steps[i].typed) {
                // A generated puzzle's answer is not known when the lists are written, so the word
                // stands in for it. The text goes into the panel that the previous step opened.
                screen.SetEntrySpace(QLatin1String(typed) == QLatin1String("answer")
                                         ? QString::number(session.PuzzleAnswer)
                                         : QString::fromLatin1(typed));
            }
            screen.Perform(steps[i].action);
            // Must be taken before the full redraw. If a handler changed a label's text but did
            // not report that part, the old text is still in this list and the new one in the
            // next, and the difference names the step.
            const QStringList drawn = WidgetStates(picture);
            emit screen.Entry.changed(EntryPanelModel::Change::Everything);
            emit screen.changed(BalancePictureModel::Change::Everything);
            EXPECT_EQ(StateDifferences(drawn, WidgetStates(picture)), QStringList()) << "level " << level << ", step " << i;
        }
        EXPECT_TRUE(session.PuzzleSolved) << level;
        screen.Perform(PuzzleAction::Continue);
    }
}
