// The main window: a multiple-document window, caption "TARVELON", opened maximised, that
// holds every other window as a child. It carries the main menu (MainMenuModel with its window)
// and answers the hub operations of Shell for the puzzle screens, dialogs and the replay.
//
// The windows it opens: OpenPuzzleScreen() (BalancePicture for levels 1 to 8, AlgebraPicture
// for 9 to 18), OpenEnterAnEquation(), OpenAbout() and, in replay mode, OpenReplayWindow().
// The replay drives the main menu through Menu() (its click handlers, DisplayMainMenu,
// Unload() to close it from code without logging "Quit") and hosts its windows in Area().
#pragma once

#include "app/mainmenumodel.h"
#include "session/session.h"
#include "session/shell.h"

#include <QMainWindow>
#include <QMdiArea>
#include <QPointer>

class QMdiSubWindow;

namespace tarvelon {

class AboutBox;
class MainMenuWindow;

class MainWindow : public QMainWindow, public Shell, public MainMenuWindows {
    Q_OBJECT

public:
    // Becomes session.shell; not shown until the main menu or the replay window opens.
    explicit MainWindow(Session& session, QWidget* parent = nullptr);
    ~MainWindow() override;

    Session& session() { return session_; }
    // The main menu's rules and handlers.
    MainMenuModel& Menu() { return menu_; }
    // The main menu's window; null while the menu is unloaded.
    MainMenuWindow* MainMenuForm() const;
    // The About box while it is open.
    AboutBox* AboutForm() const;
    QMdiArea* Area() const { return area_; }

    // Shell.
    void DisplayMainMenu() override;
    void DisplayMode() override;
    void StartPuzzle() override;
    void GetNextFilePuzzle() override;

    // The first window of replay mode; logFile, when not empty, is opened at once.
    void OpenReplayWindow(const QString& logFile, const QString& videoFile = QString());
    // Closes the About box from code, if it is open; it returns to the main menu as usual.
    void CloseAbout();
    // Adds a child window to the main window and shows it centred.
    void ShowChild(QMdiSubWindow* child);

    // The program is asked to end from outside (the main window closing, a shutdown signal):
    // as closing the main menu, "Quit" and an empty entry are logged and the program ends.
    void CloseByUser();
    // The same for a session ended by a logout, a shutdown or a signal, logged as how.
    void EndSession(const QString& how);

    // MainMenuWindows: called by Menu(); drive the menu through Menu(), not through these.
    void LoadMainMenu() override;
    void UnloadMainMenu() override;
    void ShowMainMenu() override;
    void HideMainMenu() override;
    void OpenPuzzleScreen() override;
    void OpenEnterAnEquation() override;
    void OpenAbout() override;
    void OpenEquationFileEditor(const QString& path) override;

    // Shows the main window filling the screen, the first time only.
    void ShowMaximisedOnce();
    // While held, the main menu and the puzzle screens gather their refreshes, shown once when
    // released.
    void HoldViews(bool held);

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Session& session_;
    MainMenuModel menu_;
    QPointer<QMdiArea> area_;
    QPointer<MainMenuWindow> menuWindow_;
    QPointer<AboutBox> about_;
    bool viewsHeld_ = false;
};

}  // namespace tarvelon
