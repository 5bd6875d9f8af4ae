// A research session on the real windows: an entered equation played on the balance, a
// generated level 12 equation and a level 15 word problem solved through a model; the log
// file and the score after each puzzle.
#include "guisession.h"
#include "platform/numbers.h"
#include "puzzles/ui/enterequationdialog.h"

#include <QMdiArea>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace tarvelon;

namespace {

class AlgebraSession : public tarvelon::testing::ResearchWindowTest {
protected:
    AlgebraSession() : ResearchWindowTest(QStringLiteral("7b"), QStringLiteral("Ann"), {1024, 700}) {}
};

// The entries of `expected` appear in `log` in this order (others may come between).
::testing::AssertionResult InOrder(const QStringList& log, const QStringList& expected)
{
    qsizetype at = 0;
    for (const QString& text : expected) {
        at = log.indexOf(text, at);
        if (at < 0) {
            return ::testing::AssertionFailure() << "missing in order: " << text.toStdString()
                                                 << "\nlog:\n" << log.join('\n').toStdString();
        }
        ++at;
    }
    return ::testing::AssertionSuccess();
}

}  // namespace

TEST_F(AlgebraSession, EnteredEquationThenLevel12ThenAWordProblem)
{
    // An entered equation on the balance at level 3.
    QTest::mouseClick(Menu()->EnterAnEquation(), Qt::LeftButton);
    auto* dialog = window->Area()->findChild<EnterEquationDialog*>();
    ASSERT_NE(dialog, nullptr);
    QTest::keyClicks(dialog->EquationEntryEdit(), QStringLiteral("3b + 5 = 2b + 9"));
    QTest::keyClick(dialog->EquationEntryEdit(), Qt::Key_Return);
    ASSERT_NE(Screen(), nullptr);
    EXPECT_EQ(Screen()->Name(), QStringLiteral("BalancePicture"));
    EXPECT_EQ(session.Level, 3);
    EXPECT_EQ(session.PuzzleAnswer, 4);
    clock.AdvanceSeconds(20);
    Click(QStringLiteral("Guess"));
    Type(QStringLiteral("EntrySpace"), QStringLiteral("4"));
    ASSERT_TRUE(session.PuzzleSolved);
    Continue();
    EXPECT_EQ(session.Score, 210);   // the first right answer puts the score 10 into the band
    EXPECT_EQ(session.Level, 3);

    // A generated level 12 equation: one subtraction, then the answer.
    window->Menu().SetLevelScrollValue(12);
    random.Set({0.3, 0.6, 0.1, 0.8, 0.45, 0.7});
    QTest::mouseClick(Menu()->SolveAPuzzle(), Qt::LeftButton);
    auto* algebra = dynamic_cast<AlgebraPictureModel*>(Screen());
    ASSERT_NE(algebra, nullptr);
    EXPECT_EQ(session.Level, 12);
    const QString level12 = session.PuzzleText;
    const QString constant = SingleText(session.Weights[1]);
    Click(QStringLiteral("Subtract(1)"));
    Type(QStringLiteral("EntrySpace"), constant);
    EXPECT_EQ(algebra->Equation.Constants[1], 0);
    const QString answer = SingleText(session.PuzzleAnswer);
    Click(QStringLiteral("Guess"));
    Type(QStringLiteral("EntrySpace"), answer);
    ASSERT_TRUE(session.PuzzleSolved);
    Continue();
    EXPECT_EQ(session.Score, 1110);

    // A level 15 word problem (the cinema), modelled and solved.
    window->Menu().SetLevelScrollValue(15);
    random.Set({0.1, 0.3});
    QTest::mouseClick(Menu()->SolveAPuzzle(), Qt::LeftButton);
    ASSERT_NE(dynamic_cast<AlgebraPictureModel*>(Screen()), nullptr);
    EXPECT_TRUE(session.PuzzleText.startsWith(QStringLiteral("At a cinema there are 3.1 times")));
    EXPECT_EQ(session.PuzzleAnswer, 70);
    Click(QStringLiteral("EnterEq"));
    Type(QStringLiteral("ModelSpace"), QStringLiteral("x + 3.1x = 287"));
    Click(QStringLiteral("Guess"));
    Type(QStringLiteral("EntrySpace"), QStringLiteral("69"));
    EXPECT_EQ(Screen()->FeedbackText(), session.FeedbackEnabled ? QStringLiteral("69 is not correct") : QString());
    Click(QStringLiteral("Guess"));
    Type(QStringLiteral("EntrySpace"), QStringLiteral("70"));
    ASSERT_TRUE(session.PuzzleSolved);
    Continue();
    EXPECT_EQ(session.Score, 1410);
    EXPECT_EQ(session.Level, 15);

    QTest::mouseClick(Menu()->Quit(), Qt::LeftButton);
    EXPECT_EQ(ended, 0);
    const QString separator(21, QLatin1Char('='));
    EXPECT_TRUE(InOrder(LogFile(), {
        "Class: 7b", "Students: Ann", separator, "Level: 1",
        "Enter an equation", "Entry: 3b + 5 = 2b + 9", "Puzzle: 3b + 5 = 2b + 9", "Level: 3",
        "Guess", "Entry: 4", "Continue", separator,
        "Level 12", "Solve", "Puzzle: " + level12, "Level: 12", "Subtract", "Entry: " + constant,
        "Guess", "Entry: " + answer, "Continue", separator,
        "Level 15", "Solve", "Puzzle: " + session.PuzzleText, "Answer: 70", "Level: 15",
        "Model", "Entry: x + 3.1x = 287", "Guess", "Entry: 69", "Guess", "Entry: 70", "Continue",
        separator, "Quit", ""}));
}
