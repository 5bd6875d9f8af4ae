// The one recorder of the main window's hub operations in the tests: the calls in order, the
// main menu's returns counted, and hooks for what a stand-in window does beside recording.
#pragma once

#include "session/session.h"
#include "session/shell.h"

#include <QStringList>
#include <functional>

namespace tarvelon::testing {

class RecordingShell : public Shell {
public:
    // With a session, a started puzzle is recorded with its text ("StartPuzzle 2x = 6").
    explicit RecordingShell(const Session* named = nullptr) : named_(named) {}

    void DisplayMainMenu() override
    {
        ++menus;
        calls << QStringLiteral("DisplayMainMenu");
        MainMenuShown();
    }
    void DisplayMode() override {}
    void StartPuzzle() override
    {
        calls << (named_ != nullptr ? QStringLiteral("StartPuzzle ") + named_->PuzzleText
                                    : QStringLiteral("StartPuzzle"));
        PuzzleStarted();
        if (onStartPuzzle) {
            onStartPuzzle();
        }
    }
    void GetNextFilePuzzle() override {}

    int menus = 0;
    QStringList calls;
    // Runs inside StartPuzzle, as the event loop of a dialog the screen opens would.
    std::function<void()> onStartPuzzle;

protected:
    virtual void MainMenuShown() {}
    virtual void PuzzleStarted() {}

private:
    const Session* named_;
};

}  // namespace tarvelon::testing
