// The algebra picture as a model: what every control shows, and every handler of the screen.
//
// Levels 9 to 12 pose an equation, which the learner changes with "-" (levels 9 to 11) or "+"
// and "-" (level 12) before guessing the unknown. Levels 13 to 18 pose a word problem: the
// learner models it with an equation in the model panel, and the accepted model is drawn and
// solved as at level 12. The widget AlgebraPicture (screens/ui/algebrapicture.h) shows this
// state after each handler and forwards clicks and typing; tests drive the model alone.
#pragma once

#include "session/session.h"
#include "platform/twips.h"
#include "screens/algebraequation.h"
#include "screens/entrypanel.h"
#include "screens/modelpanel.h"

#include <QString>
#include <array>
#include <functional>

namespace tarvelon {

class PuzzleScreen;

// The screen's size in twips (the client area the controls are placed in).
constexpr int AlgebraPictureWidth = 8685;
constexpr int AlgebraPictureHeight = 3660;

class AlgebraPictureModel {
public:
    explicit AlgebraPictureModel(Session& session);

    // Opening the screen: takes the puzzle from the session, makes `self` the current puzzle
    // screen, and sets the controls up for the level.
    void Load(PuzzleScreen* self);

    // The handlers, exactly as clicks run them.
    void Add_Click();
    void Subtract_Click(int index);
    void Guess_Click();
    void EntryOK_Click();
    void EntryCancel_Click();
    void EnterEq_Click();
    void ModelOK_Click();
    void ModelCancel_Click();
    void EnteredEqLabel_Click();
    void GiveUp_Click();
    void Continue_Click();

    // The correct-answer display that Win asks for.
    void ShowCorrect();
    // The closing steps, whoever closes the screen: the give-up rule for an unsolved puzzle,
    // then the main menu.
    void Closing();

    // Shows Coefficients and Constants: the label texts of both sides, their layout, and
    // whether Subtract(0) can still be used.
    void DrawLinearEq();

    // The three actions and the guess, run by the entry panel's OK.
    void ApplySubtractLimited();
    void ApplySubtract();
    void ApplyAdd();
    void CheckGuess();

    // Takes the control the handlers last asked to give the focus to ("" when none).
    QString TakeFocus();

    // State shown by the widget.
    QString Caption;
    AlgebraEquation Equation;
    std::array<SideTexts, 3> Sides;   // index 1 and 2
    EquationLayout Layout;
    bool LinearEqVisible = true;
    bool ProblemVisible = false;
    QString ProblemText;
    bool EnterEqVisible = false;
    bool EnteredEqVisible = false;
    QString EnteredEq;
    bool GuessVisible = true;
    bool AddVisible = false;
    bool Subtract0Visible = false;
    bool Subtract0Enabled = true;
    bool Subtract1Visible = false;
    bool GiveUpVisible = true;
    bool ContinueVisible = false;
    bool CorrectVisible = false;
    QString Feedback;
    TwipRect CorrectPicPlace{3120, 0, 1755, 1755};
    EntryPanel Entry;
    ModelPanel Model;
    ModelPanelLayout ModelLayout;

    // Hooks set by the widget.
    // Width in twips of a text in the equation's font (24 point bold).
    std::function<int(const QString& text)> MeasureEquationText;
    // Closes the screen (GiveUp and Continue); the widget's close runs Closing.
    std::function<void()> RequestClose = [] {};

private:
    QString Letter() const { return session_.UnknownLetter; }
    QString ActionPrompt() const;
    // Logs the action's caption, closes the model panel and opens the entry panel on the action.
    void StartAction(const QString& caption, const QString& prompt, const QString& tag);
    void ClearFeedback();
    void SetFeedback(const QString& text);
    void Finish(const ActionOutcome& outcome);

    Session& session_;
    PuzzleScreen* self_ = nullptr;
    QString focus_;
};

}  // namespace tarvelon
