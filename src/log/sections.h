// Dividing a loaded log into sections at the separators the main menu wrote, and the
// replay window's caption.
#pragma once

#include "log/logreader.h"
#include "session/session.h"

#include <QString>
#include <vector>

namespace tarvelon {

// The levels the program plays.
constexpr int HighestLevel = 18;

// The sections of a log held whole in memory (the replay window's), by number: section 0 is
// what precedes the first separator, and slot SectionCount + 1 ends the last section
// (SectionStart there is EntryCount + 1). Built from the sections a SectionStream reads.
struct SectionIndex {
    SectionIndex();
    int SectionCount = 0;
    // The separator entry that opens the section; 0 for a section the log began inside.
    std::vector<int> SectionStart;
    std::vector<int> SectionLevel;
    std::vector<QString> SectionPuzzle;
    std::vector<double> SectionBaseTime;
    // Seconds in class from the section's separator to the next one (see SectionSeconds).
    std::vector<int> SectionSeconds;
    // The session in force at the section's separator: 1 for the first, one more at every
    // "Start: " entry of the log.
    std::vector<int> SectionSession;
    QString Students;
    QString SessionDate;
    // The entry of the first separator that found no section of its own (0 when every
    // separator did): from there on the log is replayed as part of the last section.
    int FoldedFromEntry = 0;
};

// Seconds in class for a span of log time units (ten-millionths of a day), rounded; a span
// that runs backwards counts 0.
int SectionSeconds(double units);

// The sections of log as SectionStream reads them, at most maxSections: the separators
// after the last that has a section of its own are played as part of it.
SectionIndex IndexSections(const LoadedLog& log, int maxSections);

// One section of a log read as a stream: its separator and the entries up to the next one.
struct StreamedSection {
    int number = 0;           // 1-based
    int start = 0;            // the separator's entry, 1-based; 0 when the log began inside it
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

// Splits a log into sections at the separators the main menu wrote, one section at a time
// and without any limit on their number: the one sectioner of the replay window and the
// report.
//
// A section's level is the one its "Level: " entries name (the last of them), else the level
// of the section before; a "Subtract" entry lifts a level below 8 to 8 (a subtraction shows
// the puzzle was at least of level 8). "Level " entries of the level selector come just
// before a separator and tell the level after the section, so they are not used. A "Level: "
// entry that names no number changes nothing; one whose level lies outside 1..HighestLevel
// (a hand-edited log) is counted as an unreadable line of the reader and passed over, so that
// the section is played at the level in force, which the program can play.
//
// Every "Start: " entry begins a session: its own answers, and its first section starts at
// level 1 unless a "Level: " entry names another. A section belongs to the session in force
// at its separator, even when the next session's opening entries follow its last entry. A
// log that begins inside a session (a continuation written to another folder, whose first
// entry is neither an opening entry nor a separator) has a section from its first entry on,
// so that its first puzzle is not lost.
class SectionStream {
public:
    explicit SectionStream(EntryReader& reader) : reader_(reader) {}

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
    // The text of the log's last "Students: " entry, whichever session it opens.
    const QString& LastStudents() const { return lastStudents_; }

    // Entries whose text the program never writes.
    int UnknownEntries() const { return unknown_; }
    qint64 FirstUnknownLine() const { return firstUnknownLine_; }
    const QString& FirstUnknownText() const { return firstUnknownText_; }

private:
    // Reads an entry and applies it to section; true when it is a separator.
    bool Take(LogEntry& entry, StreamedSection* section);
    void BeginSection(StreamedSection& section);

    EntryReader& reader_;
    std::vector<LogHeader> sessions_;
    bool started_ = false;
    bool ended_ = false;
    bool pending_ = false;  // separator read and not yet returned as a section's first entry
    LogEntry separator_;
    qint64 separatorEntry_ = 0;  // its number among the entries
    QString lastStudents_;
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
    // The texts of the last section's entries, whose room the reader fills again.
    std::vector<QString> spare_;
    int unknown_ = 0;
    qint64 firstUnknownLine_ = 0;
    QString firstUnknownText_;
};

// "Replay: " + date (or "Unknown date") + ", " + the students, or when none are named a
// short form of the log path (after "Classd~1\", or the last 30 characters cut after their
// first separator). Paths may use "\" or "/".
QString ReplayCaption(const QString& sessionDate, const QString& students, const QString& logPath);

}  // namespace tarvelon
