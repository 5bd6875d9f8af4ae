// The algebra picture on screen: the equation in large coloured characters, the word problem
// with its model panel, the action buttons and the entry panel. Shows an AlgebraPictureModel
// after every handler and forwards clicks, typing and the close box to it; the model is the
// PuzzleScreen that Win, the replay and the tests drive.
#pragma once

#include "screens/algebrapicturemodel.h"
#include "screens/ui/puzzlecontrols.h"

#include <QWidget>
#include <array>
#include <utility>
#include <vector>

class QLabel;
class QLineEdit;
class QMdiArea;
class QMdiSubWindow;
class QPlainTextEdit;
class QPushButton;
class QFrame;

namespace tarvelon {

class EntryPanelWidget;

class AlgebraPicture : public QWidget, public AlgebraPictureView {
    Q_OBJECT

public:
    AlgebraPicture(Session& session, QWidget* parent = nullptr);
    ~AlgebraPicture() override;

    // Opens the screen for the session's puzzle: inside area as a fixed-size child window
    // placed like the balance picture, or as a window of its own when area is null. The
    // window deletes itself when it closes.
    static AlgebraPicture* Open(Session& session, QMdiArea* area);

    AlgebraPictureModel& Screen() { return screen_; }
    // A control by its name ("Guess", "Subtract(0)", "EntrySpace", "ModelSpace", ...).
    QWidget* Control(const QString& name) const;
    // While held the model's changes are gathered, not shown; released, the screen shows them
    // at once, its focus where the last of them put it.
    void HoldRefreshes(bool held);
    // Closes the window without the closing steps (no give-up, no main menu): a test or the
    // replay clearing the desktop.
    void Discard();

    // AlgebraPictureView.
    void BringToFront() override;
    void CloseWindow() override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Shows the parts of the model's state that what names.
    void Refresh(AlgebraPictureModel::Changes what = AlgebraPictureModel::Change::Everything);
    // Makes the word problem's box as tall as its story at its width, the screen taller by as
    // much and everything below the box lower by as much: the story is read whole, without
    // scrolling. The designed size is kept where the story fits in it.
    void FitStory();
    // Shows the model panel's message whole, on as many lines as it needs.
    void FitModelMessage(const QString& message);

    // The action's button, named as the actions are and hidden; a click performs the action.
    QPushButton* MakeButton(PuzzleAction action, const QString& caption, const TwipRect& rect,
                            double boldPointSize = 0);
    QLabel* MakeEquationLabel(const QString& name, const QColor& colour);
    void InstallKeys();
    void PressEnter();
    void PressEscape();
    void SyncEquation();

    AlgebraPictureModel screen_;
    bool inCloseEvent_ = false;
    HeldRefreshes<AlgebraPictureModel::Changes> held_;
    FocusTarget pendingFocus_ = FocusTarget::None;   // asked for before the window was first shown

    QWidget* linearEqPic_;
    std::array<QLabel*, 3> numberPic_{};
    std::array<QLabel*, 3> middleSign_{};
    std::array<QLabel*, 3> unkNumPic_{};
    std::array<QLabel*, 3> unkPic_{};
    QLabel* equals_;
    // The buttons in the order they were made, which is the order of the keyboard's Tab.
    std::vector<std::pair<PuzzleAction, QPushButton*>> buttons_;
    QLabel* feedbackBox_;
    QWidget* correctPic_;
    QLabel* correctMsg_;
    QPlainTextEdit* problemLabel_;
    // Pixels the screen and everything below the story have grown by for it.
    int storyExtra_ = 0;
    QLabel* enteredEqLabel_;
    QFrame* modelControls_;
    QLabel* modelTitle_;
    QLabel* modelMessage_;
    QLineEdit* modelSpace_;
    QPushButton* modelOK_;
    QPushButton* modelCancel_;
    EntryPanelWidget* entryControls_;
};

}  // namespace tarvelon
