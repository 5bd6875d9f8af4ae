// What a puzzle screen's model asks of its window besides redrawing it (the model's changed
// signal does that), and the closing steps both screens share.
#pragma once

#include "session/puzzlescreen.h"
#include "session/session.h"

#include <QString>

namespace tarvelon {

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
