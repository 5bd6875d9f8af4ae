// What a puzzle screen's model asks of its window besides redrawing it (the model's changed
// signal does that), and what both screens share: their buttons' states, the closing steps.
#pragma once

#include "session/puzzlescreen.h"
#include "session/session.h"

#include <QString>
#include <array>

namespace tarvelon {

// A button as a screen's model has it: shown or hidden, enabled or not.
struct ButtonState {
    bool visible = true;
    bool enabled = true;
};
// The states of a screen's buttons, by action; a screen shows only its own.
using ButtonStates = std::array<ButtonState, PuzzleActionCount>;

class PuzzleScreenView {
public:
    virtual ~PuzzleScreenView() = default;
    virtual void BringToFront() = 0;
    // Destroys the window; the closing steps have run already.
    virtual void CloseWindow() = 0;
};

// The closing steps, whoever closes the screen: the give-up rule for an unsolved puzzle
// (logged as giveUp), the screen no longer current, its window closed, then the main menu.
void RunClosingSteps(Session& session, PuzzleScreen& screen, const QString& giveUp,
                     PuzzleScreenView* view);

}  // namespace tarvelon
