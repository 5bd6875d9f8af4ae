// A self-contained page for a study: the classes side by side, then a section per class with a
// row per learner (highest level, puzzles solved, give-up rate, time spent and a small line of
// the level over time) and each learner's score over each session; the time to solve and the
// give-ups per level, and the puzzles given up most often for the times they were tried. The
// page grows with classes, learners and sessions, not with sections: a long session's lines
// are thinned to the charts' columns. Inline SVG and CSS, nothing fetched, readable on paper.
#pragma once

#include "cli/pagefigures.h"

#include <QIODevice>
#include <QString>
#include <map>
#include <vector>

namespace tarvelon::cli {

// Puzzles tried fewer times than this are not ranked by their rate of give-ups: one give-up
// in one try says little.
constexpr int kRankedTries = 3;

// The whole study's page, its figures gathered part by part in the order the parts are added.
class HtmlReport {
public:
    // Adds one log's part (empty for a log that could not be read).
    void Add(StudyPart&& part);
    // Writes the page onto device; false when it could not be written.
    bool Write(QIODevice& device) const;

private:
    StudyFigures figures_;
};

}  // namespace tarvelon::cli
