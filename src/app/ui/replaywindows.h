// The replay's hold on the main window: its main menu, enter-an-equation dialog, About box
// and puzzle screens, driven through the same handlers the learner's clicks ran.
#pragma once

#include "log/replayhost.h"

namespace tarvelon {

class MainWindow;
class Replay;

class ReplayWindows final : public ReplayHost {
public:
    explicit ReplayWindows(MainWindow& window) : window_(window) {}

    bool MainMenuVisible() const override;
    void HideMainMenu() override;
    void EnterAnEquation() override;
    void SetEquationEntry(const QString& text) override;
    void EquationOK_Click() override;
    void EquationCancel_Click() override;
    void ShowAbout() override;
    void CloseAbout() override;
    void ClosePuzzleScreen() override;
    void CloseAll() override;
    void HoldScreens(bool held) override;

private:
    MainWindow& window_;
    // The main window was the active one when the screens were held.
    bool wasActive_ = false;
    bool areaHidden_ = false;
};

// Opens the replay window in the main window (replay mode's first window); logFile, when
// not empty, is read at once as if chosen with the Open button, and videoFile opened beside
// it as if chosen with the Video button. Quit closes the replay window and the main menu
// carries on.
Replay* OpenReplay(MainWindow& window, const QString& logFile,
                   const QString& videoFile = QString());

}  // namespace tarvelon
