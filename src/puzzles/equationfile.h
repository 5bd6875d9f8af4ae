// Files of equations: a teacher's text file of equations and word problems, read into the
// table FilePuzzles and played in order.
//
// File format: values read with the delimited-field reader. An entry is one value (an
// equation) or four values: "mp" in any case, the level, the problem text, the answer.
// Empty values between entries are skipped; at most 100 entries are read. A quoted value
// that runs over several lines keeps no line break: each break is read as a blank. A comma
// between two digits of an equation is a decimal comma (as the enter-an-equation dialog reads
// it), and so is one in a word problem's answer without quotes on a line of one entry.
//
// How the main menu uses this:
//   "Get a file of equations": after the open-file dialog, ReadEquationFile(session, table,
//   path, onOpened). onOpened runs once the file is open (log "File: " + the full path). When
//   the result says Completed, log "No. of puzzles: " + session.FilePuzzleCount. Then
//   DisplayMainMenu in every case.
//   GetNextFilePuzzle: call TakeNextFilePuzzle(session, table) and act on its choice:
//     Start  - the puzzle is in session (PuzzleText, Level, PuzzleAnswer and, for an
//              equation, the shape): call StartPuzzle.
//     Skip   - the entry cannot be used; PuzzleText is "Error" and the "Solve a puzzle" loop
//              takes the next entry.
//     UsedUp - no entry left; FilePuzzleCount is already 0: beep, set the caption of
//              SolveAPuzzle to "Solve a puzzle" and call DisplayMainMenu.
#pragma once

#include "session/session.h"

#include <QString>

class QIODevice;
#include <array>
#include <functional>

namespace tarvelon {

// The table of a loaded file: entries 1 to 100, fields 1 to 4 (index 0 unused).
// Field 1: the equation, or "mp" for a word problem; fields 2, 3 and 4 of a word problem:
// level, problem text, answer.
struct FilePuzzles {
    static constexpr int Capacity = 100;
    std::array<std::array<QString, 5>, Capacity + 1> Fields;

    QString& Field(int entry, int field) { return Fields[entry][field]; }
    const QString& Field(int entry, int field) const { return Fields[entry][field]; }
    static bool IsWordProblem(const QString& field1) { return field1.toLower() == QLatin1String("mp"); }
};

// Where a value of the file stood and how it was read.
struct ValuePlace {
    qint64 FirstLine = 0;        // the line (from 1) the value begins on; 0 for none read
    qint64 LastLine = 0;         // the line it ends on
    bool Quoted = false;
    bool Unclosed = false;       // quoted, and no closing quote came before the end of the file
    bool DecimalCommas = false;  // commas between digits read as decimal points
    bool CommaAfter = false;     // another value follows on its line
    bool BlanksBefore = false;   // blanks stood before it
    QString AsWritten;           // the value before its line breaks and decimal commas were read
};

struct EquationFileReading {
    QString Path;               // the file's full path
    bool Opened = false;        // the file was opened ("File: " is due)
    bool Completed = false;     // read through ("No. of puzzles: " is due)
    bool LimitReached = false;  // values after the 100th entry were left unread
    int CutOffEntry = 0;        // the word problem cut off by the end of the file, if any
    qint64 UnreadableLine = 0;  // the line (from 1) that could not be read when Cancel stopped
    QString Error;              // the disk error the reading was given up on (Cancel)
    // The line (from 1) each word problem's answer ends on, by entry; 0 for an equation.
    std::array<qint64, FilePuzzles::Capacity + 1> AnswerLines{};
    // Each entry's values, by entry and field (index 0 unused).
    std::array<std::array<ValuePlace, 5>, FilePuzzles::Capacity + 1> Places{};
};

// Reads the file at path into table and session.FilePuzzleCount. An error opening or reading
// the file shows "TARVELON cannot read the file of equations" with "Trying to read " + path, CR LF and
// the error's description, Retry and Cancel, through session.dialogs; Retry repeats the step
// that failed, Cancel gives up at once and keeps the entries read so far (counting the entry
// being read). A word problem cut off by the end of the file is such an error. On success
// session.FilePuzzleIndex is 0; on Cancel as well, since the table it counted is gone.
//
// The file is read as a stream, a line at a time: CR, LF and CR LF all end a line, and only
// what the entries need is held. A line longer than 1 MB, a line that is not text (a NUL byte)
// or a quoted value longer than 1 MB asks Retry (read on after it) or Cancel (stop there),
// naming the line.
EquationFileReading ReadEquationFile(Session& session, FilePuzzles& table, const QString& path,
                                     const std::function<void(const QString& fullPath)>& onOpened = {});
// The same from a device already open (a pipe, standard input); name stands for the path.
EquationFileReading ReadEquationFile(Session& session, FilePuzzles& table, QIODevice& device,
                                     const QString& name);

enum class FilePuzzleChoice { Start, Skip, UsedUp };

// Takes the next entry of the file (FilePuzzleIndex + 1) and says what to do with it; see
// the header comment. A word problem is played at its level rounded halves to even and held
// to 13..18; level 0, or a level or answer that is not a number, skips it. An equation is
// analysed and played at the level the analysis gives. The fields read as numbers are
// trimmed in the table. reason, when given, receives why a skipped entry cannot be used.
FilePuzzleChoice TakeNextFilePuzzle(Session& session, FilePuzzles& table, QString* reason = nullptr);

}  // namespace tarvelon
