// What the entry player reads a log from: its entries by number and its sections. The
// replay window's source is a log held whole in memory, read at random; the report's is the
// log read as a stream, which holds only the sections the player has not left behind.
//
// The pipeline, in order: the reader (logreader) gives entries, the sectioner (SectionStream)
// divides them into sections, a source hands both to the player (EntryPlayer), which plays
// them into rows for the writers.
#pragma once

#include "log/logreader.h"
#include "log/sections.h"

#include <QString>
#include <cstdint>
#include <deque>
#include <vector>

namespace tarvelon {

// A section as the player reads it. Entries are numbered from 1 in the order of the log.
struct SectionSpan {
    int number = 0;   // 1-based
    int start = 0;    // the separator's entry; 0 for a section the log began inside
    int end = 0;      // one past the section's last entry: the next separator, or the log's end
    int level = 1;
    int session = 1;  // the session in force at the separator
    int seconds = 0;  // see SectionSeconds
    QString puzzle;   // "(n)", the puzzle, or "End"
    double baseTime = 0;
    std::int64_t time = 0;  // the separator's
};

class EntrySource {
public:
    virtual ~EntrySource() = default;
    // Section s (1-based); null when the log holds no section s.
    virtual const SectionSpan* Section(int s) = 0;
    // True when the log holds entry e (1-based).
    bool Holds(int e) { return e >= 1 && (e <= known_ || (e > known_ && ReadsOn(e))); }
    // An entry of a section the player has not left: its text, stamp and time.
    const QString& Text(int e) { return InWindow(e) ? window_[e - windowStart_].text : TextOf(e); }
    std::int32_t Stamp(int e) { return InWindow(e) ? window_[e - windowStart_].stamp : StampOf(e); }
    std::int64_t Time(int e) { return InWindow(e) ? window_[e - windowStart_].time : TimeOf(e); }

protected:
    // Reads on until entry e is known (known_ at least e) or the log ends; true when it is.
    virtual bool ReadsOn(int e) = 0;
    virtual const QString& TextOf(int e) = 0;
    virtual std::int32_t StampOf(int e) = 0;
    virtual std::int64_t TimeOf(int e) = 0;

    int known_ = 0;  // entries 1..known_ are known to be in the log
    // Entries windowStart_ to windowEnd_ - 1 lie at window_ (none when it is null): the
    // section the player reads, found without a call.
    const LogEntry* window_ = nullptr;
    int windowStart_ = 0;
    int windowEnd_ = 0;

private:
    bool InWindow(int e) const { return e >= windowStart_ && e < windowEnd_; }
};

// A loaded log and its sections, at random.
class LoadedSource final : public EntrySource {
public:
    LoadedSource() = default;
    LoadedSource(const LoadedLog& log, SectionIndex sections);

    const SectionIndex& Sections() const { return sections_; }
    int EntryCount() const { return log_ ? log_->EntryCount : 0; }

    const SectionSpan* Section(int s) override;

private:
    bool ReadsOn(int) override { return false; }
    const QString& TextOf(int e) override { return log_->LogTexts[std::size_t(e)]; }
    std::int32_t StampOf(int e) override { return log_->LogTimes[std::size_t(e)]; }
    std::int64_t TimeOf(int e) override { return log_->Times[std::size_t(e)]; }

    const LoadedLog* log_ = nullptr;
    SectionIndex sections_;
    std::vector<SectionSpan> spans_;  // spans_[s - 1] is section s
};

// The sections of a log read as a stream, as far as the player asks for them. Sections the
// player has left are let go with Forget.
class StreamSource final : public EntrySource {
public:
    explicit StreamSource(SectionStream& stream) : stream_(stream) {}

    const SectionSpan* Section(int s) override;

    // Lets go of the sections before section s.
    void Forget(int s);

private:
    struct Held {
        SectionSpan span;
        std::vector<LogEntry> entries;  // the separator first
    };
    // Reads the next section; false at the log's end.
    bool ReadOn();
    bool ReadsOn(int e) override;
    const QString& TextOf(int e) override { return At(e).text; }
    std::int32_t StampOf(int e) override { return At(e).stamp; }
    std::int64_t TimeOf(int e) override { return At(e).time; }
    // Finds entry e and makes its section the window.
    const LogEntry& At(int e);

    SectionStream& stream_;
    std::deque<Held> held_;
    std::vector<std::vector<LogEntry>> spare_;  // room of sections let go, for the next ones
    StreamedSection section_;
};

}  // namespace tarvelon
