// The main menu on screen.
#include "app/ui/mainmenuwindow.h"

#include "platform/ui/forms.h"
#include "platform/ui/textmetrics.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QSignalBlocker>

#include <algorithm>
#include <utility>

namespace tarvelon {

// The model is used by reference, also from the button and key handlers, so it must outlive the
// window. Clicks and keys go to the model, and its changed signal brings the new values back
// through Refresh.
MainMenuWindow::MainMenuWindow(MainMenuModel& menu, std::function<void()> onUserClose, QWidget* parent)
    : QMdiSubWindow(parent), menu_(menu), onUserClose_(std::move(onUserClose))
{
    setObjectName(QStringLiteral("MainMenu"));
    setWindowTitle(tr("Main Menu"));
    setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    // Closing must not delete the window, since closeEvent leaves the decision to onUserClose;
    // CloseFromCode is what deletes it.
    setAttribute(Qt::WA_DeleteOnClose, false);
    setOption(QMdiSubWindow::RubberBandResize, false);

    form_ = new QWidget(this);
    form_->setObjectName(QStringLiteral("MainMenuForm"));
    form_->setFixedSize(Px(this, MainMenuLayout::Width), Px(this, MainMenuLayout::Height));
    setWidget(form_);

    solveAPuzzle_ = MakeButton(QStringLiteral("SolveAPuzzle"), tr("Solve a puzzle"),
                               MainMenuLayout::SolveAPuzzle, &MainMenuModel::SolveAPuzzle_Click);
    enterAnEquation_ = MakeButton(QStringLiteral("EnterAnEquation"), tr("Enter an equation"),
                                  MainMenuLayout::EnterAnEquation, &MainMenuModel::EnterAnEquation_Click);
    getAFileOfEquations_ = MakeButton(QStringLiteral("GetAFileOfEquations"),
                                      tr("Get a file of equations"),
                                      MainMenuLayout::GetAFileOfEquations,
                                      &MainMenuModel::GetAFileOfEquations_Click);
    makeAFileOfEquations_ = MakeButton(QStringLiteral("MakeAFileOfEquations"), tr("Make a file of equations"),
                                       MainMenuLayout::MakeAFileOfEquations,
                                       &MainMenuModel::MakeAFileOfEquations_Click);
    about_ = MakeButton(QStringLiteral("About"), tr("About"), MainMenuLayout::About,
                        &MainMenuModel::About_Click);
    quit_ = MakeButton(QStringLiteral("Quit"), tr("Quit"), MainMenuLayout::Quit,
                       &MainMenuModel::Quit_Click);

    levelDisplay_ = new QLabel(MainMenuModel::tr("Level %1").arg(1), form_);
    levelDisplay_->setObjectName(QStringLiteral("LevelDisplay"));
    levelDisplay_->setFont(ArialFont(15.75, true));
    levelDisplay_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    levelDisplay_->setAlignment(Qt::AlignCenter);
    PlaceAt(levelDisplay_, MainMenuLayout::LevelDisplay);
    // The widest caption keeps a margin inside the sunken frame: a longer word for "Level" in
    // another language widens the box to the left, towards the buttons.
    {
        const QString widest = MainMenuModel::tr("Level %1").arg(menu_.LevelScrollMax);
        const int needed = TextWidth(levelDisplay_->font(), widest) + 2 * levelDisplay_->frameWidth() + Px(this, 180);
        // The room reaches from the right edge of the box to a small gap after the Quit button, so
        // even a very long word cannot push the box over the buttons.
        const int room = levelDisplay_->geometry().right() - Px(this, MainMenuLayout::Quit.right() + 120);
        if (needed > levelDisplay_->width()) {
            const int width = std::min(needed, room);
            const int right = levelDisplay_->geometry().right();
            levelDisplay_->setFixedSize(width, levelDisplay_->height());
            // right() is the last pixel inside the box, hence the 1: with right 199 and a new
            // width of 100 the box starts at 100 and its right edge stays where it was.
            levelDisplay_->move(right + 1 - width, levelDisplay_->y());
        }
    }

    // The top end is the highest level, so that the up arrow raises the level: the bar holds
    // the level negated, whose smallest value (-18) is at the top.
    levelScroll_ = new QScrollBar(Qt::Vertical, form_);
    levelScroll_->setObjectName(QStringLiteral("LevelScroll"));
    levelScroll_->setRange(-menu_.LevelScrollMax, -menu_.LevelScrollMin);
    levelScroll_->setSingleStep(1);
    levelScroll_->setPageStep(1);
    // Set before valueChanged is connected, so filling in the first value does not write back to
    // the model.
    levelScroll_->setValue(-menu_.LevelScrollValue);
    levelScroll_->installEventFilter(this);
    PlaceAt(levelScroll_, MainMenuLayout::LevelScroll);
    // Undoes the negation: at level 3 the bar holds -3, the up arrow makes it -4, and the model is
    // given 4.
    connect(levelScroll_, &QScrollBar::valueChanged, this, [this](int value) {
        menu_.SetLevelScrollValue(-value);
    });

    // The selector cannot keep the focus, so the level also moves with keys anywhere in the menu.
    const std::pair<QKeySequence, int> levelKeys[] = {
        {QKeySequence(Qt::Key_Plus), 1},
        {QKeySequence(Qt::KeypadModifier | Qt::Key_Plus), 1},
        {QKeySequence(Qt::Key_PageUp), 1},
        {QKeySequence(Qt::Key_Minus), -1},
        {QKeySequence(Qt::KeypadModifier | Qt::Key_Minus), -1},
        {QKeySequence(Qt::Key_PageDown), -1},
    };
    for (const auto& [key, step] : levelKeys) {
        auto* shortcut = new QShortcut(key, this);
        // The keys work only while the focus is in this window or one of its children, so other
        // windows of the program keep their own + and Page Up.
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        connect(shortcut, &QShortcut::activated, this, [this, step = step] { StepLevel(step); });
    }
    Describe(levelScroll_, tr("Level"),
             tr("+ or Page Up: higher level; - or Page Down: lower level"));

    scoreLabel_ = new QLabel(tr("Score:"), form_);
    scoreLabel_->setObjectName(QStringLiteral("ScoreLabel"));
    PlaceAt(scoreLabel_, MainMenuLayout::ScoreLabel);
    scoreDisplay_ = new QLabel(QStringLiteral("0"), form_);
    scoreDisplay_->setObjectName(QStringLiteral("ScoreDisplay"));
    // "Score:" fills the room up to the number's place: the number keeps a space from it.
    scoreDisplay_->setContentsMargins(Px(this, 60), 0, 0, 0);
    PlaceAt(scoreDisplay_, MainMenuLayout::ScoreDisplay);

    // Refresh touches the selector, the labels and the buttons, so the connection and the first
    // call wait until all of them exist.
    connect(&menu_, &MainMenuModel::changed, this, &MainMenuWindow::Refresh);
    Refresh();
}

MainMenuWindow::~MainMenuWindow()
{
    // The scroll bar is a child that the base class deletes after this destructor, so it still
    // exists here. Detaching the filter keeps its last events from reaching a window already being
    // torn down.
    levelScroll_->removeEventFilter(this);
}

QPushButton* MainMenuWindow::MakeButton(const QString& name, const QString& caption,
                                        const TwipRect& place, void (MainMenuModel::*handler)())
{
    QPushButton* button = MakePushButton(form_, name, caption);
    PlaceAt(button, place);
    // The window is the context object, so the connection ends with it; the handler itself runs on
    // the model.
    connect(button, &QPushButton::clicked, this, [menu = &menu_, handler] { (menu->*handler)(); });
    Describe(button, caption);
    return button;
}

void MainMenuWindow::StepLevel(int step)
{
    // The shortcuts exist in every mode, but without a visible selector the score decides the
    // level. The second test covers a window that is hidden, as after CloseFromCode, and not yet
    // deleted.
    if (!menu_.LevelScrollVisible || !isVisible()) {
        return;
    }
    // Only the model is changed; the bar and the caption follow through its changed signal.
    menu_.SetLevelScrollValue(menu_.LevelScrollValue + step);
}

void MainMenuWindow::TakeFocus()
{
    solveAPuzzle_->setFocus(Qt::OtherFocusReason);
}

void MainMenuWindow::HoldRefreshes(bool held)
{
    held_ = held;
    // held_ is already off here, otherwise Refresh would only collect the changes again. The
    // exchange empties pending_ first, so nothing is shown twice.
    if (!held && pending_) {
        Refresh(std::exchange(pending_, {}));
    }
}

void MainMenuWindow::Refresh(MainMenuModel::Changes what)
{
    if (held_) {
        // Changes are flags and merge: five changes of the texts during a hold give one refresh at
        // its end, with the model's values of that moment.
        pending_ |= what;
        return;
    }
    if (what & MainMenuModel::Change::LevelSelector) {
        // Without the blocker, setValue would emit valueChanged and send the level back to the
        // model that has just reported it.
        const QSignalBlocker blocker(levelScroll_);
        levelScroll_->setValue(-menu_.LevelScrollValue);
        levelScroll_->setVisible(menu_.LevelScrollVisible);
        // The keys move the level only where the learner chooses it; elsewhere the score does.
        const QString levelHelp = menu_.LevelScrollVisible
                                      ? tr("Change the level with + and - or Page Up and Page Down")
                                      : tr("The level rises and falls with your score");
        if (levelDisplay_->toolTip() != levelHelp) {
            levelDisplay_->setToolTip(levelHelp);
            levelDisplay_->setAccessibleDescription(levelHelp);
        }
    }
    if (!(what & MainMenuModel::Change::Texts)) {
        return;
    }
    // The comparison keeps a screen reader from hearing the level again when only the score has
    // changed.
    if (levelDisplay_->text() != menu_.LevelDisplay) {
        levelDisplay_->setText(menu_.LevelDisplay);
        Announce(levelDisplay_, menu_.LevelDisplay);
    }
    scoreDisplay_->setText(menu_.ScoreDisplay);
    // A longer word for "Score:" in another language pushes the number to the right.
    PlaceAt(scoreDisplay_, MainMenuLayout::ScoreDisplay);
    // Measured after PlaceAt has put the number back in its usual place, so shifts from earlier
    // refreshes do not add up.
    const int labelEnd = scoreLabel_->x() + TextWidth(scoreLabel_->font(), scoreLabel_->text());
    // How far the number must move to start 3 pixels after the label. With the label ending at 60
    // and the number's box at 55 with a margin of 4, past is 60 + 3 - 55 - 4 = 4, and the digits
    // start at 63.
    const int past = labelEnd + 3 - scoreDisplay_->x() - scoreDisplay_->contentsMargins().left();
    if (past > 0) {
        scoreDisplay_->move(scoreDisplay_->x() + past, scoreDisplay_->y());
    }
    scoreDisplay_->setAccessibleName(tr("Score: %1").arg(menu_.ScoreDisplay));
    solveAPuzzle_->setText(menu_.SolveAPuzzleCaption);
    solveAPuzzle_->setAccessibleName(menu_.SolveAPuzzleCaption);
    // Comes last, when the Solve button has its new caption.
    FitButtonTexts(form_);
}

void MainMenuWindow::CloseFromCode()
{
    // The flag lets a close event that still arrives through without calling onUserClose. Deletion
    // waits for the event loop, because the call may come from a handler of one of this window's
    // own buttons.
    closingFromCode_ = true;
    hide();
    deleteLater();
}

void MainMenuWindow::closeEvent(QCloseEvent* event)
{
    if (closingFromCode_) {
        event->accept();
        return;
    }
    // The learner closed the menu: the handler logs, ends the program and unloads this window.
    event->ignore();
    // Without a handler the menu simply stays open, since the event was ignored.
    if (onUserClose_) {
        onUserClose_();
    }
}

bool MainMenuWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == levelScroll_ && event->type() == QEvent::FocusIn) {
        // Hands the focus on at once, so the Solve button has it instead of the selector; the
        // event still goes to the base class.
        solveAPuzzle_->setFocus();
    }
    return QMdiSubWindow::eventFilter(watched, event);
}

}  // namespace tarvelon
