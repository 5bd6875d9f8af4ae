// What a replay needs of the windows around it. PlayerHost is what the entry player acts on:
// the main menu, the enter-an-equation dialog, the About box and the puzzle screens.
// ReplayHost adds what only the replay window uses: the script window and leaving the
// replay. The main window's adapter implements both; the report's model windows and the
// tests' fakes implement what they stand in for.
#pragma once

#include <QString>
#include <QStringList>

namespace tarvelon {

class PlayerHost {
public:
    virtual ~PlayerHost() = default;

    // Main menu.
    virtual bool MainMenuVisible() const = 0;
    virtual void HideMainMenu() = 0;
    // The main menu's "Enter an equation" handler: hides the menu and opens the dialog.
    virtual void EnterAnEquation() = 0;

    // Enter-an-equation dialog.
    virtual void SetEquationEntry(const QString& text) = 0;
    virtual void EquationOK_Click() = 0;
    virtual void EquationCancel_Click() = 0;

    // About box.
    virtual void ShowAbout() = 0;
    virtual void CloseAbout() = 0;

    // Closes the current puzzle screen from code (its closing steps run) if one is open.
    virtual void ClosePuzzleScreen() = 0;
    // Closes the main menu, the enter-an-equation dialog, the directory dialog, the About box
    // and both puzzle screens, whichever are open, without logging or scoring.
    virtual void CloseAll() = 0;
};

class ReplayHost : public PlayerHost {
public:
    // Script window: shows the lines with line `selected` highlighted; selects a line; hides.
    virtual void ShowScript(const QStringList& lines, int selected) { (void)lines; (void)selected; }
    virtual void SelectScriptLine(int line) { (void)line; }
    virtual void HideScript() {}

    // Width of a text in the replay window's font (the script's column padding).
    virtual double TextWidth(const QString& text) const { return double(text.size()); }

    // The replay window comes back in front of what an entry brought up, as after every step;
    // active, it takes the focus too, as a click in it does.
    virtual void KeepReplayInSight(bool active) { (void)active; }

    // The replay window closes (Quit); the program carries on with the main menu.
    virtual void CloseReplay() {}

    // A jump replays many entries at once: while held, the windows the entries act on are not
    // shown, so that none is drawn, placed or given the focus on the way; released, they show
    // as the last entry left them.
    virtual void HoldScreens(bool held) { (void)held; }
};

}  // namespace tarvelon
