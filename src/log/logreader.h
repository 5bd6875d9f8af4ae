// Reading a session log back: one entry a line, a time stamp, a comma and the text in quotes.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QIODevice>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

namespace tarvelon {

// Stamps count ten-millionths of a day since the session started and start again from 0
// after each day.
constexpr std::int64_t StampsPerDay = 10'000'000;

// The longest line read; a longer one stops the reading.
constexpr qsizetype MaxLogLineBytes = 1 << 20;

// One line of a log: the stamp before the first comma, the text from the quote after that
// comma to the last quote of the line (the writer does not escape quotes inside the text).
// False when the line cannot be read so.
bool ParseLogLine(const QString& line, std::int32_t& stamp, QString& text);

struct LogEntry {
    std::int32_t stamp = 0;
    // The stamp counted from the session's start with the days it wrapped over added.
    std::int64_t time = 0;
    QString text;
    qint64 line = 0;  // 1-based line number in the file
};

// Reads a log entry by entry from a file, a FIFO or standard input, holding one line at a
// time. CR, LF and CR LF all end a line; each line is UTF-8, or Windows-1252 when it is not
// valid UTF-8. Lines that are neither blank nor a stamp and a text are counted and skipped;
// a line longer than MaxLogLineBytes stops the reading. A line holding NUL bytes is damage (a
// power cut leaves the line cut off and a run of NULs, and the program may append a new
// session after them): its bytes up to the last NUL are counted as damaged and passed over,
// and what follows them on the line is read as a line of its own.
//
// Stamps count from the start of their session, so a "Start: " entry starts the count of
// days again. A stamp below zero (the clock was set back before the session began) cannot
// be placed in time: its line is skipped and counted apart from the unreadable ones.
// A stamp below the one before, by less than the half day that tells a wrap past a whole
// day, is taken as it stands and counted as running backwards.
// What reads a log entry by entry: the file (LogStreamReader) or a log already in memory.
class EntryReader {
public:
    virtual ~EntryReader() = default;
    // The next entry; false at the end.
    virtual bool Next(LogEntry& entry) = 0;
    // Counts a line read as an entry but found unusable by the caller.
    virtual void Skip(qint64 line) = 0;
};

class LogStreamReader final : public EntryReader {
public:
    // Opens path ("-" for standard input). Opened() tells whether that worked.
    explicit LogStreamReader(const QString& path);
    // Reads from a device that is open already (not owned).
    explicit LogStreamReader(QIODevice& device);
    ~LogStreamReader();

    bool Opened() const { return device_ != nullptr; }
    // The next entry; false at the end or when the reading stopped.
    bool Next(LogEntry& entry) override;
    void Skip(qint64 line) override;
    // For a quick look through a log for a few kinds of entry (the sessions' openings): once
    // an entry has been read, a line holding none of the words right after a quote is passed
    // over without being read as an entry. The entries returned are then the first one and
    // those whose text may begin with one of the words, as Next would read them; their times,
    // their line numbers and the reader's counts of lines and stamps leave out the lines passed
    // over.
    void PassOverLinesWithout(std::vector<QByteArray> words) { words_ = std::move(words); }

    int SkippedLines() const { return skippedLines_; }
    qint64 FirstSkippedLine() const { return firstSkippedLine_; }
    // Lines skipped for a negative stamp (not counted in SkippedLines), and the first.
    int NegativeStamps() const { return negativeStamps_; }
    qint64 FirstNegativeLine() const { return firstNegativeLine_; }
    // Entries whose stamp is below the one before without a day's wrap or a new session, and
    // the first of them with the stamp before it.
    int BackwardStamps() const { return backwardStamps_; }
    qint64 FirstBackwardLine() const { return firstBackwardLine_; }
    std::int32_t FirstBackwardFrom() const { return firstBackwardFrom_; }
    std::int32_t FirstBackwardTo() const { return firstBackwardTo_; }
    // Lines with damage passed over (see above), the first of them with the bytes passed over
    // there, and the bytes passed over on all of them.
    int DamagedRuns() const { return damagedRuns_; }
    qint64 FirstDamagedLine() const { return firstDamagedLine_; }
    qint64 FirstDamagedBytes() const { return firstDamagedBytes_; }
    qint64 DamagedBytes() const { return damagedBytes_; }
    // Why the reading stopped before the end (empty when it reached the end): the file could
    // not be opened or read, or a line was too long.
    const QString& Error() const { return error_; }

private:
    // The next line's bytes, valid until the next call.
    bool ReadLine(QByteArrayView& line);
    bool Fill();
    // Whether a word of words_ follows one of the line's quotes; whether one begins at at.
    bool HoldsWord(QByteArrayView line) const;
    bool WordAt(const char* at, const char* end) const;
    // Moves on to the next line that may hold a word of words_, reading on as needed; the
    // lines passed over are not counted.
    void PassOver();

    std::unique_ptr<QIODevice> owned_;
    QIODevice* device_ = nullptr;
    QByteArray buffer_;
    std::vector<QByteArray> words_;
    qsizetype pos_ = 0;
    bool eof_ = false;
    bool lastWasCR_ = false;
    qint64 lineNumber_ = 0;
    std::int64_t day_ = 0;
    std::int32_t lastStamp_ = 0;
    bool any_ = false;
    int skippedLines_ = 0;
    qint64 firstSkippedLine_ = 0;
    int negativeStamps_ = 0;
    qint64 firstNegativeLine_ = 0;
    int damagedRuns_ = 0;
    qint64 firstDamagedLine_ = 0;
    qint64 firstDamagedBytes_ = 0;
    qint64 damagedBytes_ = 0;
    int backwardStamps_ = 0;
    qint64 firstBackwardLine_ = 0;
    std::int32_t firstBackwardFrom_ = 0;
    std::int32_t firstBackwardTo_ = 0;
    QString error_;
};

// The message for lines that could not be read, as the replay window and the report give it.
QString SkippedLinesMessage(int skippedLines, qint64 firstSkippedLine);

struct LogReadResult {
    bool opened = false;
    QString error;             // the system's description when the file could not be read
    int entryCount = 0;
    int skippedLines = 0;      // lines neither blank nor a stamp and a text, with a negative stamp or damage
    int firstSkippedLine = 0;  // 1-based line number of the first of them
    // Set when the log holds more entries than were asked for: the line of the last entry read.
    qint64 cutAfterLine = 0;
    QString stopped;           // why the reading stopped early (a line too long)
};

// A log read whole into memory, for random access: entries 1..EntryCount; element 0 repeats
// the stamp and time of entry 1, element EntryCount + 1 is the end: an empty text with the
// stamp and time of the last entry.
struct LoadedLog {
    int EntryCount = 0;
    std::vector<QString> LogTexts = std::vector<QString>(2);
    std::vector<std::int32_t> LogTimes = std::vector<std::int32_t>(2, 0);  // the stamps
    std::vector<std::int64_t> Times = std::vector<std::int64_t>(2, 0);    // as LogEntry::time
    std::vector<qint64> Lines = std::vector<qint64>(2, 0);
};

// Reads entries 1..EntryCount of a loaded log in order.
class LoadedLogReader final : public EntryReader {
public:
    explicit LoadedLogReader(const LoadedLog& log) : log_(log) {}
    bool Next(LogEntry& entry) override;
    void Skip(qint64) override {}

private:
    const LoadedLog& log_;
    int next_ = 1;
};

// Reads the log at path into log, at most maxEntries entries (a longer log is cut and says
// where).
LogReadResult ReadLogFile(const QString& path, LoadedLog& log, int maxEntries);

// The same from text already in memory.
LogReadResult ReadLogText(const QString& text, LoadedLog& log, int maxEntries);

}  // namespace tarvelon
