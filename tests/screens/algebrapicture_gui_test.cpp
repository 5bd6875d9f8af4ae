// The algebra picture's widgets: places in twips, the equation's labels, keys and clicks wired
// to the model, the model panel, the close box. Saves screenshots for people to look at.
#include "screens/ui/algebrapicture.h"

#include "guisession.h"
#include "platform/twips.h"
#include "puzzles/equationanalysis.h"
#include "screens/ui/entrypanelwidget.h"
#include "widgetstates.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace tarvelon;

namespace {

// Fixture for one picture inside a shown MDI area. A test fills the session, then calls Open or
// OpenEquation, and only after that uses the other helpers, because window, Get, Label and Px all
// reach through picture.
class AlgebraPictureGui : public tarvelon::testing::SessionTest<> {
protected:
    AlgebraPictureGui()
    {
        // The area has to be shown, since Qt reports a child as visible only when its ancestors
        // are shown too, and many checks rest on isVisible().
        area.resize(1024, 720);
        area.show();
    }
    ~AlgebraPictureGui() override
    {
        // A test that leaves through Continue or the close box has already deleted the picture, so
        // picture is null here and there is nothing to discard.
        if (picture) {
            picture->Discard();
        }
        QApplication::processEvents();
    }

    AlgebraPicture* OpenEquation(int level, float a1, float c1, float a2, float c2, float answer)
    {
        // The numbers stand for c1 + a1 b = c2 + a2 b. The answer is passed separately and not
        // worked out here, so the caller must give one that fits.
        tarvelon::testing::SetPuzzle(session, level, a1, c1, a2, c2, answer);
        return Open();
    }

    AlgebraPicture* Open()
    {
        picture = AlgebraPicture::Open(session, &area);
        // QApplication::focusWidget() names a widget only while its window is active, so the
        // window is activated and events are run before a test asks about focus.
        window()->activateWindow();
        QApplication::processEvents();
        return picture;
    }

    QMdiSubWindow* window() const { return qobject_cast<QMdiSubWindow*>(picture->parentWidget()); }

    template <typename T = QWidget> T* Get(const QString& name) const
    {
        // The result is null when the control is missing and also when it is not a T.
        // EveryButtonOfTheScreenIsFoundByItsName relies on this to prove that a button is absent.
        return qobject_cast<T*>(picture->Control(name));
    }

    QString Label(const QString& name) const { return Get<QLabel>(name)->text(); }

    void Click(const QString& name) { QTest::mouseClick(Get(name), Qt::LeftButton); }

    void Type(const QString& control, const QString& text)
    {
        QLineEdit* edit = Get<QLineEdit>(control);
        // Focus is set so that a following Key() reaches this edit. The characters are inserted
        // beside any text already there, so the panel should be empty before typing.
        edit->setFocus();
        QTest::keyClicks(edit, text);
    }

    void Key(Qt::Key key)
    {
        // The key goes where a real keyboard would send it: to the line edit after Type, or to
        // Continue once the puzzle is solved. With no focus it goes to the picture itself.
        QWidget* target = QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : picture.data();
        QTest::keyClick(target, key);
    }

    void Screenshot(const QString& name)
    {
        // Pending layout and paint events are run first so that the picture saved shows the
        // current state.
        QApplication::processEvents();
        tarvelon::testing::SaveScreenshot(window(), name);
    }

    // There are 1440 twips to an inch, so at 96 dpi a place of 120 twips is 8 pixels. Using the
    // picture's own dpi keeps the geometry checks valid on other displays.
    int Px(int twips) const { return TwipsToPixels(twips, picture->logicalDpiX()); }

    QMdiArea area;
    // Qt deletes the picture with its window, and the QPointer then turns null. Tests use that to
    // check that the screen is really gone.
    QPointer<AlgebraPicture> picture;
};

// A level 15 word problem whose answer is 12.
QString SeesawProblem()
{
    // If Jane throws away x kg, the ends balance at 80 - x = 116 - 4x. Then 3x = 36 and x = 12,
    // which leaves 68 kg on both ends.
    return QStringLiteral(
        "Jane is sitting on one end of a seesaw with some barrels. Jane and her barrels weigh "
        "80kg. On the other end, Tom is sitting with some barrels. Tom and his barrels weigh "
        "116kg. Jane throws away some barrels and Tom throws away 4 times as many. Now they are "
        "balanced. How much weight did Jane throw away?");
}

}  // namespace

TEST_F(AlgebraPictureGui, Level9EquationIsDrawnFromTheEqualsSignAndSubtractionRedrawsIt)
{
    // This is 15 + 2b = 7 + 3b, and b = 8 makes both sides 31.
    OpenEquation(9, 2, 15, 3, 7, 8);
    EXPECT_EQ(window()->windowTitle(), QStringLiteral("Level 9 - Find the value of the unknown"));
    EXPECT_EQ(picture->size(), QSize(Px(8685), Px(3660)));
    EXPECT_EQ(Get("Guess")->geometry(), QRect(Px(120), Px(3240), Px(975), Px(375)));
    EXPECT_EQ(Get("Subtract(0)")->geometry(), QRect(Px(3960), Px(3240), Px(495), Px(375)));
    EXPECT_TRUE(Get("Subtract(0)")->isVisible());
    // Subtract(0) and Subtract(1) are two separate buttons. Level 9 shows the first alone, while
    // level 12 shows the second together with Add.
    EXPECT_FALSE(Get("Subtract(1)")->isVisible());
    EXPECT_FALSE(Get("Add")->isVisible());
    EXPECT_FALSE(Get("EnterEq")->isVisible());
    EXPECT_EQ(Get("Equals")->x(), Px(3840));
    // The constant is drawn before the unknown, although OpenEquation takes the coefficient first.
    EXPECT_EQ(Label("NumberPic(1)") + Label("MiddleSign(1)") + Label("UnkNumPic(1)") + Label("UnkPic(1)"),
              QStringLiteral("15+2b"));
    EXPECT_EQ(Label("NumberPic(2)") + Label("MiddleSign(2)") + Label("UnkNumPic(2)") + Label("UnkPic(2)"),
              QStringLiteral("7+3b"));
    // Left side ends before the equals sign, right side starts after it, in reading order.
    EXPECT_LT(Get("UnkPic(1)")->geometry().right(), Get("Equals")->x());
    EXPECT_LT(Get("NumberPic(1)")->x(), Get("MiddleSign(1)")->x());
    EXPECT_LT(Get("MiddleSign(1)")->x(), Get("UnkNumPic(1)")->x());
    EXPECT_GT(Get("NumberPic(2)")->x(), Get("Equals")->geometry().right());
    EXPECT_EQ(Get<QLabel>("MiddleSign(1)")->palette().color(QPalette::WindowText), QColor(192, 0, 0));
    EXPECT_EQ(Get<QLabel>("UnkPic(2)")->palette().color(QPalette::WindowText), QColor(0, 0, 192));
    Screenshot(QStringLiteral("algebra_level9.png"));

    Click(QStringLiteral("Subtract(0)"));
    // The click must both open the panel and move the focus into its edit, so that the learner can
    // type at once.
    EXPECT_TRUE(picture->Screen().EntryControlsVisible());
    EXPECT_EQ(QApplication::focusWidget(), Get("EntrySpace"));
    Type(QStringLiteral("EntrySpace"), QStringLiteral("7"));
    Screenshot(QStringLiteral("algebra_entry_panel.png"));
    Key(Qt::Key_Return);
    EXPECT_EQ(Logged(), (QStringList{"Subtract", "Entry: 7"}));
    EXPECT_FALSE(picture->Screen().EntryControlsVisible());
    // Taking 7 from both sides leaves 8 on the left. The right side becomes 0, and its label is
    // hidden rather than showing a zero.
    EXPECT_EQ(Label("NumberPic(1)"), QStringLiteral("8"));
    EXPECT_FALSE(Get("NumberPic(2)")->isVisible());
    // 8 + 2b = 3b can still be simplified, so the focus returns to Subtract and not to Guess.
    EXPECT_EQ(QApplication::focusWidget(), Get("Subtract(0)"));
}

TEST_F(AlgebraPictureGui, Level10DisablesSubtractWhenOnlyTheGuessIsLeft)
{
    // From 7 + 3b = 22, subtracting 7 leaves 3b = 15. No constant is left beside the unknown, so
    // only the guess b = 5 remains.
    OpenEquation(10, 3, 7, 0, 22, 5);
    Click(QStringLiteral("Subtract(0)"));
    Type(QStringLiteral("EntrySpace"), QStringLiteral("7"));
    Click(QStringLiteral("EntryOK"));
    EXPECT_FALSE(Get("Subtract(0)")->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), Get("Guess"));
}

// Every button of the algebra picture and of its panels is a push button of the action's name,
// which is how the focus and the tests find it.
TEST_F(AlgebraPictureGui, EveryButtonOfTheScreenIsFoundByItsName)
{
    session.Level = 15;
    session.PuzzleText = SeesawProblem();
    session.PuzzleAnswer = 12;
    Open();
    for (const PuzzleActionInfo& info : PuzzleActions) {
        const QString name = info.objectName;
        auto* button = Get<QPushButton>(name);
        // The buttons expected here are those of the screen itself and of its two panels. An
        // action that belongs elsewhere must yield no push button at all.
        if (OnScreen(info, ActionPlace::Algebra) || info.place == ActionPlace::EntryPanel ||
            info.place == ActionPlace::ModelPanel) {
            // This has to be ASSERT, because the next line dereferences the button.
            ASSERT_NE(button, nullptr) << name.toStdString();
            EXPECT_EQ(button->objectName(), name);
        } else {
            EXPECT_EQ(button, nullptr) << name.toStdString();
        }
    }
}

TEST_F(AlgebraPictureGui, APuzzleThatOnlyNeedsAGuessOpensWithTheFocusOnGuess)
{
    // The puzzle starts as 3b = 15, so the rule that disables Subtract must be applied on opening
    // too, not just after an entry.
    OpenEquation(9, 3, 0, 0, 15, 5);
    EXPECT_FALSE(Get("Subtract(0)")->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), Get("Guess"));
}

TEST_F(AlgebraPictureGui, Level12AddAndSubtractWithFeedback)
{
    // The equation is -3 + 2b = 4 + b. Adding 3 gives 2b = 7 + b, and subtracting b then gives b =
    // 7.
    OpenEquation(12, 2, -3, 1, 4, 7);
    EXPECT_TRUE(Get("Add")->isVisible());
    EXPECT_TRUE(Get("Subtract(1)")->isVisible());
    EXPECT_FALSE(Get("Subtract(0)")->isVisible());
    Click(QStringLiteral("Add"));
    EXPECT_EQ(Get<QLabel>("EntryMessage")->text(), QStringLiteral("For example: 5, b, 2b"));
    Type(QStringLiteral("EntrySpace"), QStringLiteral("3"));
    Key(Qt::Key_Return);
    Click(QStringLiteral("Subtract(1)"));
    Type(QStringLiteral("EntrySpace"), QStringLiteral("b"));
    // Pressing the same button again with text typed submits it.
    Click(QStringLiteral("Subtract(1)"));
    EXPECT_EQ(Label("UnkPic(1)") + "|" + Label("NumberPic(2)"), QStringLiteral("b|7"));
    // The letter has to follow its number, so b2 is refused where 2b would be read. The refusal
    // appears in the feedback line.
    Click(QStringLiteral("Subtract(1)"));
    Type(QStringLiteral("EntrySpace"), QStringLiteral("b2"));
    Key(Qt::Key_Return);
    EXPECT_EQ(Get<QLabel>("FeedbackBox")->text(), QStringLiteral("b2 is not a number"));
    EXPECT_EQ(Get("FeedbackBox")->pos(), QPoint(Px(120), Px(2880)));
    Screenshot(QStringLiteral("algebra_level12.png"));
    // Pressing an action button empties the old feedback before its panel opens. Escape then
    // cancels that panel and is logged as ESC, with no entry.
    Click(QStringLiteral("Guess"));
    EXPECT_EQ(Get<QLabel>("FeedbackBox")->text(), QString());
    Key(Qt::Key_Escape);
    EXPECT_FALSE(picture->Screen().EntryControlsVisible());
    EXPECT_EQ(Logged().mid(Logged().size() - 2), (QStringList{"Guess", "ESC"}));
}

TEST_F(AlgebraPictureGui, ATypedThirdIsDrawnAsTheLetterDividedAndFifteenIsRight)
{
    QString message;
    // The analysis writes the puzzle into the session and is handed a pointer to the level, so
    // level 12 is set after it and not before.
    ASSERT_TRUE(AnalyseEquation(QStringLiteral("x/3 + 2 = 7"), message, session, &session.Level,
                                &session.PuzzleAnswer));
    session.Level = 12;
    Open();
    const auto side = [this](int s) {
        // Label reads the text even of a hidden label. A result of x/3 therefore also proves that
        // the number and sign labels were emptied, not merely hidden.
        const QString i = QStringLiteral("(%1)").arg(s);
        return Label("NumberPic" + i) + Label("MiddleSign" + i) + Label("UnkNumPic" + i)
               + Label("UnkPic" + i);
    };
    EXPECT_EQ(side(1), QStringLiteral("2+x/3"));
    Click(QStringLiteral("Subtract(1)"));
    Type(QStringLiteral("EntrySpace"), QStringLiteral("2"));
    Key(Qt::Key_Return);
    EXPECT_EQ(side(1) + "=" + side(2), QStringLiteral("x/3=5"));
    // The divided letter x/3 is wider than a plain x, and it must still end before the equals
    // sign.
    EXPECT_LT(Get("UnkPic(1)")->geometry().right(), Get("Equals")->x());
    Screenshot(QStringLiteral("algebra_x_over_3.png"));
    Click(QStringLiteral("Guess"));
    Type(QStringLiteral("EntrySpace"), QStringLiteral("15"));
    Key(Qt::Key_Return);
    // 15/3 + 2 is 7, so 15 solves the equation as it was typed.
    EXPECT_TRUE(session.PuzzleSolved);
}

TEST_F(AlgebraPictureGui, WordProblemIsModelledThenSolved)
{
    session.Level = 15;
    session.Score = 1420;
    session.PuzzleText = SeesawProblem();
    session.PuzzleAnswer = 12;
    Open();
    EXPECT_EQ(window()->windowTitle(), QStringLiteral("Level 15 - Solve the problem using an equation"));
    // A word problem has no equation to draw until the learner's model has been accepted.
    EXPECT_FALSE(Get("LinearEqPic")->isVisible());
    EXPECT_TRUE(Get("ProblemLabel")->isVisible());
    EXPECT_EQ(Get<QPlainTextEdit>("ProblemLabel")->toPlainText(), session.PuzzleText);
    // The box keeps its designed place and width and grows down to show the whole story; the
    // screen grows with it.
    const QRect story = Get("ProblemLabel")->geometry();
    EXPECT_EQ(story.topLeft(), QPoint(Px(240), Px(120)));
    EXPECT_EQ(story.width(), Px(4140));
    EXPECT_GE(story.height(), Px(1455));
    EXPECT_FALSE(Get<QPlainTextEdit>("ProblemLabel")->verticalScrollBar()->isVisible());
    // The screen is taller by exactly what the story box gained over its designed height of 1455
    // twips.
    EXPECT_EQ(picture->height(), Px(AlgebraPictureHeight) + story.height() - Px(1455));
    EXPECT_LT(story.right(), Get("EnterEq")->x() - 1);
    EXPECT_TRUE(Get("EnterEq")->isVisible());
    EXPECT_FALSE(Get("Subtract(1)")->isVisible());

    Click(QStringLiteral("EnterEq"));
    EXPECT_TRUE(Get("ModelControls")->isVisible());
    EXPECT_EQ(Get("ModelControls")->geometry(), QRect(Px(4560), Px(520), Px(4095), Px(1335)));
    // This fails when the bottom edge of the story box cuts through the model panel. The panel
    // must end above that edge or start at or below it.
    EXPECT_TRUE(Get("ModelControls")->geometry().bottom() < Get("ProblemLabel")->geometry().bottom() ||
                Get("ModelControls")->y() >= Get("ProblemLabel")->geometry().bottom());
    EXPECT_EQ(QApplication::focusWidget(), Get("ModelSpace"));
    Type(QStringLiteral("ModelSpace"), QStringLiteral("80 - x = 116 - 4y"));
    Key(Qt::Key_Return);
    // The 4y brings in a second letter. The refusal keeps the panel open with its text in place,
    // so the learner can correct it.
    EXPECT_EQ(Label("ModelMessage"), QStringLiteral("This program cannot handle more than one letter"));
    EXPECT_TRUE(Get("ModelControls")->isVisible());
    EXPECT_EQ(Get<QLineEdit>("ModelSpace")->text(), QStringLiteral("80 - x = 116 - 4y"));
    // Cancelled and opened again, the panel starts empty.
    Key(Qt::Key_Escape);
    EXPECT_FALSE(Get("ModelControls")->isVisible());
    Click(QStringLiteral("EnterEq"));
    EXPECT_EQ(Label("ModelMessage"), QString());
    EXPECT_EQ(Get<QLineEdit>("ModelSpace")->text(), QString());
    Type(QStringLiteral("ModelSpace"), QStringLiteral("80 - x = 116 - 4x"));
    Screenshot(QStringLiteral("word_problem_model.png"));
    Key(Qt::Key_Return);
    EXPECT_FALSE(Get("ModelControls")->isVisible());
    EXPECT_TRUE(Get("EnteredEqLabel")->isVisible());
    EXPECT_EQ(Label("EnteredEqLabel"), QStringLiteral("80 - x = 116 - 4x"));
    EXPECT_TRUE(Get("LinearEqPic")->isVisible());
    // A coefficient of 1 is drawn without its digit, so the left side reads 80-x and not 80-1x.
    EXPECT_EQ(Label("NumberPic(1)") + Label("MiddleSign(1)") + Label("UnkNumPic(1)") + Label("UnkPic(1)"),
              QStringLiteral("80-x"));
    // The buttons that work on the equation appear only now that there is one to work on.
    EXPECT_TRUE(Get("Add")->isVisible());
    EXPECT_TRUE(Get("Subtract(1)")->isVisible());
    Screenshot(QStringLiteral("word_problem_equation.png"));

    // The shown model is recalled into the empty panel.
    Click(QStringLiteral("EnterEq"));
    QTest::mouseClick(Get("EnteredEqLabel"), Qt::LeftButton);
    EXPECT_EQ(Get<QLineEdit>("ModelSpace")->text(), QStringLiteral("80 - x = 116 - 4x"));
    Key(Qt::Key_Escape);
    EXPECT_FALSE(Get("ModelControls")->isVisible());

    Click(QStringLiteral("Add"));
    // Word problems place the entry panel at 5771 twips instead of the 2640 used at the lower
    // levels.
    EXPECT_EQ(Get("EntryControls")->x(), Px(5771));
    Screenshot(QStringLiteral("word_problem_entry_panel.png"));
    // Adding 4x gives 80 + 3x = 116. The guess of 12 is then right although x has not been
    // isolated, so a solution may skip steps.
    Type(QStringLiteral("EntrySpace"), QStringLiteral("4x"));
    Key(Qt::Key_Return);
    Click(QStringLiteral("Guess"));
    Type(QStringLiteral("EntrySpace"), QStringLiteral("12"));
    Key(Qt::Key_Return);
    EXPECT_TRUE(session.PuzzleSolved);
    EXPECT_TRUE(Get("CorrectMsg")->isVisible());
    EXPECT_TRUE(Get("CorrectPic")->isVisible());
    // The correct-answer picture shares the screen with the model and the equation here, and it
    // must cover neither.
    EXPECT_FALSE(Get("CorrectPic")->geometry().intersects(Get("EnteredEqLabel")->geometry()));
    EXPECT_FALSE(Get("CorrectPic")->geometry().intersects(Get("LinearEqPic")->geometry()));
    EXPECT_TRUE(Get("Continue")->isVisible());
    EXPECT_FALSE(Get("EnterEq")->isVisible());
    EXPECT_FALSE(Get("Guess")->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), Get("Continue"));
    Screenshot(QStringLiteral("word_problem_correct.png"));
    // Continue holds the focus, so Return presses it and the learner leaves without the mouse. The
    // picture is checked after events have run.
    Key(Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(shell.menus, 1);
    EXPECT_TRUE(picture.isNull());
    EXPECT_EQ(Logged().last(), QStringLiteral("Continue"));
}

TEST_F(AlgebraPictureGui, CloseBoxCountsAsGivingUp)
{
    // The equation is 20 + 3b = 5, and b = -5 solves it.
    OpenEquation(11, 3, 20, 0, 5, -5);
    session.Score = 1000;
    window()->close();
    // Deletions that Qt has deferred are carried out here, before the pointer is checked.
    tarvelon::testing::ProcessDeletes();
    EXPECT_TRUE(picture.isNull());
    EXPECT_EQ(Logged(), QStringList{"Give up"});
    EXPECT_EQ(session.Level, 10);
    // Giving up costs 30 points and one level: 1000 becomes 970 and level 11 becomes 10.
    EXPECT_EQ(session.Score, 970);
    EXPECT_EQ(shell.menus, 1);
    // The session must let go of the screen as well, or it would hold a pointer to something
    // deleted.
    EXPECT_EQ(session.CurrentPuzzleScreen(), nullptr);
}

// Each handler names the parts of the window it changed, and the window redraws only those: a
// whole redraw afterwards finds nothing left to change.
TEST_F(AlgebraPictureGui, EachHandlerRedrawsAllItChanged)
{
    // One move in a scripted game. A null typed means that the action is performed without
    // entering text first.
    struct Step {
        PuzzleAction action;
        const char* typed;   // typed into the open panel first
    };
    auto play = [this](const std::vector<Step>& steps, const char* name) {
        AlgebraPictureModel& screen = picture->Screen();
        for (std::size_t i = 0; i < steps.size(); ++i) {
            if (const char* typed = steps[i].typed) {
                // The text must go to the panel whose OK button follows: ModelOK reads the model
                // panel, and the other typed steps here end in EntryOK.
                if (steps[i].action == PuzzleAction::ModelOK) {
                    screen.SetModelSpace(QString::fromLatin1(typed));
                } else {
                    screen.SetEntrySpace(QString::fromLatin1(typed));
                }
            }
            screen.Perform(steps[i].action);
            // The widgets are recorded right after the action, then both models announce that
            // everything changed. A widget that differs afterwards shows a part the handler
            // changed but did not name.
            const QStringList drawn = tarvelon::testing::WidgetStates(picture);
            emit screen.Entry.changed(EntryPanelModel::Change::Everything);
            emit screen.changed(AlgebraPictureModel::Change::Everything);
            EXPECT_EQ(tarvelon::testing::StateDifferences(drawn, tarvelon::testing::WidgetStates(picture)), QStringList()) << name << ", step " << i;
        }
        EXPECT_TRUE(session.PuzzleSolved) << name;
        // Continue closes the solved screen, so the next puzzle opens a fresh picture.
        screen.Perform(PuzzleAction::Continue);
    };
    // With feedback on, refusals and wrong guesses change the feedback line as well, so that part
    // of the redraw is covered.
    session.FeedbackEnabled = true;

    // 15 + 2b = 7 + 3b: b is 8.
    OpenEquation(9, 2, 15, 3, 7, 8);
    // Subtracting 7 leaves 8 + 2b = 3b, zz is refused, one panel is cancelled, and subtracting 2b
    // leaves 8 = b. The guess 3 is wrong and 8 is right.
    play({{PuzzleAction::Subtract0, nullptr}, {PuzzleAction::EntryOK, "7"},
          {PuzzleAction::Subtract0, nullptr}, {PuzzleAction::EntryOK, "zz"},
          {PuzzleAction::Subtract0, nullptr}, {PuzzleAction::EntryCancel, nullptr},
          {PuzzleAction::Subtract0, nullptr}, {PuzzleAction::EntryOK, "2b"},
          {PuzzleAction::Guess, nullptr},     {PuzzleAction::EntryOK, "3"},
          {PuzzleAction::Guess, nullptr},     {PuzzleAction::EntryOK, "8"}},
         "level 9");

    OpenEquation(12, 2, 15, 3, 7, 8);
    // Adding 1 gives 16 + 2b = 8 + 3b, and subtracting 2b gives 16 = 8 + b. The move need not
    // simplify anything to be accepted.
    play({{PuzzleAction::Add, nullptr},   {PuzzleAction::EntryOK, "1"},
          {PuzzleAction::Subtract1, nullptr}, {PuzzleAction::EntryOK, "2b"},
          {PuzzleAction::Guess, nullptr}, {PuzzleAction::EntryOK, "8"}},
         "level 12");

    session.Level = 15;
    session.PuzzleText = SeesawProblem();
    session.PuzzleAnswer = 12;
    Open();
    // The script covers a refused model that is cancelled, an accepted one, and the model panel
    // opened while the entry panel is still open, which changes both panels in a single action.
    play({{PuzzleAction::EnterEq, nullptr}, {PuzzleAction::ModelOK, "80 - x = 116 - 4y"},
          {PuzzleAction::ModelCancel, nullptr},
          {PuzzleAction::EnterEq, nullptr}, {PuzzleAction::ModelOK, "80 - x = 116 - 4x"},
          {PuzzleAction::Add, nullptr}, {PuzzleAction::EnterEq, nullptr},
          {PuzzleAction::ModelCancel, nullptr},
          {PuzzleAction::Add, nullptr}, {PuzzleAction::EntryOK, "4x"},
          {PuzzleAction::Guess, nullptr}, {PuzzleAction::EntryOK, "12"}},
         "word problem");
}
