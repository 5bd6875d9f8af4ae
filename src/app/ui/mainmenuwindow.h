// The main menu on screen: six buttons, the level with its selector and the score, at their
// places in twips. Shows the state of MainMenuModel and forwards clicks to its handlers.
#pragma once

#include "app/mainmenumodel.h"

#include <QMdiSubWindow>
#include <functional>

class QLabel;
class QPushButton;
class QScrollBar;

namespace tarvelon {

class MainMenuWindow : public QMdiSubWindow {
    Q_OBJECT

public:
    // onUserClose runs when the learner closes the window (its close box, or the main window
    // closing); a close from code (CloseFromCode) does not run it.
    MainMenuWindow(MainMenuModel& menu, std::function<void()> onUserClose, QWidget* parent = nullptr);
    ~MainMenuWindow() override;

    // Shows the parts of the menu's state that what names: the captions, the selector's
    // value and its visibility.
    void Refresh(MainMenuModel::Changes what = MainMenuModel::Change::Everything);
    // While held the refreshes are gathered, not shown; released, the window shows them once.
    void HoldRefreshes(bool held);
    // Closes and destroys the window without counting as the learner closing it.
    void CloseFromCode();
    // Puts the focus on "Solve a puzzle", as every time the menu is shown.
    void TakeFocus();

    QPushButton* SolveAPuzzle() const { return solveAPuzzle_; }
    QPushButton* EnterAnEquation() const { return enterAnEquation_; }
    QPushButton* GetAFileOfEquations() const { return getAFileOfEquations_; }
    QPushButton* MakeAFileOfEquations() const { return makeAFileOfEquations_; }
    QPushButton* About() const { return about_; }
    QPushButton* Quit() const { return quit_; }
    QLabel* LevelDisplay() const { return levelDisplay_; }
    QScrollBar* LevelScroll() const { return levelScroll_; }
    QLabel* ScoreLabel() const { return scoreLabel_; }
    QLabel* ScoreDisplay() const { return scoreDisplay_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPushButton* MakeButton(const QString& name, const QString& caption, const TwipRect& place,
                            void (MainMenuModel::*handler)());
    // The level keys of free-level mode: one level up (step 1) or down (step -1), through the
    // selector's own handler.
    void StepLevel(int step);

    MainMenuModel& menu_;
    std::function<void()> onUserClose_;
    bool closingFromCode_ = false;
    bool held_ = false;
    MainMenuModel::Changes pending_;
    QWidget* form_;
    QPushButton* solveAPuzzle_;
    QPushButton* enterAnEquation_;
    QPushButton* getAFileOfEquations_;
    QPushButton* makeAFileOfEquations_;
    QPushButton* about_;
    QPushButton* quit_;
    QLabel* levelDisplay_;
    QScrollBar* levelScroll_;
    QLabel* scoreLabel_;
    QLabel* scoreDisplay_;
};

}  // namespace tarvelon
