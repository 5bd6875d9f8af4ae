// The main window.
#include "app/ui/mainwindow.h"

#include "app/ui/aboutbox.h"
#include "app/ui/mainmenuwindow.h"
#include "app/ui/replaywindows.h"
#include "platform/ui/forms.h"
#include "puzzles/ui/enterequationdialog.h"
#include "puzzles/ui/equationfileeditor.h"
#include "screens/ui/algebrapicture.h"
#include "screens/ui/balancepicture.h"
#include "screens/ui/puzzlecontrols.h"
#include "session/sessionlog.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace tarvelon {

MainWindow::MainWindow(Session& session, QWidget* parent)
    : QMainWindow(parent), session_(session), menu_(session, *this)
{
    setObjectName(QStringLiteral("TarvelonApplication"));
    setWindowTitle(tr("TARVELON"));
    setFont(FormFont());
    area_ = new QMdiArea(this);
    area_->setObjectName(QStringLiteral("MdiArea"));
    area_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    area_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    area_->viewport()->installEventFilter(this);
    setCentralWidget(area_);
    session_.shell = this;
}

MainWindow::~MainWindow()
{
    area_->viewport()->removeEventFilter(this);
    // The child windows go first, while the menu and the session they use are still here.
    delete area_;
    if (session_.shell == this) {
        session_.shell = nullptr;
    }
}

MainMenuWindow* MainWindow::MainMenuForm() const { return menuWindow_.data(); }
AboutBox* MainWindow::AboutForm() const { return about_.data(); }

void MainWindow::DisplayMainMenu() { menu_.DisplayMainMenu(); }
void MainWindow::DisplayMode() { menu_.DisplayMode(); }
void MainWindow::StartPuzzle() { menu_.StartPuzzle(); }
void MainWindow::GetNextFilePuzzle() { menu_.GetNextFilePuzzle(); }

void MainWindow::ShowMaximisedOnce()
{
    if (!isVisible()) {
        // Without a window manager a maximise request is not honoured: fill the screen anyway.
        if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            setGeometry(screen->availableGeometry());
        }
        showMaximized();
    }
}

void MainWindow::HoldViews(bool held)
{
    viewsHeld_ = held;
    HoldNewPictures(held);
    if (menuWindow_) {
        menuWindow_->HoldRefreshes(held);
    }
    for (AlgebraPicture* picture : area_->findChildren<AlgebraPicture*>()) {
        picture->HoldRefreshes(held);
    }
    for (BalancePicture* picture : area_->findChildren<BalancePicture*>()) {
        picture->HoldRefreshes(held);
    }
}

void MainWindow::LoadMainMenu()
{
    ShowMaximisedOnce();
    if (menuWindow_) {
        return;
    }
    menuWindow_ = new MainMenuWindow(menu_, [this] {
        menu_.CloseByUser();
        menu_.Unload();
    });
    menuWindow_->HoldRefreshes(viewsHeld_);
    area_->addSubWindow(menuWindow_);
    FixChildWindowSize(menuWindow_);
    menuWindow_->hide();
    PlaceChildWindow(menuWindow_, UpperCentre);
}

void MainWindow::UnloadMainMenu()
{
    if (menuWindow_) {
        menuWindow_->CloseFromCode();
        menuWindow_ = nullptr;
    }
}

void MainWindow::ShowMainMenu()
{
    if (!menuWindow_) {
        return;
    }
    menuWindow_->show();
    menuWindow_->raise();
    area_->setActiveSubWindow(menuWindow_);
    menuWindow_->TakeFocus();
}

void MainWindow::HideMainMenu()
{
    if (menuWindow_) {
        menuWindow_->hide();
    }
}

// The screen takes the puzzle from the session when it opens and calls
// session.shell->DisplayMainMenu() when it closes.
void MainWindow::OpenPuzzleScreen()
{
    if (session_.Level > 8) {
        AlgebraPicture::Open(session_, area_)->HoldRefreshes(viewsHeld_);
    } else {
        BalancePicture::Open(session_, area_)->HoldRefreshes(viewsHeld_);
    }
}

// The dialog returns through DisplayMainMenu or StartPuzzle.
void MainWindow::OpenEnterAnEquation()
{
    EnterEquationDialog::Open(session_, area_);
}

void MainWindow::OpenAbout()
{
    if (about_) {
        about_->show();
        return;
    }
    about_ = new AboutBox([this] { menu_.AboutClosed(); });
    ShowChild(about_);
}

// "Try it" plays the file in this window, from the main menu.
void MainWindow::OpenEquationFileEditor(const QString& path)
{
    ShowMaximisedOnce();
    EquationFileEditor* editor = EquationFileEditor::Open(area_, path);
    editor->SetTryIt([this](const QByteArray& text) {
        // Only from the main menu, as a learner starts a file: not over an open puzzle.
        if (!menuWindow_ || !menuWindow_->isVisible()) {
            return false;
        }
        menu_.TryFile(text);
        return true;
    });
}

void MainWindow::CloseAbout()
{
    if (about_) {
        about_->close();
    }
}

void MainWindow::ShowChild(QMdiSubWindow* child)
{
    ShowMaximisedOnce();
    area_->addSubWindow(child);
    ShowChildWindow(child, Centre);
}

void MainWindow::OpenReplayWindow(const QString& logFile, const QString& videoFile)
{
    OpenReplay(*this, logFile, videoFile);
}

void MainWindow::CloseByUser()
{
    EndSession(QString());
}

void MainWindow::EndSession(const QString& how)
{
    if (LogBeingWritten(session_)) {
        WhenLogWritten(session_, [this, how] { EndSession(how); });
        return;
    }
    menu_.EndSession(how);
    menu_.Unload();
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // While the log's disk-error box is open the window stays; it closes once the box is
    // answered.
    const bool waitForLog = LogBeingWritten(session_);
    CloseByUser();
    if (waitForLog) {
        event->ignore();
    } else {
        event->accept();
    }
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    // A child window draws its own title bar, with its own icon or else Qt's.
    if (area_ && watched == area_->viewport() && event->type() == QEvent::ChildAdded) {
        auto* child = qobject_cast<QMdiSubWindow*>(static_cast<QChildEvent*>(event)->child());
        if (child && !child->testAttribute(Qt::WA_SetWindowIcon)) {
            child->setWindowIcon(windowIcon());
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

}  // namespace tarvelon
