// Dividing a loaded log into sections at the separators the main menu wrote, and the
// replay window's caption.
#pragma once

#include "session/session.h"

#include <QString>
#include <array>

namespace tarvelon {

// Section tables hold slots 0..400: section 0 is what precedes the first separator, the
// last slot is needed for the end marker, so at most 399 sections are told apart; later
// separators stay inside the 399th section.
constexpr int MaxSections = 399;

struct SectionIndex {
    static constexpr int Slots = MaxSections + 2;
    int SectionCount = 0;
    std::array<int, Slots> SectionStart{};
    std::array<int, Slots> SectionLevel{};
    std::array<QString, Slots> SectionPuzzle;
    std::array<double, Slots> SectionBaseTime{};
    QString Students;
    QString SessionDate;
};

// Reads entries 1..entryCount of log. A section's level is the one its "Level: " entries
// name (the last one that carries a number), else the level of the section before; a
// "Subtract" entry lifts a level below 8 to 8. "Level " entries of the level selector come
// just before a separator and tell the level after the section, so they are not used.
SectionIndex IndexSections(const LogBuffer& log, int entryCount);

// "Replay: " + date (or "Unknown date") + ", " + the students, or when none are named a
// short form of the log path (after "Classd~1\", or the last 30 characters cut after their
// first separator). Paths may use "\" or "/".
QString ReplayCaption(const QString& sessionDate, const QString& students, const QString& logPath);

}  // namespace tarvelon
