// The rows of a file of equations being made, their checks, and the file they make.
#include "puzzles/equationfileeditor.h"

#include "platform/clock.h"
#include "platform/random.h"
#include "platform/unattendeddialogs.h"
#include "puzzles/equationfilecheck.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFileInfo>
#include <QSaveFile>

namespace tarvelon {

namespace {

// Accepts ASCII digits only, whereas QChar::isDigit would also accept digits of other scripts.
bool IsDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

// A level or an answer: in quotes only when a comma in it would end the value (a comma
// between two digits is read as a decimal comma on a line of one entry).
QString NumberValue(const QString& typed)
{
    const QString value = typed.trimmed();
    for (qsizetype i = 0; i < value.size(); ++i) {
        // "2,5" has a digit on both sides of its comma and stays bare; ",5", "5," and "2, 5" are
        // each returned in quotes.
        if (value.at(i) == QLatin1Char(',')
            && (i == 0 || i + 1 == value.size() || !IsDigit(value.at(i - 1)) || !IsDigit(value.at(i + 1)))) {
            return QLatin1Char('"') + value + QLatin1Char('"');
        }
    }
    return value;
}

// A text or an equation: in quotes when it holds a comma, or blanks at either end, or
// nothing at all, which the reader would otherwise not keep.
QString TextValue(const QString& typed, bool keepBlanks)
{
    const QString value = keepBlanks ? typed : typed.trimmed();
    // An empty value becomes a pair of quotes, so a word problem without a text still has
    // something standing in its third place.
    if (value.contains(QLatin1Char(',')) || value.isEmpty() || value.trimmed() != value) {
        return QLatin1Char('"') + value + QLatin1Char('"');
    }
    return value;
}

}  // namespace

// Only the fields of the row's own kind count: a word problem with nothing but its equation field
// filled is empty. FileText, AllUsable and Recheck rely on this same test, so they agree on which
// rows to pass over.
bool EditorRow::IsEmpty() const
{
    return wordProblem ? level.trimmed().isEmpty() && text.trimmed().isEmpty() && answer.trimmed().isEmpty()
                       : equation.trimmed().isEmpty();
}

bool EquationFileEditorModel::AllUsable() const
{
    // Stays false when there are no rows or all are blank, so an empty table does not count as
    // usable.
    bool any = false;
    for (qsizetype i = 0; i < rows_.size(); ++i) {
        if (rows_.at(i).IsEmpty()) {
            continue;
        }
        any = true;
        if (!checks_.at(i).usable) {
            return false;
        }
    }
    return any;
}

void EquationFileEditorModel::SetRow(int row, const EditorRow& value)
{
    // An equal value returns early, so setting a row to what it already holds neither marks the
    // file modified nor emits changed().
    if (row < 0 || row >= rows_.size() || rows_.at(row) == value) {
        return;
    }
    rows_[row] = value;
    Changed();
}

int EquationFileEditorModel::AddRow(bool wordProblem, int after)
{
    EditorRow row;
    row.wordProblem = wordProblem;
    // With three rows, after = 0 inserts at index 1, while after = -1 or 3 appends at index 3.
    const int at = after < 0 || after >= rows_.size() ? static_cast<int>(rows_.size()) : after + 1;
    rows_.insert(at, row);
    Changed();
    return at;
}

void EquationFileEditorModel::RemoveRow(int row)
{
    if (row < 0 || row >= rows_.size()) {
        return;
    }
    rows_.removeAt(row);
    Changed();
}

bool EquationFileEditorModel::MoveRow(int row, int by)
{
    const int to = row + by;
    // Both positions are tested before the move because QList::move needs valid indexes; row 0
    // with by = -1 gives to = -1 and is refused.
    if (row < 0 || row >= rows_.size() || to < 0 || to >= rows_.size()) {
        return false;
    }
    rows_.move(row, to);
    Changed();
    return true;
}

// With leaveOutEmpty false, an empty row still takes up a line, so the row at index i begins on
// line i + 1. Recheck needs that to match verdicts to rows; Save uses the default and drops the
// blank lines.
QByteArray EquationFileEditorModel::FileText(bool leaveOutEmpty) const
{
    QString text;
    for (const EditorRow& row : rows_) {
        if (row.IsEmpty()) {
            if (!leaveOutEmpty) {
                text += QLatin1String("\r\n");
            }
            continue;
        }
        if (row.wordProblem) {
            // Level 2, text "Tom has 3, Ann 4" and answer 7 give mp,2,"Tom has 3, Ann 4",7 with
            // the comma in the text kept inside quotes.
            text += QLatin1String("mp,") + NumberValue(row.level) + QLatin1Char(',') + TextValue(row.text, false)
                + QLatin1Char(',') + NumberValue(row.answer);
        } else {
            text += TextValue(row.equation, false);
        }
        text += QLatin1String("\r\n");
    }
    return text.toUtf8();
}

void EquationFileEditorModel::Changed()
{
    // Set before Recheck, which emits changed(), so a slot that reads Modified() already sees
    // true. Open and StartNew call Recheck directly, because their rows do not count as edits.
    modified_ = true;
    Recheck();
}

// Writes the rows to memory, reads them back through ReadEquationFile and JudgeEquationFile, and
// sorts the verdicts to rows by line number. A second pass then overrules the verdict for rows
// whose state the reader cannot tell.
void EquationFileEditorModel::Recheck()
{
    // Rebuilt at the length of rows_, so both lists can be indexed alike, as AllUsable does; each
    // check starts as not usable.
    checks_ = QList<RowCheck>(rows_.size());
    // The rows as the file holds them, a line each, read back as the game reads a file.
    QByteArray bytes = FileText(false);
    // QBuffer works on the array it is pointed at and does not own it, so bytes must outlive
    // buffer.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    ManualClock clock;
    SeededRandom random(1);
    UnattendedDialogs dialogs;
    // Session and table are new on each recheck, so no entry from an earlier check carries over.
    Session session(clock, random, dialogs);
    FilePuzzles table;
    const EquationFileReading reading = ReadEquationFile(session, table, buffer, QString());
    const QList<EntryVerdict> verdicts = JudgeEquationFile(session, table, reading);
    QList<bool> judged(rows_.size(), false);
    for (const EntryVerdict& v : verdicts) {
        const qint64 row = v.line - 1;
        if (row < 0 || row >= rows_.size()) {
            continue;
        }
        RowCheck& check = checks_[row];
        // When several verdicts fall on one row, a failure stays, while a usable verdict is
        // replaced by the next one.
        if (judged.at(row) && !check.usable) {
            continue;  // the first trouble of a row is the one shown
        }
        judged[row] = true;
        check.usable = v.usable;
        check.level = v.level;
        check.answer = v.answer;
        check.problem = v.usable ? v.note : v.reason;
    }
    // The order of the tests matters: an empty row gets a blank check, a double quote overrides
    // whatever the reader made of the row, and only then is a row without a verdict reported as
    // left out.
    for (qsizetype row = 0; row < rows_.size(); ++row) {
        const EditorRow& r = rows_.at(row);
        if (r.IsEmpty()) {
            checks_[row] = RowCheck{};
        } else if (!Writable(r.equation) || !Writable(r.level) || !Writable(r.text) || !Writable(r.answer)) {
            checks_[row] = RowCheck{};
            checks_[row].problem = QCoreApplication::translate(
                "EquationFileEditorModel",
                "A file of equations cannot hold a double quote (\") inside a value: use single quotes (') instead");
        } else if (!judged.at(row)) {
            checks_[row] = RowCheck{};
            checks_[row].problem =
                QCoreApplication::translate("EquationFileEditorModel", "Left out: a file holds at most 100 entries");
        }
    }
    // Emitted last, when checks_ is complete and matches rows_.
    emit changed();
}

bool EquationFileEditorModel::Open(const QString& path, QString& error)
{
    ManualClock clock;
    SeededRandom random(1);
    UnattendedDialogs dialogs;
    Session session(clock, random, dialogs);
    FilePuzzles table;
    const EquationFileReading reading = ReadEquationFile(session, table, path);
    // Everything so far went into locals, so a refusal here leaves rows_, path_ and modified_
    // untouched. A file with an unreadable line is refused even though it opened.
    if (!reading.Opened || reading.UnreadableLine != 0) {
        error = reading.Error;
        return false;
    }
    QList<EditorRow> rows;
    // Entries are numbered from 1, and so are their fields; field 1 decides whether the entry is a
    // word problem.
    for (int entry = 1; entry <= session.FilePuzzleCount; ++entry) {
        EditorRow row;
        row.wordProblem = FilePuzzles::IsWordProblem(table.Field(entry, 1));
        if (row.wordProblem) {
            row.level = table.Field(entry, 2);
            row.text = table.Field(entry, 3);
            row.answer = table.Field(entry, 4);
        } else {
            row.equation = table.Field(entry, 1);
        }
        rows << row;
    }
    rows_ = rows;
    path_ = reading.Path;
    // Cleared before Recheck, so slots on changed() see a file without edits.
    modified_ = false;
    Recheck();
    return true;
}

// Nothing is written to disk here; only the path is remembered, made absolute.
void EquationFileEditorModel::StartNew(const QString& path)
{
    rows_.clear();
    path_ = QFileInfo(path).absoluteFilePath();
    modified_ = false;
    Recheck();
}

bool EquationFileEditorModel::Save(const QString& path, QString& error)
{
    // QSaveFile writes to a temporary file and replaces the target on commit, so a failed save
    // leaves an existing file as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        error = file.errorString();
        return false;
    }
    file.write(FileText());
    // A failed write also surfaces here, since QSaveFile remembers the error and commit() then
    // returns false.
    if (!file.commit()) {
        error = file.errorString();
        return false;
    }
    path_ = QFileInfo(path).absoluteFilePath();
    modified_ = false;
    // The rows are unchanged, so their checks still hold and the signal alone is enough to
    // announce the new path and modified state.
    emit changed();
    return true;
}

}  // namespace tarvelon
