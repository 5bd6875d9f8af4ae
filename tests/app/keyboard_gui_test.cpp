// The program with the keyboard alone: a research run played with Tab and Return leaves the
// same log as the same run played with the mouse, and the main menu takes the focus each time.
#include "guisession.h"
#include "platform/numbers.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>

using namespace tarvelon;
using namespace tarvelon::testing;

namespace {

// One research run from start-up to Quit: Solve, the weights and barrels both pans share
// taken off, the right guess, Continue, Quit.
class ResearchRun final : public ResearchWindowTest {
public:
    explicit ResearchRun(bool keys)
        : ResearchWindowTest(QStringLiteral("7b"), QStringLiteral("Ann"), QSize(1024, 700)), keys_(keys)
    {
        window->activateWindow();
        (void)QTest::qWaitForWindowActive(window.get());
    }

    MainWindow& Main() { return *window; }

    QStringList Play()
    {
        EXPECT_EQ(QApplication::focusWidget(), Menu()->SolveAPuzzle());
        // Level 3, where barrels and weights come off both pans.
        session.Level = 3;
        session.Score = 200;
        Press(Menu()->SolveAPuzzle());
        EXPECT_EQ(Screen()->Name(), QStringLiteral("BalancePicture"));
        EXPECT_TRUE(Usable(QStringLiteral("TakeOffWeights")));
        const float weights = std::min(session.Weights[1], session.Weights[2]);
        if (weights > 0 && Usable(QStringLiteral("TakeOffWeights"))) {
            Act(QStringLiteral("TakeOffWeights"), IntText(static_cast<int>(weights)));
        }
        const float barrels = std::min(session.Barrels[1], session.Barrels[2]);
        if (barrels > 0 && Usable(QStringLiteral("TakeOffBarrels"))) {
            Act(QStringLiteral("TakeOffBarrels"), IntText(static_cast<int>(barrels)));
        }
        Act(QStringLiteral("Guess"), SingleText(session.PuzzleAnswer));
        EXPECT_TRUE(session.PuzzleSolved);
        Press(Control(QStringLiteral("Continue")));
        ProcessDeletes();
        EXPECT_TRUE(Menu()->isVisible());
        EXPECT_EQ(QApplication::focusWidget(), Menu()->SolveAPuzzle());
        clock.AdvanceSeconds(5);
        Press(Menu()->Quit());
        EXPECT_EQ(ended, 0);
        return LogFile();
    }

private:
    bool Usable(const QString& name) const
    {
        const QWidget* button = Control(name);
        return button != nullptr && button->isVisible() && button->isEnabled();
    }

    // A button pressed: reached with Tab and pressed with Return, or clicked.
    void Press(QWidget* button)
    {
        ASSERT_NE(button, nullptr);
        if (!keys_) {
            QTest::mouseClick(button, Qt::LeftButton);
            return;
        }
        for (int tabs = 0; tabs < 12 && QApplication::focusWidget() != button; ++tabs) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        ASSERT_EQ(QApplication::focusWidget(), button) << button->objectName().toStdString();
        QTest::keyClick(button, Qt::Key_Return);
    }

    // An action's button, then the amount typed into the entry panel and given with Return or
    // with a click on OK.
    void Act(const QString& action, const QString& amount)
    {
        clock.AdvanceSeconds(3);
        Press(Control(action));
        QWidget* space = Control(QStringLiteral("EntrySpace"));
        ASSERT_EQ(QApplication::focusWidget(), space);
        QTest::keyClicks(space, amount);
        if (keys_) {
            QTest::keyClick(space, Qt::Key_Return);
        } else {
            QTest::mouseClick(Control(QStringLiteral("EntryOK")), Qt::LeftButton);
        }
    }

    void TestBody() override {}

    bool keys_;
};

}  // namespace

TEST(KeyboardOnly, AResearchRunWithTabAndReturnLogsWhatTheSameClicksLog)
{
    const QStringList clicked = ResearchRun(false).Play();
    const QStringList typed = ResearchRun(true).Play();
    for (const char* entry : {"Take off weights", "Take off barrels", "Continue", "Quit"}) {
        EXPECT_TRUE(clicked.contains(QLatin1String(entry))) << clicked.join(QLatin1Char('|')).toStdString();
    }
    EXPECT_EQ(typed, clicked);
}

// Return presses whichever main-menu button has the focus, and the menu shown again puts the
// focus back on "Solve a puzzle" whichever button was used.
TEST(KeyboardOnly, TheMainMenuTakesReturnAndGetsTheFocusBackOnSolve)
{
    ResearchRun run(true);
    MainMenuWindow* menu = run.Main().MainMenuForm();
    QTest::keyClick(menu->SolveAPuzzle(), Qt::Key_Tab);
    QTest::keyClick(menu->EnterAnEquation(), Qt::Key_Tab);
    QTest::keyClick(menu->GetAFileOfEquations(), Qt::Key_Tab);
    QTest::keyClick(menu->MakeAFileOfEquations(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), menu->About());
    QTest::keyClick(menu->About(), Qt::Key_Enter, Qt::KeypadModifier);
    ASSERT_NE(run.Main().AboutForm(), nullptr);
    EXPECT_FALSE(menu->isVisible());
    run.Main().CloseAbout();
    ProcessDeletes();
    EXPECT_TRUE(menu->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), menu->SolveAPuzzle());
}
