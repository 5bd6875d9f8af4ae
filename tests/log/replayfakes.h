// Recording stand-ins for the windows the replay drives: main menu and dialogs, shell, screen.
#pragma once

#include "session/session.h"
#include "log/replayhost.h"
#include "fakepuzzlescreen.h"
#include "recordingshell.h"

#include <QStringList>
#include <memory>
#include <vector>

namespace tarvelon::testing {

// The main window's side: main menu, enter-an-equation dialog (accepting equations that
// contain "x"), About box, shell operations, script window.
class FakeWindows final : public ReplayHost, public RecordingShell {
public:
    // The session points back at this object from here on and nothing here resets that, so the
    // fake must outlive every use of session.shell. A second FakeWindows on the same session takes
    // the first one's place.
    explicit FakeWindows(Session& session) : RecordingShell(&session), session_(session)
    {
        session.shell = this;
    }

    bool MainMenuVisible() const override { return menuVisible; }
    void HideMainMenu() override { menuVisible = false; }
    void EnterAnEquation() override { calls << QStringLiteral("EnterAnEquation"); menuVisible = false; }
    void SetEquationEntry(const QString& text) override { equation = text; }
    // Works on the text last given to SetEquationEntry. The call is recorded before the check, so
    // "b = 3" leaves "EquationOK b = 3" in calls but changes nothing in the session. An accepted
    // text is stored in both session fields before StartPuzzle, so they are already set when the
    // puzzle starts.
    void EquationOK_Click() override
    {
        calls << QStringLiteral("EquationOK ") + equation;
        if (equation.contains(QLatin1Char('x'))) {
            session_.EnteredEquationText = equation;
            session_.PuzzleText = equation;
            StartPuzzle();
        }
    }
    void EquationCancel_Click() override { calls << QStringLiteral("EquationCancel"); }
    void ShowAbout() override { calls << QStringLiteral("ShowAbout"); }
    void CloseAbout() override { calls << QStringLiteral("CloseAbout"); }
    void ClosePuzzleScreen() override
    {
        calls << QStringLiteral("ClosePuzzleScreen");
        // Only the session's pointer is cleared; the screen stays in screens, so a test can still
        // read it through screen().
        session_.CurrentPuzzle = nullptr;
    }
    void CloseAll() override
    {
        calls << QStringLiteral("CloseAll");
        session_.CurrentPuzzle = nullptr;
        menuVisible = false;
    }
    void ShowScript(const QStringList& lines, int selected) override
    {
        scriptLines = lines;
        scriptSelected = selected;
        scriptVisible = true;
    }
    void SelectScriptLine(int line) override { scriptSelected = line; }
    void HideScript() override { scriptVisible = false; }
    void CloseReplay() override { calls << QStringLiteral("CloseReplay"); }

    bool menuVisible = false;
    QString equation;
    // Owns every screen started so far. The session holds a plain pointer to the newest one, which
    // stays valid when the vector grows because the screens themselves do not move.
    std::vector<std::unique_ptr<FakeScreen>> screens;
    // The newest screen; needs at least one started puzzle, since back() on an empty vector is
    // undefined.
    FakeScreen& screen() { return *screens.back(); }
    QStringList scriptLines;
    int scriptSelected = -1;
    bool scriptVisible = false;

private:
    void MainMenuShown() override { menuVisible = true; }
    void PuzzleStarted() override
    {
        screens.push_back(std::make_unique<FakeScreen>(session_));
        session_.PuzzleSolved = false;
        session_.CurrentPuzzle = screens.back().get();
    }

    Session& session_;
};

}  // namespace tarvelon::testing
