// The algebra picture's model driven without widgets: opening by level, the actions through
// the entry panel, the guess, the model panel of word problems, and closing.
#include "screens/algebrapicturemodel.h"

#include "puzzles/equationanalysis.h"
#include "sessiontest.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <tuple>

using namespace tarvelon;

namespace {

// Fixture that calls the model's handlers directly, as the buttons would. The session must be
// filled before model.Open(), and the same model can be opened again for another puzzle.
class AlgebraPictureModelTest : public tarvelon::testing::SessionTest<> {
protected:
    // Opens the screen on a1 x + c1 = a2 x + c2 at a level of 9 to 12.
    void OpenEquation(int level, float a1, float c1, float a2, float c2, float answer,
                      const QString& letter = QStringLiteral("b"))
    {
        // The letter is part of the puzzle, and the tests here that leave it out play with b.
        tarvelon::testing::SetPuzzle(session, level, a1, c1, a2, c2, answer, letter);
        model.Open();
    }

    void OpenWordProblem(int level, float answer)
    {
        // A word problem sets no coefficients. The story is filler, because a guess is judged
        // against PuzzleAnswer and not against the text.
        session.Level = static_cast<std::int16_t>(level);
        session.PuzzleText = QStringLiteral("Some story. What is the weight of a jar?");
        session.PuzzleAnswer = answer;
        session.UnknownLetter = QStringLiteral("b");
        model.Open();
    }

    // Presses an action button, types text and presses OK.
    void Act(void (AlgebraPictureModel::*button)(), const QString& text)
    {
        (model.*button)();
        // The text is set after the button has opened the panel. If text were already waiting
        // there, pressing the same button would submit it.
        model.Entry.Space = text;
        model.EntryOK_Click();
    }
    void Subtract(int index, const QString& text)
    {
        // Subtract_Click takes an index, so it does not fit the pointer that Act expects. Index 0
        // is the button of level 9 and index 1 that of level 12 and the word problems.
        model.Subtract_Click(index);
        model.Entry.Space = text;
        model.EntryOK_Click();
    }
    void Model(const QString& text)
    {
        // The panel must be closed beforehand. With it open and filled, this press would submit
        // the old text instead of opening an empty panel.
        model.EnterEq_Click();
        model.Model.Space = text;
        model.ModelOK_Click();
    }

    // Joins the texts of both sides into one line such as "8 + 2b = 3b". Side 1 is the left and
    // side 2 the right.
    QString Drawn() const
    {
        QStringList sides;
        for (int s = 1; s <= 2; ++s) {
            const SideTexts& t = model.Sides[s];
            QStringList parts;
            // The coefficient and letter are joined first so that 2b has no space in it. Empty
            // parts are skipped, so a term that has vanished leaves no stray blanks.
            for (const QString& p : {t.NumberPic, t.MiddleSign, t.UnkNumPic + t.UnkPic}) {
                if (!p.isEmpty()) {
                    parts << p;
                }
            }
            sides << parts.join(QLatin1Char(' '));
        }
        return sides.join(QStringLiteral(" = "));
    }

    QStringList LogTail(int count) const
    {
        const QStringList texts = Logged();
        // With 5 texts and a count of 2 this starts at index 3. The lower bound of 0 returns the
        // whole log when it is shorter than the count.
        return texts.mid(std::max<qsizetype>(0, texts.size() - count));
    }

    AlgebraPictureModel model{session};
};

}  // namespace

TEST_F(AlgebraPictureModelTest, ButtonsAndCaptionByLevel)
{
    struct Case { int level; bool subtract0, subtract1, add, enterEq, equation; const char* caption; };
    // Levels 12 and 13 stand on either side of the change from given equations to word problems.
    // Level 11 checks that Add is still missing just below 12.
    const Case cases[] = {
        {9, true, false, false, false, true, "Level 9 - Find the value of the unknown"},
        {11, true, false, false, false, true, "Level 11 - Find the value of the unknown"},
        {12, false, true, true, false, true, "Level 12 - Find the value of the unknown"},
        {13, false, false, false, true, false, "Level 13 - Solve the problem using an equation"},
        {18, false, false, false, true, false, "Level 18 - Solve the problem using an equation"},
    };
    for (const Case& c : cases) {
        // A new model in every round keeps the state of one level from leaking into the next.
        AlgebraPictureModel m(session);
        session.Level = static_cast<std::int16_t>(c.level);
        // Element 0 is a filler, since sides count from 1. These values mean 15 + 2b = 7 + 3b.
        session.Barrels = {0, 2, 3};
        session.Weights = {0, 15, 7};
        m.Open();
        EXPECT_EQ(m.Caption, QString::fromUtf8(c.caption));
        EXPECT_EQ(m.Button(PuzzleAction::Subtract0).visible, c.subtract0) << c.level;
        EXPECT_EQ(m.Button(PuzzleAction::Subtract1).visible, c.subtract1) << c.level;
        EXPECT_EQ(m.Button(PuzzleAction::Add).visible, c.add) << c.level;
        EXPECT_EQ(m.Button(PuzzleAction::EnterEq).visible, c.enterEq) << c.level;
        EXPECT_EQ(m.ProblemVisible, c.enterEq) << c.level;
        EXPECT_EQ(m.LinearEqVisible, c.equation) << c.level;
        // Word problems move the entry panel and the correct-answer picture to the right edge,
        // the picture between the learner's model and the equation.
        EXPECT_EQ(m.Entry.Place.left, c.level > 12 ? 5771 : 2640) << c.level;
        EXPECT_EQ(m.CorrectPicPlace.left, c.level > 12 ? 7409 : 3120) << c.level;
        if (c.level > 12) {
            namespace L = AlgebraPictureLayout;
            EXPECT_GE(m.CorrectPicPlace.top, L::EnteredEqLabel.top + L::EnteredEqLabel.height);
            EXPECT_LE(m.CorrectPicPlace.top + m.CorrectPicPlace.height, L::LinearEqPic.top);
        }
        EXPECT_EQ(session.CurrentPuzzleScreen(), &m) << c.level;
    }
    // The last model went out of scope without Continue or Give up, so its destruction alone must
    // make the session forget it.
    EXPECT_EQ(session.CurrentPuzzleScreen(), nullptr);
    EXPECT_FALSE(session.PuzzleSolved);
}

TEST_F(AlgebraPictureModelTest, Level9SubtractionRedrawsAndLogs)
{
    // 15 + 2b and 7 + 3b are both 31 at b = 8.
    OpenEquation(9, 2, 15, 3, 7, 8);
    EXPECT_EQ(Drawn(), QStringLiteral("15 + 2b = 7 + 3b"));
    model.Subtract_Click(0);
    EXPECT_EQ(model.Entry.Title, QStringLiteral("Subtract"));
    EXPECT_EQ(model.Entry.Message, QStringLiteral("For example: 5, b, 2b"));
    // One entry panel serves several buttons, and WhereNext records which of them opened it,
    // including the index of the Subtract button.
    EXPECT_EQ(model.Entry.WhereNext, QStringLiteral("Subtract_Action0"));
    model.Entry.Space = QStringLiteral("7");
    model.EntryOK_Click();
    // 15 - 7 is 8 and 7 - 7 is 0. The zero disappears from the right side together with its plus
    // sign.
    EXPECT_EQ(Drawn(), QStringLiteral("8 + 2b = 3b"));
    EXPECT_FALSE(model.Entry.Visible);
    EXPECT_EQ(model.TakeFocus(), FocusTarget::Subtract0);
    EXPECT_EQ(LogTail(2), (QStringList{"Subtract", "Entry: 7"}));
    // The session keeps the puzzle as posed.
    EXPECT_EQ(session.Weights[2], 7);
}

TEST_F(AlgebraPictureModelTest, Level10SubtractionDisablesSubtractAndFocusesGuess)
{
    OpenEquation(10, 3, 7, 0, 22, 5);
    EXPECT_TRUE(model.Button(PuzzleAction::Subtract0).enabled);
    // 7 + 3b = 22 becomes 3b = 15. Nothing useful is left to subtract, so the button is disabled
    // and the focus moves on to Guess.
    Subtract(0, QStringLiteral("7"));
    EXPECT_EQ(Drawn(), QStringLiteral("3b = 15"));
    EXPECT_FALSE(model.Button(PuzzleAction::Subtract0).enabled);
    EXPECT_EQ(model.TakeFocus(), FocusTarget::Guess);
}

TEST_F(AlgebraPictureModelTest, WithoutPicturesNothingIsMeasuredAndAllElseFollows)
{
    AlgebraPictureModel bare{session};
    int measured = 0;
    // Every call raises the counter, so a single measurement on the bare screen is enough to fail
    // the check for 0 below.
    bare.MeasureEquationText = [&measured](const QString&) { return ++measured; };
    bare.ForgoPictures();
    const auto play = [this](AlgebraPictureModel& screen) {
        // The puzzle is set again for each run, so that both screens start from the same session.
        tarvelon::testing::SetPuzzle(session, 10, 3, 7, 0, 22, 5);
        screen.Open();
        const QString before = screen.StandingText();
        screen.Subtract_Click(0);
        screen.Entry.Space = QStringLiteral("7");
        screen.EntryOK_Click();
        // The results are gathered in a tuple so that text, button state and focus can be compared
        // between the two screens at once.
        return std::tuple{before, screen.StandingText(), screen.Button(PuzzleAction::Subtract0).enabled, screen.TakeFocus()};
    };
    const auto drawn = play(model);
    EXPECT_EQ(play(bare), drawn);
    EXPECT_EQ(std::get<0>(drawn), QStringLiteral("7 + 3b = 22"));
    EXPECT_EQ(std::get<1>(drawn), QStringLiteral("3b = 15"));
    EXPECT_EQ(measured, 0);
    // The fixture's model lays out its equation and gets a real position, while the bare one keeps
    // 0 because its layout is never worked out.
    EXPECT_NE(model.Layout.Right.NumberPic, 0);
    EXPECT_EQ(bare.Layout.Right.NumberPic, 0);
}

// The replay and the report play on a screen without pictures: a third reads the same there.
TEST_F(AlgebraPictureModelTest, AThirdIsTheLetterDividedWithAndWithoutPictures)
{
    AlgebraPictureModel bare{session};
    bare.ForgoPictures();
    const auto play = [this](AlgebraPictureModel& screen) {
        QString message;
        // The analysis puts the equation into the session and receives a pointer to the level, so
        // level 12 is set afterwards.
        EXPECT_TRUE(AnalyseEquation(QStringLiteral("x/3 + 2 = 7"), message, session, &session.Level,
                                    &session.PuzzleAnswer));
        session.Level = 12;
        screen.Open();
        const QString before = screen.StandingText();
        // Level 12 uses the Subtract button with index 1.
        screen.Subtract_Click(1);
        screen.Entry.Space = QStringLiteral("2");
        screen.EntryOK_Click();
        return std::pair{before, screen.StandingText()};
    };
    const auto drawn = play(model);
    EXPECT_EQ(play(bare), drawn);
    // The coefficient of one third is written as a division, and the letter is the x that was
    // typed rather than the usual b.
    EXPECT_EQ(drawn.first, QStringLiteral("2 + x/3 = 7"));
    EXPECT_EQ(drawn.second, QStringLiteral("x/3 = 5"));
}

TEST_F(AlgebraPictureModelTest, RefusalsShowOnlyWithFeedbackOn)
{
    // 12 + 5b = 20 + 3b, where b = 4 makes both sides 32.
    OpenEquation(9, 5, 12, 3, 20, 4);
    // Taking 13 would leave -1 on the left, which is refused at this level. The equation stays
    // exactly as it was.
    Subtract(0, QStringLiteral("13"));
    EXPECT_EQ(model.Feedback, QStringLiteral("You can't subtract 13"));
    EXPECT_EQ(Drawn(), QStringLiteral("12 + 5b = 20 + 3b"));
    // The next button empties the line before it opens the panel.
    model.Guess_Click();
    EXPECT_EQ(model.Feedback, QString());

    session.FeedbackEnabled = false;
    // Guess_Click left the entry panel open, so it is closed before the next subtraction begins.
    model.EntryCancel_Click();
    // bb is no number, and the move is still refused with feedback off. The learner just sees no
    // reason for it.
    Subtract(0, QStringLiteral("bb"));
    EXPECT_EQ(model.Feedback, QString());
    EXPECT_EQ(Drawn(), QStringLiteral("12 + 5b = 20 + 3b"));
}

TEST_F(AlgebraPictureModelTest, Level12AddsAndSubtracts)
{
    OpenEquation(12, 1, -5, 0, 3, 8);
    // The number carries its own minus sign, so "-5" has no space, while the sign before the
    // letter is a part of its own.
    EXPECT_EQ(Drawn(), QStringLiteral("-5 + b = 3"));
    Act(&AlgebraPictureModel::Add_Click, QStringLiteral("5"));
    EXPECT_EQ(Drawn(), QStringLiteral("b = 8"));
    EXPECT_EQ(model.Entry.WhereNext, QStringLiteral("Add_Action"));
    // b - 2b is -b and 8 - 2b stays as it is. Unlike level 9, level 12 lets a side go below zero.
    Subtract(1, QStringLiteral("2b"));
    EXPECT_EQ(Drawn(), QStringLiteral("- b = 8 - 2b"));
    // Subtract(0) stays as it was: its rule does not apply while "+" is shown.
    EXPECT_TRUE(model.Button(PuzzleAction::Subtract0).enabled);
}

TEST_F(AlgebraPictureModelTest, GuessCostsAPointAndWinsWhenRight)
{
    // b = 8 solves 15 + 2b = 7 + 3b.
    OpenEquation(9, 2, 15, 3, 7, 8);
    session.Score = 820;
    session.Level = 9;
    Act(&AlgebraPictureModel::Guess_Click, QStringLiteral("abc/"));  // not a number: no cost
    EXPECT_EQ(session.Score, 820);
    EXPECT_EQ(model.Feedback, QString());
    // 7 is a number but a wrong answer, so it costs one point: 820 becomes 819.
    Act(&AlgebraPictureModel::Guess_Click, QStringLiteral("7"));
    EXPECT_EQ(session.Score, 819);
    EXPECT_EQ(model.Feedback, QStringLiteral("7 is not correct"));
    // A guess may be a fraction, and 16/2 counts as 8.
    Act(&AlgebraPictureModel::Guess_Click, QStringLiteral("16/2"));
    EXPECT_TRUE(session.PuzzleSolved);
    EXPECT_TRUE(model.CorrectVisible);
    EXPECT_TRUE(model.Button(PuzzleAction::Continue).visible);
    // Once the puzzle is solved, Continue replaces the other action buttons. One of them still
    // visible makes the whole condition true and fails the check.
    EXPECT_FALSE(model.Button(PuzzleAction::Guess).visible || model.Button(PuzzleAction::GiveUp).visible || model.Button(PuzzleAction::Subtract0).visible ||
                 model.Button(PuzzleAction::Subtract1).visible || model.Button(PuzzleAction::Add).visible || model.Button(PuzzleAction::EnterEq).visible);
    EXPECT_EQ(model.TakeFocus(), FocusTarget::Continue);
    // The score is read after the win, so the later comparison shows that Continue itself neither
    // adds nor takes points.
    const int score = session.Score;
    model.Continue_Click();
    EXPECT_EQ(LogTail(1), QStringList{"Continue"});
    EXPECT_EQ(session.Score, score);
    EXPECT_EQ(shell.menus, 1);
    EXPECT_EQ(session.CurrentPuzzleScreen(), nullptr);
}

TEST_F(AlgebraPictureModelTest, ClosingUnsolvedGivesUp)
{
    OpenEquation(10, 3, 7, 0, 22, 5);
    session.Level = 10;
    session.Score = 950;
    model.GiveUp_Click();
    EXPECT_EQ(LogTail(1), QStringList{"Give up"});
    // Giving up drops one level, from 10 to 9, and takes 30 points, from 950 to 920.
    EXPECT_EQ(session.Level, 9);
    EXPECT_EQ(session.Score, 920);
    EXPECT_EQ(shell.menus, 1);
}

TEST_F(AlgebraPictureModelTest, ModelWithoutEqualsSignIsRefusedAndLogged)
{
    OpenWordProblem(13, 45);
    Model(QStringLiteral("3x + 4"));
    EXPECT_TRUE(model.Model.Visible);
    // A refused model stays in the open panel for correction, and the focus goes back to its text.
    EXPECT_EQ(model.Model.Space, QStringLiteral("3x + 4"));
    EXPECT_EQ(model.Model.Message, QStringLiteral("An equation must have an equals sign"));
    EXPECT_EQ(model.TakeFocus(), FocusTarget::ModelSpace);
    // The log gets the button, the text as typed and then the reason for the refusal, in that
    // order.
    EXPECT_EQ(LogTail(3), (QStringList{"Model", "Entry: 3x + 4",
                                       "Error in equation (3x + 4): An equation must have an equals sign"}));
    EXPECT_FALSE(model.LinearEqVisible);
}

TEST_F(AlgebraPictureModelTest, ModelsAreReadAsTypedAndALongOneIsRefusedWhole)
{
    OpenWordProblem(13, 45);
    // The start has 9 characters and the ones add 92, which makes 101, just over the limit of 100.
    const QString longModel = QStringLiteral("3x + 4 = ") + QString(92, QLatin1Char('1'));
    Model(longModel);
    EXPECT_TRUE(model.Model.Visible);
    EXPECT_EQ(model.Model.Space, longModel);
    EXPECT_EQ(model.Model.Message, QStringLiteral("Too long: at most 100 characters fit in this box."));
    // The whole text is logged without being cut, and no error line follows it, unlike the model
    // that lacks an equals sign.
    EXPECT_EQ(LogTail(1), (QStringList{"Entry: " + longModel}));
    EXPECT_FALSE(model.LinearEqVisible);

    const QString typed = QString::fromUtf16(u"3x − 4 = 2x + 41");
    // The panel is still open after the refusal, so its text is replaced directly. Calling Model()
    // here would press the button and submit the long text again.
    model.Model.Space = typed;
    model.ModelOK_Click();
    EXPECT_FALSE(model.Model.Visible);
    EXPECT_TRUE(model.LinearEqVisible);
    EXPECT_EQ(session.Barrels[1], 3.0f);
    // The typed minus is the Unicode sign and not the ASCII hyphen, yet it is read as a minus. The
    // shown model has a plain hyphen, while the log keeps what was typed.
    EXPECT_EQ(session.Weights[1], -4.0f);
    EXPECT_EQ(model.EnteredEq, QStringLiteral("3x - 4 = 2x + 41"));
    EXPECT_EQ(LogTail(1), (QStringList{"Entry: " + typed}));
}

TEST_F(AlgebraPictureModelTest, ModelsThatCannotBeSolvedAreRefused)
{
    OpenWordProblem(14, 45);
    // The first case reduces to 1 = 1, true for any b, and the second to 1 = 3, true for none. The
    // third has two unknowns.
    const struct { const char* model; const char* message; } cases[] = {
        {"2b + 1 = 2b + 1", "This equation is an identity"},
        {"2b + 1 = 2b + 3", "This equation is a contradiction"},
        {"b = 3x", "This program cannot handle more than one letter"},
    };
    // The panel is opened once, because a refusal leaves it open for the next case.
    model.EnterEq_Click();
    for (const auto& c : cases) {
        model.Model.Space = QString::fromUtf8(c.model);
        model.ModelOK_Click();
        EXPECT_EQ(model.Model.Message, QString::fromUtf8(c.message)) << c.model;
        EXPECT_TRUE(model.Model.Visible) << c.model;
        EXPECT_FALSE(model.EnteredEqVisible) << c.model;
    }
}

TEST_F(AlgebraPictureModelTest, AcceptedModelIsDrawnAndNamesItsLetter)
{
    OpenWordProblem(15, 5);
    Model(QStringLiteral("3x + 4 = 19"));
    EXPECT_FALSE(model.Model.Visible);
    EXPECT_TRUE(model.EnteredEqVisible);
    EXPECT_EQ(model.EnteredEq, QStringLiteral("3x + 4 = 19"));
    EXPECT_TRUE(model.LinearEqVisible);
    EXPECT_TRUE(model.Button(PuzzleAction::Add).visible);
    EXPECT_TRUE(model.Button(PuzzleAction::Subtract1).visible);
    // 3x + 4 is redrawn with its constant first, while EnteredEq above keeps the order the learner
    // typed.
    EXPECT_EQ(Drawn(), QStringLiteral("4 + 3x = 19"));
    EXPECT_EQ(model.TakeFocus(), FocusTarget::EnterEq);
    model.Add_Click();
    // The example follows the letter of the accepted model, which is x, although the session was
    // opened with b.
    EXPECT_EQ(model.Entry.Message, QStringLiteral("For example: 5, x, 2x"));
    model.EntryCancel_Click();
    // 4 + 3x = 19 becomes 3x = 15, so x = 5, which is also the answer to the puzzle.
    Subtract(1, QStringLiteral("4"));
    EXPECT_EQ(Drawn(), QStringLiteral("3x = 15"));
    Act(&AlgebraPictureModel::Guess_Click, QStringLiteral("5"));
    EXPECT_TRUE(session.PuzzleSolved);
}

TEST_F(AlgebraPictureModelTest, WrongButAcceptableModelLeadsToANotCorrectAnswer)
{
    OpenWordProblem(13, 45);
    Model(QStringLiteral("2b = 10"));
    // 5 does solve 2b = 10, but the story's answer is 45. A correct solution of the wrong model
    // must not win.
    Act(&AlgebraPictureModel::Guess_Click, QStringLiteral("5"));
    EXPECT_FALSE(session.PuzzleSolved);
    EXPECT_EQ(model.Feedback, QStringLiteral("5 is not correct"));
    // A new model replaces the equation from scratch.
    Subtract(1, QStringLiteral("b"));
    Model(QStringLiteral("b + 5 = 50"));
    // The subtraction had turned the first model into b = 10 - b, and none of that may remain in
    // the new equation.
    EXPECT_EQ(Drawn(), QStringLiteral("5 + b = 50"));
}

TEST_F(AlgebraPictureModelTest, ModelButtonSubmitsTypedTextOrOpensAnEmptyPanel)
{
    OpenWordProblem(13, 45);
    model.EnterEq_Click();
    EXPECT_TRUE(model.Model.Visible);
    EXPECT_TRUE(model.Model.HasDefaultRoles);
    model.Model.Space = QStringLiteral("b = 45");
    // The panel is open and filled, so this press acts like OK. The log therefore shows Model
    // twice and then the entry.
    model.EnterEq_Click();
    EXPECT_FALSE(model.Model.Visible);
    EXPECT_EQ(model.EnteredEq, QStringLiteral("b = 45"));
    EXPECT_EQ(LogTail(3), (QStringList{"Model", "Model", "Entry: b = 45"}));
    // With the panel closed the button opens it empty, with the message cleared.
    model.Model.Message = QStringLiteral("old");
    model.EnterEq_Click();
    EXPECT_TRUE(model.Model.Visible);
    EXPECT_EQ(model.Model.Space, QString());
    EXPECT_EQ(model.Model.Message, QString());
    // An empty model is logged and nothing else happens.
    model.ModelOK_Click();
    EXPECT_TRUE(model.Model.Visible);
    // The empty entry is the last thing logged, so no error line follows and the panel simply
    // waits.
    EXPECT_EQ(LogTail(1), QStringList{"Entry: "});
}

TEST_F(AlgebraPictureModelTest, ClickingTheShownModelRecallsItIntoAnEmptyPanel)
{
    OpenWordProblem(13, 45);
    model.EnteredEqLabel_Click();   // nothing to recall yet
    Model(QStringLiteral("b + 5 = 50"));
    model.EnteredEqLabel_Click();   // panel closed
    EXPECT_FALSE(model.Model.Visible);
    model.EnterEq_Click();
    model.EnteredEqLabel_Click();
    EXPECT_EQ(model.Model.Space, QStringLiteral("b + 5 = 50"));
    // Text the learner has begun to type must survive a click on the shown model, which fills the
    // panel only when it is empty.
    model.Model.Space = QStringLiteral("2b");
    model.EnteredEqLabel_Click();
    EXPECT_EQ(model.Model.Space, QStringLiteral("2b"));
}

TEST_F(AlgebraPictureModelTest, OnlyOnePanelIsOpenAtATime)
{
    OpenWordProblem(13, 45);
    model.EnterEq_Click();
    model.Guess_Click();
    EXPECT_FALSE(model.Model.Visible);
    EXPECT_TRUE(model.Entry.Visible);
    // HasDefaultRoles moves with the open panel. Guess gives it to the entry panel, and opening
    // the model panel takes it away again.
    EXPECT_TRUE(model.Entry.HasDefaultRoles);
    model.EnterEq_Click();
    EXPECT_FALSE(model.Entry.Visible);
    EXPECT_FALSE(model.Entry.HasDefaultRoles);
    EXPECT_TRUE(model.Model.Visible);
    model.ModelCancel_Click();
    EXPECT_FALSE(model.Model.Visible);
    // Cancelling returns the focus to the button that opened the panel.
    EXPECT_EQ(model.TakeFocus(), FocusTarget::EnterEq);
    EXPECT_EQ(LogTail(1), QStringList{"ESC"});
}
