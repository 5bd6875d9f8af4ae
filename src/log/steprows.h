// A replayed log action by action: each verb the learners chose (Solve, Guess, Take off
// weights, Subtract, Model, ...) with what they typed for it, how the program took it, and
// the score and level after it.
#pragma once

#include "log/outcome.h"
#include "session/puzzleactions.h"
#include "session/session.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <utility>

namespace tarvelon {

struct StepRow {
    int session = 0;           // 1-based within the log
    int section = 0;
    int step = 0;              // 1-based within the section
    // Log time (see LogEntry::time) of the action: when its answer or equation was given (the
    // entry typed), or of the verb's entry for an action without one.
    std::int64_t time = 0;
    double sinceSection = 0;   // seconds since the section's separator
    // Seconds since the puzzle appeared, or since the section's separator for an action that
    // ended before it appeared (a change of level) and in a section without a puzzle.
    double sincePuzzle = 0;
    // Seconds since the previous action of the session (since the session began for its first).
    double duration = 0;
    bool idle = false;         // duration is a pause longer than the idle threshold
    std::int64_t puzzleTime = 0;  // log time the puzzle appeared (the separator's without one)
    int level = 0;             // level when the action began
    QString puzzle;            // the section's "Puzzle: " text so far, or empty
    bool wordProblem = false;  // the puzzle is a word problem (its answer was logged)
    QString state;             // the equation or pans the action started from, or empty
    QString action;            // the verb as logged
    QString input;             // what was typed for it
    StepOutcome outcome = StepOutcome::Empty;
    QString message;           // what the screen said for a refusal or a rejected equation
    QString feedback;          // what the screen showed after the action
    // The message is the screen's feedback line, which the learners see only when the
    // session gives feedback; a message box or a rejected equation's message they always see.
    bool messageOnScreen = false;
    int score = 0;
    int levelAfter = 0;
    QString codes;             // the codes a researcher marked during the step, "; " between
};

// What the learners saw of the row's message: with the screens' feedback off (feedbackOff,
// as the session's log states) only what a message box or the equation's panel said, all of
// it otherwise.
QString ShownMessage(const StepRow& row, bool feedbackOff);
// The same for the whole reply to the row: its message, or else the screen's feedback line.
QString ShownReply(const StepRow& row, bool feedbackOff);

// The kind of work an action does (Skill, session/puzzleactions.h). Taking away or adding
// reads what was typed: a number works on the numbers, anything with a letter on the unknowns.
Skill SkillOf(const StepRow& row);

// One row as an attempt at a step: the step is named by what it works on and the kind of
// work ("15 + 2x = 7 + 3x: take unknowns off both sides"), so that another try at the same
// equation counts as a further attempt at it and each new equation as a new step. Attempts
// count within a section (a problem as it was played).
struct StepAttempt {
    enum class Result { Correct, Incorrect, Hint };
    QString step;
    Skill skill = Skill::None;
    int attempt = 0;  // 1 for the first
    Result result = Result::Incorrect;
};

class StepAttempts {
public:
    // The row as an attempt; nullopt for rows that are none (menu actions, a cancelled entry,
    // an action without an outcome). A give-up is a request for help on finding the unknown.
    std::optional<StepAttempt> Take(const StepRow& row);

private:
    int section_ = -1;
    std::map<QString, int> attempts_;
};

// Builds step rows from the entries as the replay executes them.
class StepRecorder {
public:
    // idleSeconds: a pause longer than this between two actions is idle time.
    explicit StepRecorder(std::function<void(const StepRow&)> hand, double idleSeconds = 300)
        : hand_(std::move(hand)), idleSeconds_(idleSeconds)
    {
    }

    void BeginSection(int section, int session, std::int64_t sectionTime);
    // An entry just executed: its text and time, the session after it, whether it cost a
    // try, and the messages the dialogs showed while it executed.
    void Executed(const QString& text, std::int64_t time, const Session& session, int levelBefore,
                  bool costly, const QStringList& messages);
    // Ends the action in progress (at a section's end and at the log's end).
    void Flush();

private:
    // Notes what the puzzle screen works on after an entry: the state the next action starts
    // from.
    void Standing(const Session& session);

    std::function<void(const StepRow&)> hand_;
    double idleSeconds_ = 300;
    StepRow row_;
    bool open_ = false;
    bool solvedBefore_ = false;
    bool ended_ = false;  // the program was ended from outside in this section
    int scoreBefore_ = 0;
    int section_ = 0;
    int session_ = 0;
    int step_ = 0;
    std::int64_t sectionTime_ = 0;
    QString puzzle_;
    QString standing_;
    bool wordProblem_ = false;
    std::int64_t puzzleTime_ = -1;    // when the section's puzzle appeared, -1 before
    std::int64_t previousTime_ = -1;  // the session's previous action, -1 before its first
    int learnerLevel_ = 0;   // the level the learners last stood at in this session, 0 unknown
    int levelSession_ = 0;
};

}  // namespace tarvelon
