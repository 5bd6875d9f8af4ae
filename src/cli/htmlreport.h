// A self-contained page of charts for a study: each learner's score over the session, the
// time to solve and the give-ups per level, and the puzzles most given up, each chart with
// the table behind it. Inline SVG and CSS, nothing fetched, readable on paper.
#pragma once

#include "cli/reportforms.h"

#include <QIODevice>
#include <QString>
#include <map>
#include <vector>

namespace tarvelon::cli {

// A section as the score chart and its table show it.
struct ChartPoint {
    double minutes = 0;  // since the log began, in class
    int score = 0;
    QString puzzle;
    QString outcome;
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

// What one log adds to the page: its learner's session, sections counted by outcome and
// level, and the puzzles played.
struct StudyPart {
    QString learner;
    QString session;
    std::vector<ChartPoint> points;
    int solved = 0;
    int gaveUp = 0;
    std::map<int, LevelFigures> levels;
    std::map<QString, PuzzleFigures> puzzles;
};

// A learner's sessions, each with its sections, in the order they first appear.
struct StudySession {
    QString name;
    std::vector<ChartPoint> points;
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
    // Names the part's learner and session after the log's final names.
    void End(const LogSummary& summary, QString& out) override;
    StudyPart Take() { return std::move(part_); }

private:
    StudyPart part_;
    double minutes_ = 0;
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
};

}  // namespace tarvelon::cli
