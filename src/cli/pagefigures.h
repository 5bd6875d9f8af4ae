// The figures of the study's page, gathered from the rows: per session its score and level
// lines (thinned as they grow) and its counts, per level and per puzzle the plays, solves and
// give-ups, merged by class and learner in the order the parts are added.
#pragma once

#include "cli/learningcurves.h"
#include "cli/reportforms.h"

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
    int score = 0;    // after the last section
    int level = 0;    // after the last section
    int highest = 0;  // the highest level played or reached
};

// Solve times kept as a count per second, so that a median costs no list of every puzzle;
// beyond ten minutes to the ten seconds, beyond an hour to the minute.
using SolveTimes = std::map<int, int>;

struct LevelFigures {
    int played = 0;
    int solved = 0;
    int gaveUp = 0;
    double solveSeconds = 0;
    SolveTimes solveTimes;
};

struct PuzzleFigures {
    int gaveUp = 0;
    int played = 0;
    // Every play of the puzzle is counted; false when some may have come while its log or
    // the study had no room left for puzzles (PuzzleTally).
    bool whole = true;
};

// The puzzles counted one by one, at most kCountedPuzzles different ones: a puzzle is
// counted from its first play while there is room, and a puzzle met once the tally is full is
// not counted (its plays are in `uncounted`). So the memory stays bounded however many
// different puzzles a study has; the puzzles a study's learners share, which its ranking is
// about, come early and are counted whole.
constexpr std::size_t kCountedPuzzles = 20000;
struct PuzzleTally {
    std::map<QString, PuzzleFigures> counted;
    qint64 uncounted = 0;  // plays of puzzles met when the tally was full
    bool full = false;     // some puzzle found no room

    void Play(const QString& puzzle, bool gaveUp);
    // Adds a later log's tally: a puzzle of this tally that the later one leaves out may have
    // been among the later log's uncounted plays, and is no longer known whole.
    void Add(PuzzleTally&& later);
};

// One session of a log as the page keeps it: whose it is, its score line and its level line
// (each thinned as it is gathered, so that a long session's lines stay bounded), its figures
// and its puzzles counted by level.
struct SessionPart {
    QString className;
    QString students;
    QString started;  // empty when the start could not be read
    QString log;
    int session = 1;  // within its log
    QString learner;  // the class and learners as one id, whatever the names' order
    std::vector<LinePoint> line;
    std::vector<LinePoint> levelLine;  // the level after each change, against the minutes
    SessionFigures figures;
    std::map<int, LevelFigures> levels;
};

// What one log adds to the page: its sessions, the puzzles played in it and each session's
// steps for the learning curves. The report adds the sessions in time order, each as a part of
// its own (logs 0 but for the part holding the log's first session).
struct StudyPart {
    int logs = 1;
    std::vector<SessionPart> sessions;
    PuzzleTally puzzles;
    std::map<int, CurveTally> curves;  // by session within the log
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
    // The level over the learner's sessions one after the other, minutes counted on from one
    // session's end into the next.
    std::vector<LinePoint> levelLine;
    double levelWidth = 0;  // of the level line's thinning so far; 0 while it is whole
    SessionFigures figures;  // over every session
};
// A class: its learners, and its puzzles counted by level.
struct StudyClass {
    QString name;
    std::vector<StudyLearner> learners;
    std::map<QString, std::size_t> learnerIndex;
    std::map<int, LevelFigures> levels;
};

// The page's writer for one log: gathers the log's part; nothing is printed per row.
class HtmlWriter final : public RowWriter {
public:
    void Section(const LogIdentity& who, const SectionRow& row, QString& out) override;
    void Step(const LogIdentity& who, const StepRow& row, QString& out) override;
    void End(const LogSummary& summary, QString& out) override;
    StudyPart Take() { return std::move(part_); }

private:
    void Settle();

    StudyPart part_;
    double minutes_ = 0;
    double columnWidth_ = 0;  // of the score line's thinning so far; 0 while it is whole
    double levelWidth_ = 0;   // likewise of the level line
    StepAttempts attempts_;
};

// A class of more learners than this shows their sessions in one table, without a score
// chart for each learner: a chart a learner is for reading a class, not for leafing through
// a study of thousands. Such a class keeps no score lines.
constexpr std::size_t kChartedLearners = 40;

// A learner's level line is drawn in this many columns at most (LevelSpark), and kept in
// twice as many points a column while it is gathered.
constexpr int kSparkColumns = 40;
// The width of a level line's columns, in minutes: a power of two, so that each column of a
// line thinned again is made of whole columns of the line thinned before, and the line is
// drawn as it would be from every point. At least `minutes` / kSparkColumns.
double SparkWidth(double minutes, double thinnedTo);

// A time to solve as SolveTimes counts it.
int SolveBucket(int seconds);
// The median of counted times, or -1 when there are none: the middle one, or halfway between
// the two middle ones.
double Median(const SolveTimes& times);
void AddLevels(std::map<int, LevelFigures>& into, const std::map<int, LevelFigures>& levels);
// Adds a session's or a learner's figures to those of the sessions before.
void AddFigures(SessionFigures& sum, const SessionFigures& more);
// A session as the chart's key names it: its start and its log.
QString SessionName(const QString& started, const QString& log);

// The whole study's figures, gathered part by part in the order the parts are added.
struct StudyFigures {
    // Adds one log's part (empty for a log that could not be read).
    void Add(StudyPart&& part);

    std::vector<StudyClass> classes;  // in the order they first appear
    std::map<QString, std::size_t> classIndex;
    int logs = 0;
    std::size_t sections = 0;
    int solved = 0;
    int gaveUp = 0;
    PuzzleTally puzzles;
    LearningCurves curves;
};

}  // namespace tarvelon::cli
