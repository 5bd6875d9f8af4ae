// The codes a researcher marks while replaying a log beside its class recording ("asks the
// teacher", "off task"), kept in a file of their own beside the log, never inside it: a log
// stays as the program wrote it.
//
// A mark is time-stamped as the log's entries are, by the session it falls in and a stamp
// of that session's clock (1/10,000,000 of a day), so it is kept exactly across reopening
// and the report places it among the entries without any calibration.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <vector>

namespace tarvelon {

struct CodeMark {
    int session = 1;
    std::int64_t stamp = 0;
    QString code;
    QString note;
};

struct CodeBook {
    // The codes to mark with, the first on key 1, the next on key 2 and so on (at most 9).
    QStringList codes;
    // Ordered by session, then stamp.
    std::vector<CodeMark> marks;

    // Adds a mark in its place; its index.
    int Add(CodeMark mark);
    // Moves mark i to stamp within its session; its new index.
    int Move(int i, std::int64_t stamp);
    void Remove(int i);
};

// The list a researcher starts with.
QStringList DefaultCodes();
inline constexpr int MaxCodes = 9;

// The codes file of the log at logPath: the log's name with ".codes" added, beside it.
QString CodesPath(const QString& logPath);

// The codes kept beside the log; nothing when there are none (error then empty) or the file
// cannot be read (error says why).
std::optional<CodeBook> ReadCodes(const QString& logPath, QString* error = nullptr);
// Writes them beside the log at once or not at all. False with the reason in error.
bool WriteCodes(const QString& logPath, const CodeBook& book, QString* error = nullptr);

// The step a mark falls in, of steps at the rising stamps of one session: the first at or
// after the mark (the step the learner was working towards); -1 after the last.
int StepOfMark(const std::vector<std::int64_t>& stepStamps, std::int64_t stamp);

}  // namespace tarvelon
