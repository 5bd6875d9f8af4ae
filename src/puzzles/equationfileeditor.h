// "Make a file of equations" as a model: a table of entries, one row each (an equation, or a
// word problem with its level, text and answer), each checked as it is typed with the checks
// of `tarvelon check` (the row's text is written as the file will hold it and read back as
// the game reads it); rows are added, removed and moved; a file is opened (every entry comes
// back as the game read it) and saved in the file's format, quoted where needed, in UTF-8 with
// Windows line ends.
#pragma once

#include "puzzles/equationfile.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>

namespace tarvelon {

struct EditorRow {
    bool wordProblem = false;
    QString equation;  // an equation's row
    QString level;     // a word problem's row: level, text, answer as typed
    QString text;
    QString answer;

    bool IsEmpty() const;
    bool operator==(const EditorRow&) const = default;
};

// What the game will do with a row.
struct RowCheck {
    bool usable = false;  // played as written
    int level = 0;
    float answer = 0;
    QString problem;  // why it is not usable, or what surprises in how it is read
};

class EquationFileEditorModel : public QObject {
    Q_OBJECT

public:
    EquationFileEditorModel() { Recheck(); }

    const QList<EditorRow>& Rows() const { return rows_; }
    const QList<RowCheck>& Checks() const { return checks_; }
    // The file's path: where it was opened from or last saved to; empty for a new file.
    const QString& Path() const { return path_; }
    // Changed since it was opened or saved.
    bool Modified() const { return modified_; }
    // True when every row is played as written (and there is at least one).
    bool AllUsable() const;

    // Each change checks the rows again and emits changed().
    void SetRow(int row, const EditorRow& value);
    // A new row after row (at the end for -1); returns its index.
    int AddRow(bool wordProblem, int after = -1);
    void RemoveRow(int row);
    // Moves a row one place up or down; false when it cannot move.
    bool MoveRow(int row, int by);

    // Replaces the rows with the file's entries. False with the reason when it cannot be read;
    // the rows are then left as they were.
    bool Open(const QString& path, QString& error);
    // No rows, to be saved at path (a file that does not exist yet).
    void StartNew(const QString& path);
    // Writes the rows (empty ones left out) to path. False with the system's reason.
    bool Save(const QString& path, QString& error);

    // The rows in the file's format: one entry a line, CR LF after each, quotes where needed.
    // Empty rows are blank lines, unless leaveOutEmpty.
    QByteArray FileText(bool leaveOutEmpty = true) const;

    // A value can be written into the file as it stands: no double quote inside.
    static bool Writable(const QString& value) { return !value.contains(QLatin1Char('"')); }

signals:
    void changed();

private:
    void Recheck();
    void Changed();

    QList<EditorRow> rows_;
    QList<RowCheck> checks_;
    QString path_;
    bool modified_ = false;
};

}  // namespace tarvelon
