// A replayed log summed up section by section: what was played, how it ended, and the score
// and level after it. The entry player does the replaying and keeps the rows.
#pragma once

#include "log/logreader.h"
#include "log/entryplayer.h"
#include "log/sections.h"
#include "log/steprows.h"

#include <QString>
#include <functional>
#include <vector>

namespace tarvelon {

// Replays every entry of the log loaded in player (from its first section, step by step as
// the step button does) and gives one row per section.
std::vector<SectionRow> ReplaySections(EntryPlayer& player);

// What a log read as a stream held.
struct StreamedLog {
    qint64 entries = 0;
    int sections = 0;
    int sessions = 0;
    LogHeader header;  // the first session's
    // Entries whose text the program never writes: how many, and the first of them.
    int unknownEntries = 0;
    qint64 firstUnknownLine = 0;
    QString firstUnknownText;
};

// Replays the log that reader reads on player, as ReplaySections does but with no limit on entries or
// sections: the log goes through a StreamSource, which holds the section being played and the
// next, and each row is handed out as soon as its section is done, with the opening answers of the session it belongs to. With onStep,
// also one row per action. messages are the dialogs' messages, taken and cleared after each
// entry.
//
// Each row also has its times in class: the seconds from the puzzle's appearance to its right
// answer and the idle seconds, pauses between two entries longer than idleSeconds, which are
// left out of the former (and mark a step row's duration as idle).
StreamedLog StreamSections(LogStreamReader& reader, EntryPlayer& player, Session& session,
                           QStringList& messages,
                           const std::function<void(const SectionRow&, const LogHeader&)>& onSection,
                           const std::function<void(const StepRow&, const LogHeader&)>& onStep = {},
                           double idleSeconds = 300);

}  // namespace tarvelon
