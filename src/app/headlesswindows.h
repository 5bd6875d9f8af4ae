// The program's windows as models alone: the main menu, the enter-an-equation dialog, the
// About box and both puzzle screens, with no widget behind them. `tarvelon report` replays
// logs on them without a display; the windowed program uses the main window instead.
#pragma once

#include "app/mainmenumodel.h"
#include "log/logclock.h"
#include "log/replay.h"
#include "log/replayhost.h"
#include "log/sections.h"
#include "platform/clock.h"
#include "platform/random.h"
#include "platform/unattendeddialogs.h"
#include "puzzles/enterequation.h"
#include "session/puzzlescreen.h"
#include "session/session.h"
#include "session/shell.h"

#include <memory>
#include <vector>

namespace tarvelon {

class HeadlessWindows final : public Shell, public MainMenuWindows, public ReplayHost {
public:
    // Becomes session.shell.
    explicit HeadlessWindows(Session& session);
    ~HeadlessWindows() override;

    MainMenuModel& Menu() { return menu_; }
    bool MainMenuLoaded() const { return menuLoaded_; }
    // How many times the main menu was brought up.
    int MainMenuShows() const { return menuShows_; }
    // The enter-an-equation dialog while it is open, else null.
    EnterEquationModel* EquationDialog() const;

    // Shell.
    void DisplayMainMenu() override { menu_.DisplayMainMenu(); }
    void DisplayMode() override { menu_.DisplayMode(); }
    void StartPuzzle() override { menu_.StartPuzzle(); }
    void GetNextFilePuzzle() override { menu_.GetNextFilePuzzle(); }

    // MainMenuWindows.
    void LoadMainMenu() override;
    void UnloadMainMenu() override;
    void ShowMainMenu() override;
    void HideMainMenu() override;
    void OpenPuzzleScreen() override;
    void OpenEnterAnEquation() override;
    void OpenAbout() override;
    // No log opens the editor: nothing to show.
    void OpenEquationFileEditor(const QString&) override {}

    // ReplayHost.
    bool MainMenuVisible() const override { return menuLoaded_ && menuShown_; }
    void EnterAnEquation() override { menu_.EnterAnEquation_Click(); }
    void SetEquationEntry(const QString& text) override;
    void EquationOK_Click() override;
    void EquationCancel_Click() override;
    void ShowAbout() override { menu_.About_Click(); }
    void CloseAbout() override;
    void ClosePuzzleScreen() override;
    void CloseAll() override;

private:
    // Frees the screens and dialogs closed before the current one opened: a screen closes
    // from inside its own handler, so it is kept until the next one opens.
    void FreeClosed();

    Session& session_;
    MainMenuModel menu_;
    bool menuLoaded_ = false;
    bool menuShown_ = false;
    bool aboutOpen_ = false;
    int menuShows_ = 0;
    std::unique_ptr<PuzzleScreen> screen_;
    std::unique_ptr<EnterEquationModel> dialog_;
    std::vector<std::unique_ptr<PuzzleScreen>> closedScreens_;
    std::vector<std::unique_ptr<EnterEquationModel>> closedDialogs_;
};

// The seams a replay without a display runs on: the system clock, which the log's stamps
// drive while an entry is replayed; the random numbers; dialogs that only collect their
// messages; and a session in replay mode started now.
struct ReplaySession {
    ReplaySession()
    {
        session.Mode = OperatingMode::ReplayMode;
        session.SessionStartTime = system.Now();
    }
    ReplaySession(const ReplaySession&) = delete;
    ReplaySession& operator=(const ReplaySession&) = delete;

    SystemClock system;
    LogFollowingClock clock{system};
    SeededRandom random{1};
    UnattendedDialogs dialogs;
    Session session{clock, random, dialogs};
};

// What each section of a loaded log starts with when the log is stepped through from its first
// entry, replayed here on never-shown windows: element s for section s (element 0 unused).
// The replay window's jumps start a section with it, as stepping there would have.
std::vector<SectionStartState> SectionStarts(const LoadedLog& log, const SectionIndex& sections);

}  // namespace tarvelon
