// The file-of-equations editor on screen.
#include "puzzles/ui/equationfileeditor.h"

#include "platform/numbers.h"
#include "platform/ui/forms.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

namespace tarvelon {

namespace {
// The window's designed size in twips.
constexpr int Width = 11400;
constexpr int Height = 6600;
}  // namespace

// Builds the table, the status line and two rows of buttons, then fills the table from model_,
// which holds the entries. An edit goes round in a circle: a changed cell reaches RowEdited and a
// changed kind reaches SetKind, both hand an altered copy of the row to the model, and the model's
// changed signal runs Refresh, which writes the rows and their checks back into the table. The
// table is therefore a view: a value written into a cell but not into the model is lost at the
// next Refresh.
EquationFileEditor::EquationFileEditor(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("EquationFileEditor"));
    setWindowTitle(tr("Make a file of equations"));
    setFont(FormFont());
    setFixedSize(Px(this, Width), Px(this, Height));

    table_ = new QTableWidget(0, ColumnCount, this);
    table_->setObjectName(QStringLiteral("Entries"));
    table_->setHorizontalHeaderLabels({tr("Kind"), tr("Equation or text"), tr("Level"), tr("Answer"),
                                       tr("As the game plays it")});
    table_->setAccessibleName(tr("Entries of the file"));
    table_->setSelectionBehavior(QAbstractItemView::SelectItems);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    // Tab leaves the table for the buttons instead of stepping through the cells, so the keyboard
    // can reach the rest of the window.
    table_->setTabKeyNavigation(false);
    table_->setWordWrap(false);
    table_->horizontalHeader()->setSectionResizeMode(TextColumn, QHeaderView::Stretch);
    table_->horizontalHeader()->setSectionResizeMode(CheckColumn, QHeaderView::Stretch);
    table_->setColumnWidth(KindColumn, Px(this, 1700));
    table_->setColumnWidth(LevelColumn, Px(this, 700));
    table_->setColumnWidth(AnswerColumn, Px(this, 900));
    // cellChanged also fires when code sets a cell's text, which is why Refresh blocks the table's
    // signals while it writes.
    connect(table_, &QTableWidget::cellChanged, this, &EquationFileEditor::RowEdited);
    connect(table_, &QTableWidget::currentCellChanged, this, [this](int row, int, int previous) {
        // The check of the row in hand, whole, below the table and for a screen reader.
        const bool valid = row >= 0 && row < model_.Checks().size() && table_->item(row, CheckColumn);
        const QString check = valid ? table_->item(row, CheckColumn)->text() : QString();
        table_->setAccessibleDescription(check);
        // Moving along the columns of one row leaves the status line alone, so a message such as
        // "Saved as" stays until another row is chosen.
        if (row != previous && !refreshing_) {
            status_->setText(check);
        }
        UpdateButtons();
    });

    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("Status"));
    status_->setWordWrap(true);
    // Room for a long check of three lines, so that a wrapped message is never cut by the
    // buttons around it.
    status_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    status_->setMinimumHeight(3 * status_->fontMetrics().lineSpacing() + 4);

    // Makes a button whose slot takes no argument and enters it in buttons_, where Button() finds
    // it by its object name. Buttons that pass an argument, such as Move(-1), are connected by
    // hand below and must be added to buttons_ as well.
    const auto button = [this](const QString& name, const QString& caption, void (EquationFileEditor::*slot)()) {
        QPushButton* b = MakePushButton(this, name, caption);
        Describe(b, caption);
        connect(b, &QPushButton::clicked, this, slot);
        buttons_ << b;
        return b;
    };
    auto* rowButtons = new QHBoxLayout;
    rowButtons->addWidget(MakePushButton(this, QStringLiteral("AddEquation"), tr("Add an equation")));
    // The button is fetched back by its place in the layout, 0 here and 1 for the next one, so a
    // widget put in front of them would need these indexes changed.
    buttons_ << static_cast<QPushButton*>(rowButtons->itemAt(0)->widget());
    connect(buttons_.last(), &QPushButton::clicked, this, [this] { Add(false); });
    Describe(buttons_.last(), buttons_.last()->text());
    rowButtons->addWidget(MakePushButton(this, QStringLiteral("AddWordProblem"), tr("Add a word problem")));
    buttons_ << static_cast<QPushButton*>(rowButtons->itemAt(1)->widget());
    connect(buttons_.last(), &QPushButton::clicked, this, [this] { Add(true); });
    Describe(buttons_.last(), buttons_.last()->text());
    rowButtons->addWidget(button(QStringLiteral("Remove"), tr("Remove"), &EquationFileEditor::Remove));
    QPushButton* up = MakePushButton(this, QStringLiteral("MoveUp"), tr("Move up"));
    Describe(up, tr("Move up"), QStringLiteral("Alt+Up"));
    // The shortcut works through the button, so it does nothing while UpdateButtons has the button
    // disabled, as on the first row.
    up->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Up));
    connect(up, &QPushButton::clicked, this, [this] { Move(-1); });
    buttons_ << up;
    rowButtons->addWidget(up);
    QPushButton* down = MakePushButton(this, QStringLiteral("MoveDown"), tr("Move down"));
    Describe(down, tr("Move down"), QStringLiteral("Alt+Down"));
    down->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Down));
    connect(down, &QPushButton::clicked, this, [this] { Move(1); });
    buttons_ << down;
    rowButtons->addWidget(down);
    rowButtons->addStretch();

    auto* fileButtons = new QHBoxLayout;
    fileButtons->addWidget(button(QStringLiteral("OpenFile"), tr("Open..."), &EquationFileEditor::OpenClicked));
    fileButtons->addWidget(button(QStringLiteral("Save"), tr("Save..."), &EquationFileEditor::Save));
    fileButtons->addWidget(button(QStringLiteral("TryIt"), tr("Try it"), &EquationFileEditor::TryIt));
    fileButtons->addStretch();
    QPushButton* closeButton = MakePushButton(this, QStringLiteral("Close"), tr("Close"));
    Describe(closeButton, tr("Close"));
    connect(closeButton, &QPushButton::clicked, this, [this] { CloseWindowOf(this); });
    buttons_ << closeButton;
    fileButtons->addWidget(closeButton);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(table_, 1);
    layout->addLayout(rowButtons);
    layout->addWidget(status_);
    layout->addLayout(fileButtons);

    // The path and the closing question are asked through callables, so the code that opens, saves
    // and closes does not depend on the dialogs. askPath gets true for saving and false for
    // opening, and an empty answer means that nothing was chosen.
    askPath = [this](bool save) { return DefaultAskPath(save); };
    // True means the changes may be lost. No is the default button, so pressing Enter at once
    // keeps the window open.
    closeUnsaved = [this] {
        return QMessageBox::question(this, windowTitle(), tr("The file has changes that are not saved. Close anyway?"),
                                     QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
            == QMessageBox::Yes;
    };
    connect(&model_, &EquationFileEditorModel::changed, this, &EquationFileEditor::Refresh);
    // Has to come after all buttons are made: Refresh calls UpdateButtons, which looks them up by
    // name and uses the result without a null test.
    Refresh();
}

EquationFileEditor* EquationFileEditor::Open(QMdiArea* area, const QString& path)
{
    auto* editor = new EquationFileEditor;
    // The file is loaded before the window is shown; with an empty path the editor keeps the
    // model's starting state.
    if (!path.isEmpty()) {
        editor->OpenFile(path);
    }
    if (area == nullptr) {
        // Without an area the editor is a window of its own and deletes itself on closing, so the
        // returned pointer ends with it.
        editor->setAttribute(Qt::WA_DeleteOnClose);
        editor->show();
    } else {
        ShowChildWindow(AddChildWindow(area, editor, QStringLiteral("EquationFileEditorWindow")), UpperCentre);
    }
    editor->table_->setFocus();
    return editor;
}

// Looks among buttons_ by object name, not by caption, so the result does not depend on the
// language shown. An unknown name gives null.
QPushButton* EquationFileEditor::Button(const QString& name) const
{
    for (QPushButton* b : buttons_) {
        if (b->objectName() == name) {
            return b;
        }
    }
    return nullptr;
}

// Rewrites the whole table from the model. Combo boxes and items that exist are reused and missing
// ones are made, so it can run after any change, including a change in the number of rows.
void EquationFileEditor::Refresh()
{
    refreshing_ = true;
    // Without the blocker each setText below would report an edit, and RowEdited would be called
    // for text the model already has. It also silences currentCellChanged, so the buttons and the
    // accessible description are brought up to date by hand at the end.
    const QSignalBlocker blocker(table_);
    // Remembered before the row count changes, since removing rows can move the current cell.
    const int currentRow = table_->currentRow();
    const int currentColumn = table_->currentColumn();
    const auto& rows = model_.Rows();
    const auto& checks = model_.Checks();
    table_->setRowCount(static_cast<int>(rows.size()));
    for (int r = 0; r < rows.size(); ++r) {
        const EditorRow& row = rows.at(r);
        auto* kind = qobject_cast<QComboBox*>(table_->cellWidget(r, KindColumn));
        if (kind == nullptr) {
            kind = new QComboBox;
            kind->addItems({tr("Equation"), tr("Word problem")});
            kind->setAccessibleName(tr("Kind"));
            // activated fires for a choice by the user and not for setCurrentIndex, so the refresh
            // below does not set it off. The row is looked up when the choice is made, by finding
            // this combo box in the table, instead of being fixed when the box is created.
            connect(kind, &QComboBox::activated, this, [this, kind](int index) {
                for (int i = 0; i < table_->rowCount(); ++i) {
                    if (table_->cellWidget(i, KindColumn) == kind) {
                        SetKind(i, index == 1);
                    }
                }
            });
            table_->setCellWidget(r, KindColumn, kind);
        }
        kind->setCurrentIndex(row.wordProblem ? 1 : 0);
        const RowCheck& check = checks.at(r);
        // Fills one cell of row r, making its item the first time, and returns the item so that
        // the check cell can get a tooltip and a colour. The flags are set each time because a row
        // that changes its kind also changes which cells can be typed in.
        const auto setCell = [&](int column, const QString& text, bool editable) {
            QTableWidgetItem* item = table_->item(r, column);
            if (item == nullptr) {
                item = new QTableWidgetItem;
                table_->setItem(r, column, item);
            }
            item->setText(text);
            item->setFlags(editable ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable
                                    : Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            return item;
        };
        setCell(TextColumn, row.wordProblem ? row.text : row.equation, true);
        // An equation's level and answer are the game's: shown, not typed.
        const QString gameLevel = check.usable ? QString::number(check.level) : QString();
        const QString gameAnswer = check.usable ? SingleText(check.answer) : QString();
        setCell(LevelColumn, row.wordProblem ? row.level : gameLevel, row.wordProblem);
        setCell(AnswerColumn, row.wordProblem ? row.answer : gameAnswer, row.wordProblem);
        QString verdict;
        // An empty row gets no verdict. A usable one reads like "Level 3, answer 12"; one that is
        // not usable starts with "Not played as written". A problem, if there is one, follows
        // after a colon in both cases.
        if (!row.IsEmpty()) {
            verdict = check.usable ? tr("Level %1, answer %2").arg(check.level).arg(SingleText(check.answer))
                                   : tr("Not played as written");
            if (!check.problem.isEmpty()) {
                // The row's own line goes without saying: the rows are numbered as the lines.
                QString problem = check.problem;
                const QString ownLine =
                    QCoreApplication::translate("EquationFileCheck", "Line %1: %2").arg(QString::number(r + 1), QString());
                if (problem.startsWith(ownLine)) {
                    problem.remove(0, ownLine.size());
                }
                verdict += QStringLiteral(": ") + problem;
            }
        }
        QTableWidgetItem* checkItem = setCell(CheckColumn, verdict, false);
        checkItem->setToolTip(verdict);
        // Red marks a row that has content but is not usable; Save's message refers to this
        // colour.
        checkItem->setForeground(check.usable || row.IsEmpty() ? palette().color(QPalette::Text) : QColor(0xB0, 0, 0));
    }
    // The old position is restored if that row still exists. After a removal that made the table
    // shorter, the caller chooses the new row.
    if (currentRow >= 0 && currentRow < rows.size()) {
        table_->setCurrentCell(currentRow, std::max(currentColumn, 0));
    }
    const QString name = model_.Path().isEmpty() ? tr("New file") : QFileInfo(model_.Path()).fileName();
    // Gives for example "Make a file of equations - sums.txt *", where the star stands for unsaved
    // changes.
    SetWindowTitleOf(this, tr("Make a file of equations") + QStringLiteral(" - ") + name
                               + (model_.Modified() ? QStringLiteral(" *") : QString()));
    UpdateButtons();
    const int row = table_->currentRow();
    // The handler that normally sets this was silenced above, and the check of the current row may
    // have changed although the row did not.
    if (row >= 0 && table_->item(row, CheckColumn)) {
        table_->setAccessibleDescription(table_->item(row, CheckColumn)->text());
    }
    refreshing_ = false;
}

// Sets the buttons by the current row and the model. The names must be the ones given in the
// constructor. Of three rows, row 0 cannot move up and row 2 cannot move down, and with no current
// row (-1) Remove and both moves are off.
void EquationFileEditor::UpdateButtons()
{
    const int row = table_->currentRow();
    const bool hasRow = row >= 0 && row < model_.Rows().size();
    Button(QStringLiteral("Remove"))->setEnabled(hasRow);
    Button(QStringLiteral("MoveUp"))->setEnabled(hasRow && row > 0);
    Button(QStringLiteral("MoveDown"))->setEnabled(hasRow && row + 1 < model_.Rows().size());
    // The button stays hidden until SetTryIt has supplied a function to call.
    Button(QStringLiteral("TryIt"))->setVisible(static_cast<bool>(tryIt_));
    Button(QStringLiteral("TryIt"))->setEnabled(model_.AllUsable());
}

void EquationFileEditor::RowEdited(int row, int column)
{
    // Changes made by Refresh itself are not edits, and a row the model does not have cannot be
    // stored.
    if (refreshing_ || row < 0 || row >= model_.Rows().size()) {
        return;
    }
    // The edit is made on a copy and handed over whole through SetRow, so the model learns of the
    // change and can check the row anew.
    EditorRow value = model_.Rows().at(row);
    const QString text = table_->item(row, column) ? table_->item(row, column)->text() : QString();
    if (column == TextColumn) {
        (value.wordProblem ? value.text : value.equation) = text;
    } else if (column == LevelColumn && value.wordProblem) {
        value.level = text;
    } else if (column == AnswerColumn && value.wordProblem) {
        value.answer = text;
    } else {
        // For an equation the level and answer are only shown, so a change in those columns is not
        // taken into the model.
        return;
    }
    // The order matters: the verdict is read from the check cell, and that cell holds the new one
    // only after the model's changed signal has run Refresh.
    model_.SetRow(row, value);
    // The row's check, whole, below the table; a new trouble is read out.
    const QString verdict = table_->item(row, CheckColumn) ? table_->item(row, CheckColumn)->text() : QString();
    status_->setText(verdict);
    if (!model_.Checks().at(row).usable && !verdict.isEmpty()) {
        Announce(status_, verdict);
    }
}

void EquationFileEditor::SetKind(int row, bool wordProblem)
{
    EditorRow value = model_.Rows().at(row);
    // Choosing the kind the row already has must stop here: for an equation the lines below would
    // otherwise replace it with its unused text field and so lose what was typed.
    if (value.wordProblem == wordProblem) {
        return;
    }
    // What was typed stays: an equation becomes the text of a word problem, and back.
    if (wordProblem) {
        // The typed text is moved, not copied, so only the field of the present kind is filled.
        // The level and answer are left as they are in both directions.
        value.text = value.equation;
        value.equation.clear();
    } else {
        value.equation = value.text;
        value.text.clear();
    }
    value.wordProblem = wordProblem;
    model_.SetRow(row, value);
}

// Adds a row by way of the model, which is told the current row and returns the index of the new
// one, then opens a cell for typing: the level for a word problem, the equation itself otherwise.
void EquationFileEditor::Add(bool wordProblem)
{
    const int row = model_.AddRow(wordProblem, table_->currentRow());
    // Made current before Refresh, which keeps the current cell and sets the buttons by it. The
    // editing comes last because it needs the cell's item, and Refresh is what creates that.
    table_->setCurrentCell(row, wordProblem ? LevelColumn : TextColumn);
    Refresh();
    table_->setFocus(Qt::OtherFocusReason);
    table_->editItem(table_->item(row, wordProblem ? LevelColumn : TextColumn));
}

void EquationFileEditor::Remove()
{
    const int row = table_->currentRow();
    model_.RemoveRow(row);
    if (model_.Rows().isEmpty()) {
        table_->setCurrentCell(-1, -1);
    } else {
        // The selection stays at the same index, which now holds the next row. When the last of
        // three rows (index 2) is removed, min(2, 1) = 1 picks the new last one.
        table_->setCurrentCell(std::min<int>(row, static_cast<int>(model_.Rows().size()) - 1), TextColumn);
    }
    Refresh();
}

// Moves the current row up (-1) or down (1). The current cell goes along with it, so pressing the
// shortcut again carries the same entry further. If the model refuses the move, nothing changes.
void EquationFileEditor::Move(int by)
{
    const int row = table_->currentRow();
    const int column = std::max(table_->currentColumn(), 0);
    if (model_.MoveRow(row, by)) {
        table_->setCurrentCell(row + by, column);
        Refresh();
    }
}

// Replaces the entries without asking about unsaved changes, so a caller with entries at stake
// must ask first, as OpenClicked does. A path that does not exist is no error: it starts a new
// file under that name.
void EquationFileEditor::OpenFile(const QString& path)
{
    if (!QFileInfo::exists(path)) {
        model_.StartNew(path);
        SetStatus(tr("New file: %1").arg(model_.Path()));
        return;
    }
    QString error;
    if (model_.Open(path, error)) {
        //: %1 is the file's path, %2 the number of its entries.
        SetStatus(tr("Opened %1, entries: %2").arg(model_.Path()).arg(model_.Rows().size()));
    } else {
        SetStatus(tr("%1 cannot be opened: %2").arg(path, error));
    }
}

void EquationFileEditor::OpenClicked()
{
    // Asked before the file dialog, so a user who wants to keep the changes does not choose a file
    // in vain.
    if (model_.Modified() && !closeUnsaved()) {
        return;
    }
    const QString path = askPath(false);
    if (!path.isEmpty()) {
        OpenFile(path);
    }
}

void EquationFileEditor::Save()
{
    // The path is asked for at every save, also when the file already has one; the dialog then
    // starts from it.
    const QString path = askPath(true);
    if (path.isEmpty()) {
        return;
    }
    QString error;
    if (model_.Save(path, error)) {
        // Rows that are not usable do not prevent saving, so unfinished work can be kept; the
        // message points them out instead.
        SetStatus(model_.AllUsable() ? tr("Saved as %1").arg(model_.Path())
                                     : tr("Saved as %1; the rows marked in red will not be played as written")
                                           .arg(model_.Path()));
    } else {
        SetStatus(tr("%1 cannot be saved: %2").arg(path, error));
    }
}

void EquationFileEditor::SetTryIt(std::function<bool(const QByteArray&)> play)
{
    tryIt_ = std::move(play);
    // Needed for the button to appear, since its visibility depends on tryIt_.
    Refresh();
}

void EquationFileEditor::TryIt()
{
    // tryIt_ gets the entries as the file's text, so unsaved changes can be tried too. It returns
    // false when the game could not be started, and the message then says what to do.
    if (tryIt_ && model_.AllUsable() && !tryIt_(model_.FileText())) {
        SetStatus(tr("Try it starts from the main menu: finish or close the puzzle or dialog that is open first"));
    }
}

// For the outcome of an action: shown and also read out. Moving between rows sets the label
// directly, without an announcement.
void EquationFileEditor::SetStatus(const QString& text)
{
    status_->setText(text);
    Announce(status_, text);
}

QString EquationFileEditor::DefaultAskPath(bool save)
{
    const QString start = model_.Path();
    const QString filter = tr("Text files (*.txt)");
    // Both dialogs return an empty string when the user cancels, which the callers take as nothing
    // to do.
    return save ? QFileDialog::getSaveFileName(this, tr("Save the file of equations"), start, filter)
                : QFileDialog::getOpenFileName(this, tr("Open a file of equations"), start, filter);
}

void EquationFileEditor::closeEvent(QCloseEvent* event)
{
    // The question comes up only if there are unsaved changes and the entries give some text to
    // write. Ignoring the event is what keeps the window open when the answer is no.
    if (model_.Modified() && !model_.FileText().isEmpty() && !closeUnsaved()) {
        event->ignore();
        return;
    }
    event->accept();
}

}  // namespace tarvelon
