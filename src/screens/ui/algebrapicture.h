// The algebra picture on screen: the equation in large coloured characters, the word problem
// with its model panel, the action buttons and the entry panel. Shows an AlgebraPictureModel
// and forwards clicks and typing to it.
#pragma once

#include "screens/algebrapicturemodel.h"
#include "session/puzzlescreen.h"

#include <QWidget>
#include <array>

class QLabel;
class QLineEdit;
class QMdiArea;
class QMdiSubWindow;
class QPlainTextEdit;
class QPushButton;
class QFrame;

namespace tarvelon {

class EntryPanelWidget;

class AlgebraPicture : public QWidget, public PuzzleScreen {
    Q_OBJECT

public:
    AlgebraPicture(Session& session, QWidget* parent = nullptr);
    ~AlgebraPicture() override;

    // Opens the screen for the session's puzzle: inside area as a fixed-size child window
    // placed like the balance picture, or as a window of its own when area is null.
    static AlgebraPicture* Open(Session& session, QMdiArea* area);

    AlgebraPictureModel& Model() { return model_; }
    // A control by its name ("Guess", "Subtract(0)", "EntrySpace", "ModelSpace", ...).
    QWidget* Control(const QString& name) const;

    // PuzzleScreen.
    QString Name() const override { return QStringLiteral("AlgebraPicture"); }
    bool EntryControlsVisible() const override { return model_.Entry.Visible; }
    QString EntrySpace() const override { return model_.Entry.Space; }
    void SetEntrySpace(const QString& text) override;
    QString WhereNext() const override { return model_.Entry.WhereNext; }
    bool ModelControlsVisible() const override { return model_.Model.Visible; }
    QString ModelSpace() const override { return model_.Model.Space; }
    void SetModelSpace(const QString& text) override;
    QString FeedbackText() const override { return model_.Feedback; }
    void ShowCorrect() override;
    void Show() override;
    void Close() override;
    void EntryOK_Click() override;
    void EntryCancel_Click() override;
    void Guess_Click() override;
    void GiveUp_Click() override;
    void Continue_Click() override;
    void Add_Click() override;
    void Subtract_Click(int index) override;
    void EnterEq_Click() override;
    void ModelOK_Click() override;
    void ModelCancel_Click() override;
    void EnteredEqLabel_Click();
    // Closes the window without the closing steps (no give-up, no main menu): the replay
    // clearing the desktop.
    void Discard();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPushButton* MakeButton(const QString& name, const QString& caption, const TwipRect& rect,
                            double boldPointSize = 0);
    QLabel* MakeEquationLabel(const QString& name, const QColor& colour);
    void InstallKeys();
    void PressEnter();
    void PressEscape();
    // Shows the model's state and moves the focus where the handlers asked.
    void Refresh();
    void SyncEquation();
    template <typename Handler> void Run(Handler handler);

    Session& session_;
    AlgebraPictureModel model_;
    bool closed_ = false;
    QString pendingFocus_;   // asked for before the window was first shown

    QWidget* linearEqPic_;
    std::array<QLabel*, 3> numberPic_{};
    std::array<QLabel*, 3> middleSign_{};
    std::array<QLabel*, 3> unkNumPic_{};
    std::array<QLabel*, 3> unkPic_{};
    QLabel* equals_;
    QPushButton* guess_;
    QPushButton* add_;
    std::array<QPushButton*, 2> subtract_{};
    QPushButton* giveUp_;
    QPushButton* continue_;
    QLabel* feedbackBox_;
    QWidget* correctPic_;
    QLabel* correctMsg_;
    QPlainTextEdit* problemLabel_;
    QPushButton* enterEq_;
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
