// "Make a file of equations" on screen: the table of entries with the check of each row beside
// it, and the buttons to add, remove and move rows, open, save and try the file. A thin view
// over EquationFileEditorModel.
#pragma once

#include "puzzles/equationfileeditor.h"

#include <QWidget>
#include <functional>

class QLabel;
class QMdiArea;
class QPushButton;
class QTableWidget;

namespace tarvelon {

class EquationFileEditor : public QWidget {
    Q_OBJECT

public:
    // Columns of the table.
    enum Column { KindColumn, TextColumn, LevelColumn, AnswerColumn, CheckColumn, ColumnCount };

    explicit EquationFileEditor(QWidget* parent = nullptr);

    // Opens the editor as a child window of area (a window of its own without one), with the
    // file at path when one is given.
    static EquationFileEditor* Open(QMdiArea* area, const QString& path = QString());

    EquationFileEditorModel& Model() { return model_; }
    QTableWidget* Table() const { return table_; }
    QPushButton* Button(const QString& name) const;
    QLabel* Status() const { return status_; }

    // Opens the file at path into the table; a file that cannot be read is named in the status.
    void OpenFile(const QString& path);

    // Asks for the file to open (save false) or to save to (save true); empty for none.
    std::function<QString(bool save)> askPath;
    // "Try it" plays the file's text as a learner would, through play, which says false when
    // it cannot start now (a puzzle or a dialog is open); without it the button is hidden.
    void SetTryIt(std::function<bool(const QByteArray& fileText)> play);
    // Closing with changes not saved: true to close anyway. Asks the teacher by default.
    std::function<bool()> closeUnsaved;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void Refresh();
    void UpdateButtons();
    void RowEdited(int row, int column);
    void SetKind(int row, bool wordProblem);
    void Add(bool wordProblem);
    void Remove();
    void Move(int by);
    void OpenClicked();
    void Save();
    void TryIt();
    void SetStatus(const QString& text);
    QString DefaultAskPath(bool save);

    std::function<bool(const QByteArray& fileText)> tryIt_;
    EquationFileEditorModel model_;
    QTableWidget* table_;
    QLabel* status_;
    QList<QPushButton*> buttons_;
    bool refreshing_ = false;
};

}  // namespace tarvelon
