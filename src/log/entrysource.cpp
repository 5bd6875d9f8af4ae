// The player's sources: a loaded log at random, a log read as a stream.
#include "log/entrysource.h"

#include <utility>

namespace tarvelon {

// Serves the player's requests for sections and entries from either a log held whole or a stream.
// The loaded source builds every span up front and knows its entry count, so it never reads on.
// The stream source reads a section only when a section or entry beyond those held is asked for,
// queues it, and drops it again in Forget. Its At also sets the window through which the base
// class answers later requests without a virtual call.
LoadedSource::LoadedSource(const LoadedLog& log, SectionIndex sections)
    : log_(&log), sections_(std::move(sections))
{
    known_ = log.EntryCount;
    const SectionIndex& index = sections_;
    spans_.reserve(std::size_t(index.SectionCount));
    for (int s = 1; s <= index.SectionCount; ++s) {
        SectionSpan span;
        span.number = s;
        span.start = index.SectionStart[s];
        span.end = index.SectionStart[s + 1];
        span.level = index.SectionLevel[s];
        span.session = index.SectionSession[s];
        span.seconds = index.SectionSeconds[s];
        span.puzzle = index.SectionPuzzle[s];
        span.baseTime = index.SectionBaseTime[s];
        // A section the log began inside has start 0; slot 0 of Times repeats the first entry's
        // time, so the lookup still holds.
        span.time = log.Times[std::size_t(span.start)];
        spans_.push_back(std::move(span));
    }
}

const SectionSpan* LoadedSource::Section(int s)
{
    return s >= 1 && s <= int(spans_.size()) ? &spans_[std::size_t(s) - 1] : nullptr;
}

bool StreamSource::ReadOn()
{
    if (!spare_.empty()) {
        // The room of a section let go serves the next one.
        section_.entries = std::move(spare_.back());
        spare_.pop_back();
    }
    if (!stream_.Next(section_)) {
        return false;
    }
    Held held;
    SectionSpan& span = held.span;
    span.number = section_.number;
    span.start = section_.start;
    span.end = section_.start + int(section_.entries.size());
    span.level = section_.level;
    span.session = section_.session;
    span.time = section_.entries.front().time;
    span.seconds = SectionSeconds(double(section_.endTime - span.time));
    span.puzzle = std::move(section_.puzzle);
    span.baseTime = section_.baseTime;
    held.entries = std::move(section_.entries);
    section_.entries = {};
    // With start 5 and three entries, end is 8 and entries up to 7 are known.
    known_ = span.end - 1;
    held_.push_back(std::move(held));
    return true;
}

const SectionSpan* StreamSource::Section(int s)
{
    // Held sections are numbered without gaps, so with 4 to 6 held, section 5 is at index 1.
    // Appending to a deque leaves earlier elements in place, so a returned span lasts until Forget
    // drops it.
    if (!held_.empty() && s >= held_.front().span.number && s <= held_.back().span.number) {
        return &held_[std::size_t(s - held_.front().span.number)].span;
    }
    while ((held_.empty() || held_.back().span.number < s) && ReadOn()) {
    }
    if (held_.empty() || s < held_.front().span.number || s > held_.back().span.number) {
        return nullptr;
    }
    return &held_[std::size_t(s - held_.front().span.number)].span;
}

bool StreamSource::ReadsOn(int e)
{
    while (e > known_ && ReadOn()) {
    }
    return e <= known_;
}

const LogEntry& StreamSource::At(int e)
{
    if (e > known_) {
        ReadsOn(e);
    }
    // Sections adjoin, so searching from the newest back, the first one starting at or before e
    // holds it.
    for (auto held = held_.rbegin(); held != held_.rend(); ++held) {
        if (e >= held->span.start) {
            // The player asks for one entry after the other, nearly always of this section.
            window_ = held->entries.data();
            windowStart_ = held->span.start;
            windowEnd_ = held->span.end;
            return held->entries[std::size_t(e - held->span.start)];
        }
    }
    // Static, because a reference is returned; an entry already let go reads as empty.
    static const LogEntry none;
    return none;
}

void StreamSource::Forget(int s)
{
    // The window may point into entries about to go; an empty range sends the next request through
    // At.
    window_ = nullptr;
    windowStart_ = windowEnd_ = 0;
    while (!held_.empty() && held_.front().span.number < s) {
        // The entries stay in the room: the sectioner reads the next texts into their strings.
        std::vector<LogEntry> room = std::move(held_.front().entries);
        // At most two buffers are kept, which bounds the memory held for reuse.
        if (spare_.size() < 2) {
            spare_.push_back(std::move(room));
        }
        held_.pop_front();
    }
}

}  // namespace tarvelon
