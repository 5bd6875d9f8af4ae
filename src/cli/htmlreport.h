// A self-contained page of charts for a study: each learner's score over each session with a
// table of the sessions, the time to solve and the give-ups per level, and the puzzles most
// given up, each with the table behind it. The page grows with learners and sessions, not with
// sections: a long session's line is thinned to the chart's columns. Inline SVG and CSS,
// nothing fetched, readable on paper.
#pragma once

#include "cli/learningcurves.h"
#include "cli/reportforms.h"

#include <QIODevice>
#include <QString>
#include <map>
#include <vector>

namespace tarvelon::cli {

// A point of a score line: the score after a section against the minutes since its log began,
// in class.
struct LinePoint {
    double minutes = 0;
    int score = 0;
};

// Of each run of consecutive points whose minutes fall in one column `width` minutes wide
// (columns counted from minute 0), keeps the first, the lowest, the highest and the last, in
// their order: drawn with columns that narrow, the line looks the same, with at most four points
// a column.
std::vector<LinePoint> ThinLine(const std::vector<LinePoint>& points, double width);

// What a session's row in its learner's table shows.
struct SessionFigures {
    int sections = 0;
    int solved = 0;
    int gaveUp = 0;
    double minutes = 0;
    int score = 0;  // after the last section
    int level = 0;  // after the last section
};

struct LevelFigures {
    int played = 0;
    int solved = 0;
    int gaveUp = 0;
    double solveSeconds = 0;
};

struct PuzzleFigures {
    int gaveUp = 0;
    int played = 0;
};

// What one log adds to the page: its learner's session (its score line, thinned as it is
// gathered so that a long log's line stays bounded, and its figures), sections counted by
// level, and the puzzles played.
struct StudyPart {
    QString learner;
    QString started;  // empty when the start could not be read
    QString log;
    std::vector<LinePoint> line;
    SessionFigures figures;
    std::map<int, LevelFigures> levels;
    std::map<QString, PuzzleFigures> puzzles;
    CurveTally curves;
};

// A learner's sessions, each with its line and figures, in the order they first appear.
struct StudySession {
    QString started;
    QString log;
    std::vector<LinePoint> line;
    SessionFigures figures;
};
struct StudyLearner {
    QString name;
    std::vector<StudySession> sessions;
    std::map<QString, std::size_t> sessionIndex;
};

// The page's writer for one log: gathers the log's part; nothing is printed per row.
class HtmlWriter final : public RowWriter {
public:
    void Section(const LogIdentity& who, const SectionRow& row, QString& out) override;
    void Step(const LogIdentity& who, const StepRow& row, QString& out) override;
    // Names the part's learner and session after the log's final names.
    void End(const LogSummary& summary, QString& out) override;
    StudyPart Take() { return std::move(part_); }

private:
    StudyPart part_;
    double minutes_ = 0;
    double columnWidth_ = 0;  // of the line's thinning so far; 0 while it is whole
    StepAttempts attempts_;
};

// The whole study, gathered log by log in the order the logs were given.
class HtmlReport {
public:
    // Adds one log's part (empty for a log that could not be read).
    void Add(StudyPart&& part);
    // Writes the page onto device; false when it could not be written.
    bool Write(QIODevice& device) const;

private:
    std::vector<StudyLearner> learners_;  // in the order they first appear
    std::map<QString, std::size_t> learnerIndex_;
    int logs_ = 0;
    std::size_t sections_ = 0;
    int solved_ = 0;
    int gaveUp_ = 0;
    std::map<int, LevelFigures> levels_;
    std::map<QString, PuzzleFigures> puzzles_;
    LearningCurves curves_;
};

}  // namespace tarvelon::cli
