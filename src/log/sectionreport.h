// A replayed log summed up section by section: what was played, how it ended, and the score
// and level after it. The replay window's model does the replaying.
#pragma once

#include "log/replay.h"

#include <QString>
#include <vector>

namespace tarvelon {

struct SectionRow {
    int section = 0;
    int level = 0;
    QString puzzle;
    QString outcome;  // "solved", "gave up" or "none"
    int tries = 0;    // guesses that cost a point
    int seconds = 0;  // from the section's separator to the next one, in class
    int score = 0;
    int levelAfter = 0;
};

// Replays every entry of the log loaded in replay (from its first section, step by step as
// the step button does) and gives one row per section.
std::vector<SectionRow> ReplaySections(ReplayModel& replay, Session& session);

}  // namespace tarvelon
