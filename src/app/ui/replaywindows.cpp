// The replay's hold on the main window.
#include "app/ui/replaywindows.h"
#include "app/headlesswindows.h"

#include "app/ui/mainmenuwindow.h"
#include "app/ui/mainwindow.h"
#include "log/logclock.h"
#include "log/ui/replaywindow.h"
#include "puzzles/ui/enterequationdialog.h"
#include "session/puzzlescreen.h"

#include <QApplication>
#include <QMdiArea>
#include <memory>

namespace tarvelon {

namespace {

// The enter-an-equation dialog while it is open.
EnterEquationDialog* OpenDialog(MainWindow& window)
{
    // The search covers all depths below the area, so it can also find a dialog that is hidden;
    // the test below sorts those out.
    const auto dialogs = window.Area()->findChildren<EnterEquationDialog*>();
    for (EnterEquationDialog* dialog : dialogs) {
        // isHidden asks about the widget's own state, while isVisible would also fail when a
        // window further out is not shown. A dialog counts as open if either it or its parent
        // widget is not hidden.
        if (!dialog->isHidden() || (dialog->parentWidget() && !dialog->parentWidget()->isHidden())) {
            return dialog;
        }
    }
    return nullptr;
}

}  // namespace

bool ReplayWindows::MainMenuVisible() const
{
    const MainMenuWindow* menu = window_.MainMenuForm();
    if (!menu) {
        return false;
    }
    // Both the menu and its parent widget must be unhidden; a menu without a parent is tested by
    // itself.
    const QWidget* frame = menu->parentWidget() ? menu->parentWidget() : menu;
    return !menu->isHidden() && !frame->isHidden();
}

void ReplayWindows::HideMainMenu() { window_.HideMainMenu(); }

void ReplayWindows::EnterAnEquation() { window_.Menu().EnterAnEquation_Click(); }

void ReplayWindows::SetEquationEntry(const QString& text)
{
    // With no dialog open the text is dropped, and OK and Cancel below likewise do nothing.
    if (EnterEquationDialog* dialog = OpenDialog(window_)) {
        dialog->SetEquationEntry(text);
    }
}

void ReplayWindows::EquationOK_Click()
{
    if (EnterEquationDialog* dialog = OpenDialog(window_)) {
        dialog->OK();
    }
}

void ReplayWindows::EquationCancel_Click()
{
    if (EnterEquationDialog* dialog = OpenDialog(window_)) {
        dialog->Cancel();
    }
}

void ReplayWindows::ShowAbout() { window_.Menu().About_Click(); }

void ReplayWindows::CloseAbout() { window_.CloseAbout(); }

void ReplayWindows::ClosePuzzleScreen()
{
    if (PuzzleScreen* screen = window_.session().CurrentPuzzleScreen()) {
        screen->Close();
    }
}

void ReplayWindows::CloseAll()
{
    // Puzzle screen, dialog and About box return to the main menu when they close, so the menu is
    // unloaded last; unloaded earlier, it could be brought back by them.
    ClosePuzzleScreen();
    if (EnterEquationDialog* dialog = OpenDialog(window_)) {
        dialog->Cancel();
    }
    window_.CloseAbout();
    window_.Menu().Unload();
}

void ReplayWindows::HoldScreens(bool held)
{
    // The main window is made inactive first and its area hidden then: a screen's control
    // that takes the focus only becomes its window's focus child, a control hidden or closed
    // on the way hands on no focus (the focus chain of every window not yet deleted is not
    // walked at each entry), and nothing is shown, placed or drawn on the way. Active again,
    // the main window gives the focus to the control the last entry chose, as after stepping.
    if (held) {
        wasActive_ = QApplication::activeWindow() == &window_;
        if (wasActive_) {
            QApplication::setActiveWindow(nullptr);
        }
        areaHidden_ = !window_.Area()->isHidden();
        window_.Area()->hide();
        window_.HoldViews(true);
    } else {
        window_.HoldViews(false);
        if (areaHidden_) {
            areaHidden_ = false;
            window_.Area()->show();
        }
        if (!wasActive_) {
            return;
        }
        wasActive_ = false;
        const bool none = window_.focusWidget() == nullptr;
        QApplication::setActiveWindow(&window_);
        // Where the last entry left no control with the focus, activation gives it to none.
        if (none && QApplication::focusWidget()) {
            QApplication::focusWidget()->clearFocus();
        }
    }
}

Replay* OpenReplay(MainWindow& window, const QString& logFile, const QString& videoFile)
{
    Session& session = window.session();
    window.ShowMaximisedOnce();
    auto* host = new ReplayWindows(window);
    auto* replay = Replay::Open(session, *host, dynamic_cast<LogFollowingClock*>(&session.clock),
                                window.Area());
    // A jump to a section leaves what stepping there would have.
    replay->Model().SectionStarts = SectionStarts;
    // The host lives as long as the replay window.
    QObject::connect(replay, &QObject::destroyed, [host] { delete host; });
    if (!logFile.isEmpty()) {
        replay->Model().LoadLog(logFile);
        replay->Model().ResetReplay();
    }
    if (!videoFile.isEmpty()) {
        replay->OpenRecording(videoFile);
    }
    return replay;
}

}  // namespace tarvelon
