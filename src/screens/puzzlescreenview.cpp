// The closing steps of a puzzle screen.
#include "screens/puzzlescreenview.h"

#include "session/scoring.h"
#include "session/shell.h"

namespace tarvelon {

void RunClosingSteps(Session& session, PuzzleScreen& screen, const QString& giveUp,
                     PuzzleScreenView* view)
{
    if (!session.PuzzleSolved) {
        ApplyGiveUp(session, giveUp);
    }
    // If another screen has become current in the meantime, it stays current.
    if (session.CurrentPuzzle == &screen) {
        session.CurrentPuzzle = nullptr;
    }
    // Without a window the step is skipped, and the main menu still comes up if there is a shell.
    if (view != nullptr) {
        view->CloseWindow();
    }
    if (session.shell != nullptr) {
        session.shell->DisplayMainMenu();
    }
}

}  // namespace tarvelon
