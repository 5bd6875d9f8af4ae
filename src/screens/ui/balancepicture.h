// The balance picture on screen: the scales with their weights and barrels, the action
// buttons, the feedback line and the entry panel, each at its place in twips. Shows a
// BalancePictureModel model after every handler and forwards clicks, typing and the close box to it;
// the model is the PuzzleScreen that Win, the replay and the tests drive.
#pragma once

#include "screens/balancepicturemodel.h"
#include "screens/ui/puzzlecontrols.h"

#include <QWidget>
#include <map>
#include <utility>
#include <vector>

class QLabel;
class QMdiArea;
class QPushButton;

namespace tarvelon {

class EntryPanelWidget;

class BalancePicture : public QWidget, public BalancePictureView {
    Q_OBJECT

public:
    explicit BalancePicture(Session& session, QWidget* parent = nullptr);
    ~BalancePicture() override;

    // Opens the screen on the session's puzzle: a fixed-size child window of area, centred
    // horizontally and placed at (0.75 x area height - own height) / 2; a window of its own
    // when area is null. The window deletes itself when it closes.
    static BalancePicture* Open(Session& session, QMdiArea* area);

    BalancePictureModel& Screen() { return screen_; }
    // A control by its name: "Guess", "TakeOffWeights", "TakeOffBarrels", "TakeAway", "GiveUp",
    // "Continue", "FeedbackBox", "CorrectPic", "CorrectMsg", "ScalesImage", "WeightPic(1)",
    // "WeightLabel(2)", "EntryControls", "EntrySpace", "EntryOK", "EntryCancel".
    QWidget* Control(const QString& name) const;
    // While held the model's changes are gathered, not shown; released, the screen shows them
    // at once, its focus where the last of them put it.
    void HoldRefreshes(bool held);
    // The picture element of an array, or null ("Weight10", 3).
    QWidget* Element(BalancePictureKind kind, int element) const;
    int ElementCount() const { return static_cast<int>(elements_.size()); }

    // BalancePictureView.
    void BringToFront() override;
    void CloseWindow() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // Shows the parts of the model's state that what names.
    void Refresh(BalancePictureModel::Changes what = BalancePictureModel::Change::Everything);
    // The action's button, named as the actions are; a click performs the action.
    QPushButton* MakeButton(PuzzleAction action, const QString& caption, const TwipRect& rect);
    // Screen readers pass over the artwork but the scales, whose description speaks for the
    // whole picture.
    QWidget* MakeArt(const QString& name, const QString& path, const TwipRect& rect,
                     bool hiddenFromReaders = true);
    void SyncPictures();
    void Restack();
    void SyncFocus();

    Session& session_;
    BalancePictureModel screen_;
    QWidget* scales_;
    std::array<QWidget*, 3> weightPic_{};
    std::array<QLabel*, 3> weightLabel_{};
    QWidget* correctPic_;
    QLabel* feedbackBox_;
    QLabel* correctMsg_;
    // The buttons in the order they were made, which is the order of the keyboard's Tab.
    std::vector<std::pair<PuzzleAction, QPushButton*>> buttons_;
    EntryPanelWidget* entry_;
    std::map<std::pair<BalancePictureKind, int>, QWidget*> elements_;
    bool inCloseEvent_ = false;
    HeldRefreshes<BalancePictureModel::Changes> held_;
};

}  // namespace tarvelon
