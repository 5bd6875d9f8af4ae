// The one interface both puzzle screens offer. Win, the replay and the tests drive whichever
// screen is current through it, exactly as the learner's clicks would.
#pragma once

#include <QString>

namespace tarvelon {

class PuzzleScreen {
public:
    virtual ~PuzzleScreen() = default;

    // "BalancePicture" or "AlgebraPicture".
    virtual QString Name() const = 0;

    // Entry panel.
    virtual bool EntryControlsVisible() const = 0;
    virtual QString EntrySpace() const = 0;
    virtual void SetEntrySpace(const QString& text) = 0;
    virtual QString WhereNext() const = 0;

    // Model panel (algebra picture, levels 13 to 18).
    virtual bool ModelControlsVisible() const { return false; }
    virtual QString ModelSpace() const { return {}; }
    virtual void SetModelSpace(const QString&) {}

    // The feedback line as it stands.
    virtual QString FeedbackText() const = 0;

    // The correct-answer display of Win: CorrectPic and CorrectMsg shown, Guess, GiveUp and the
    // action buttons hidden, Continue shown with the focus.
    virtual void ShowCorrect() = 0;

    // Brings the screen to the front.
    virtual void Show() = 0;
    // Closes the screen from code; the closing steps (give-up rule, main menu) run.
    virtual void Close() = 0;

    // Button handlers, callable exactly as a click runs them.
    virtual void EntryOK_Click() = 0;
    virtual void EntryCancel_Click() = 0;
    virtual void Guess_Click() = 0;
    virtual void GiveUp_Click() = 0;
    virtual void Continue_Click() = 0;
    // Balance picture.
    virtual void TakeOffWeights_Click() {}
    virtual void TakeOffBarrels_Click() {}
    virtual void TakeAway_Click() {}
    // Algebra picture.
    virtual void Add_Click() {}
    virtual void Subtract_Click(int index) { (void)index; }
    virtual void EnterEq_Click() {}
    virtual void ModelOK_Click() {}
    virtual void ModelCancel_Click() {}
};

}  // namespace tarvelon
