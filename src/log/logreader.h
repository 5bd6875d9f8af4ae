// Reading a session log back: one entry a line, a time stamp, a comma and the text in quotes.
#pragma once

#include "session/session.h"

#include <QString>
#include <cstdint>

namespace tarvelon {

// The most entries a replay holds; the slot after the last one is the sentinel.
constexpr int MaxLogEntries = LogBuffer::Capacity - 1;

// One line of a log: the stamp before the first comma, the text from the quote after that
// comma to the last quote of the line (the writer does not escape quotes inside the text).
// False when the line cannot be read so.
bool ParseLogLine(const QString& line, std::int32_t& stamp, QString& text);

struct LogReadResult {
    bool opened = false;
    QString error;             // the system's description when the file could not be read
    int entryCount = 0;
    int skippedLines = 0;      // lines that are neither blank nor a stamp and a text
    int firstSkippedLine = 0;  // 1-based line number of the first of them
};

// Reads the log at path into log (entries 1..entryCount, at most MaxLogEntries), sets
// LogTimes[0] to the time of entry 1 and the sentinel entryCount + 1 (empty text, time of
// the last entry). Text is UTF-8, or Windows-1252 when it is not valid UTF-8.
LogReadResult ReadLogFile(const QString& path, LogBuffer& log);

// The same from text already in memory.
LogReadResult ReadLogText(const QString& text, LogBuffer& log);

}  // namespace tarvelon
