// What the game will do with each entry of a file of equations, for the teacher who wrote it:
// the level and answer of each entry it plays, and in a teacher's words, with the line and the
// fix, every entry it would skip or play other than as written.
#pragma once

#include "puzzles/equationfile.h"

#include <QList>
#include <QString>

namespace tarvelon {

struct EntryVerdict {
    int entry = 0;
    qint64 line = 0;  // the line the entry begins on
    bool wordProblem = false;
    QString text;
    bool usable = false;
    int level = 0;
    float answer = 0;
    QString reason;             // why it is not usable, beginning "Line N: "
    bool playedAnyway = false;  // not usable, yet the game plays it, not as the teacher wrote it
    QString note;               // how a value was read, when that may surprise ("Line N: ...")
};

// Judges every entry of a file read by ReadEquationFile into table. The session is the one
// the file was read with; its puzzle fields are left as the last entry set them.
QList<EntryVerdict> JudgeEquationFile(Session& session, FilePuzzles& table, const EquationFileReading& reading);

// Where reading stopped before the end of the file, if it did.
struct ReadingStop {
    QString kind;    // "limit", "end of file", "empty", "unreadable"; empty when read through
    QString reason;  // in words, with the line and the fix
    qint64 line = 0;
};
ReadingStop StopOfReading(const EquationFileReading& reading, int entryCount);

}  // namespace tarvelon
