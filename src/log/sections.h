// Dividing a loaded log into sections at the separators the main menu wrote, and the
// replay window's caption.
#pragma once

#include "log/logreader.h"
#include "session/session.h"

#include <QString>
#include <array>
#include <vector>

namespace tarvelon {

// Section tables hold slots 0..400: section 0 is what precedes the first separator, the
// last slot is needed for the end marker, so at most 399 sections are told apart; later
// separators stay inside the 399th section.
constexpr int MaxSections = 399;

// The levels the program plays.
constexpr int HighestLevel = 18;

struct SectionIndex {
    static constexpr int Slots = MaxSections + 2;
    int SectionCount = 0;
    std::array<int, Slots> SectionStart{};
    std::array<int, Slots> SectionLevel{};
    std::array<QString, Slots> SectionPuzzle;
    std::array<double, Slots> SectionBaseTime{};
    // Seconds in class from the section's separator to the next one (see SectionSeconds).
    std::array<int, Slots> SectionSeconds{};
    // The session in force at the section's separator: 1 for the first, one more at every
    // "Start: " entry of the log.
    std::array<int, Slots> SectionSession{};
    QString Students;
    QString SessionDate;
    // The entry of the first separator that found no section of its own (0 when every
    // separator did): from there on the log is replayed as part of the last section.
    int FoldedFromEntry = 0;
};

// Seconds in class for a span of log time units (ten-millionths of a day), rounded; a span
// that runs backwards counts 0.
int SectionSeconds(double units);

// Reads entries 1..entryCount of log. A section's level is the one its "Level: " entries
// name (the last one that carries a level of the program's; one beyond them, as a hand-edited
// log may hold, is passed over as the stream passes it), else the level of the section before; a
// "Subtract" entry lifts a level below 8 to 8. "Level " entries of the level selector come
// just before a separator and tell the level after the section, so they are not used.
SectionIndex IndexSections(const LogBuffer& log, int entryCount);

// One section of a log read as a stream: its separator and the entries up to the next one.
struct StreamedSection {
    int number = 0;           // 1-based
    int session = 0;          // 1-based, the session in force at the separator
    int level = 1;
    QString puzzle;           // as IndexSections names it: "(n)", the puzzle, or "End"
    QString puzzleText;       // the last "Puzzle: " entry of the section, or empty
    double baseTime = 0;
    // The next separator's time; the last entry's at the log's end, or before the "Start: "
    // of the next session when one begins inside the section.
    std::int64_t endTime = 0;
    std::vector<LogEntry> entries;
};

// The opening answers of a session, as the entries read so far give them.
struct LogHeader {
    int session = 0;    // 1-based within the log
    QString startText;  // after "Start: "
    qint64 startLine = 0;  // the "Start: " entry's line, 0 when there is none
    QString className;  // after "Class: "
    QString students;   // after "Students: "
    // The condition after "Feedback: ", "Language: ", "Version: ", "Mode: "; empty when the
    // log does not say (logs written before these entries).
    QString feedback;
    QString language;
    QString version;
    QString mode;
};

// Splits a log read as a stream into sections by the rules of IndexSections, one section at
// a time and without any limit on their number. A "Level: " entry whose level lies outside
// 1..MaxLevel is counted as an unreadable line of the reader and not used.
//
// Every "Start: " entry begins a session: its own answers, and its first section starts at
// level 1 until a "Level: " entry names another. A section belongs to the session in force
// at its separator, even when the next session's opening entries follow its last entry. A
// log that begins inside a session (a continuation written to another folder, whose first
// entry is neither an opening entry nor a separator) has a section from its first entry on,
// so that its first puzzle is not lost.
class SectionStream {
public:
    explicit SectionStream(LogStreamReader& reader) : reader_(reader) {}

    // The next complete section; false when there is none left.
    bool Next(StreamedSection& section);
    // True once the section last returned is the log's last.
    bool AtEnd() const { return ended_ && !pending_; }

    // The session last begun (empty before the first entry).
    const LogHeader& Header() const;
    // Session n (1..Sessions()).
    const LogHeader& SessionHeader(int n) const;
    int Sessions() const { return int(sessions_.size()); }
    qint64 Entries() const { return entries_; }
    int Sections() const { return count_; }

    // Entries whose text the program never writes.
    int UnknownEntries() const { return unknown_; }
    qint64 FirstUnknownLine() const { return firstUnknownLine_; }
    const QString& FirstUnknownText() const { return firstUnknownText_; }

private:
    // Reads an entry and applies it to section; true when it is a separator.
    bool Take(LogEntry& entry, StreamedSection* section);
    void BeginSection(StreamedSection& section);

    LogStreamReader& reader_;
    std::vector<LogHeader> sessions_;
    bool started_ = false;
    bool ended_ = false;
    bool pending_ = false;  // separator read and not yet returned as a section's first entry
    LogEntry separator_;
    int level_ = 1;
    double base_ = 0;
    bool baseSet_ = false;
    qint64 entries_ = 0;
    int count_ = 0;
    std::int64_t lastTime_ = 0;
    // The last entry's time before a "Start: " read inside the section being read (-1: none).
    std::int64_t sessionEnd_ = -1;
    bool levelRestarts_ = false;  // a session began: the next section starts at level 1
    bool carried_ = false;        // the log began inside a session: carry_ opens section 1
    LogEntry carry_;
    int unknown_ = 0;
    qint64 firstUnknownLine_ = 0;
    QString firstUnknownText_;
};

// "Replay: " + date (or "Unknown date") + ", " + the students, or when none are named a
// short form of the log path (after "Classd~1\", or the last 30 characters cut after their
// first separator). Paths may use "\" or "/".
QString ReplayCaption(const QString& sessionDate, const QString& students, const QString& logPath);

}  // namespace tarvelon
