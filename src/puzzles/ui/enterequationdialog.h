// The enter-an-equation dialog on screen: a message line, a 70-character box, OK and Cancel.
// Shows an EnterEquationModel, redrawn when it reports a change; the replay fills the box and
// calls OK and Cancel directly.
#pragma once

#include "puzzles/enterequation.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QMdiArea;
class QPushButton;

namespace tarvelon {

class EnterEquationDialog : public QWidget {
    Q_OBJECT

public:
    EnterEquationDialog(Session& session, QWidget* parent = nullptr);

    // Opens the dialog afresh: inside area as a fixed-size child window, or as a window of
    // its own when area is null.
    static EnterEquationDialog* Open(Session& session, QMdiArea* area);

    EnterEquationModel& Model() { return model_; }

    void SetEquationEntry(const QString& text);
    QString EquationEntry() const { return model_.EquationEntry; }
    QString Message() const { return model_.MessageLabel; }
    void OK();
    void Cancel();
    // Closes the window without logging or returning to the main menu.
    void Discard();

    QLabel* MessageLabel() const { return messageLabel_; }
    QLineEdit* EquationEntryEdit() const { return equationEntry_; }
    QPushButton* OKButton() const { return ok_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // Shows the parts of the model's state that what names.
    void Refresh(EnterEquationModel::Changes what);
    void FitMessage();
    void CloseWindow();

    EnterEquationModel model_;
    QLabel* messageLabel_;
    QLineEdit* equationEntry_;
    QPushButton* ok_;
    QPushButton* cancel_;
};

}  // namespace tarvelon
