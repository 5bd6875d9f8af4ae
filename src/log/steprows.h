// A replayed log action by action: each verb the learners chose (Solve, Guess, Take off
// weights, Subtract, Model, ...) with what they typed for it, how the program took it, and
// the score and level after it.
#pragma once

#include "session/session.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <utility>

namespace tarvelon {

struct StepRow {
    int session = 0;           // 1-based within the log
    int section = 0;
    int step = 0;              // 1-based within the section
    std::int64_t time = 0;     // log time of the verb's entry (see LogEntry::time)
    double sinceSection = 0;   // seconds since the section's separator
    int level = 0;             // level when the action began
    QString puzzle;            // the section's "Puzzle: " text so far, or empty
    QString action;            // the verb as logged
    QString input;             // what was typed for it
    QString outcome;           // "correct", "incorrect", "refused", "error", "gave up" or empty
    QString message;           // what the screen said for a refusal or a rejected equation
    QString feedback;          // what the screen showed after the action
    int score = 0;
    int levelAfter = 0;
};

// True for the verbs that change the equation or make a guess.
bool IsWorkingStep(const QString& action);

// Builds step rows from the entries as the replay executes them.
class StepRecorder {
public:
    explicit StepRecorder(std::function<void(const StepRow&)> hand) : hand_(std::move(hand)) {}

    void BeginSection(int section, int session, std::int64_t sectionTime);
    // An entry just executed: its text and time, the session after it, whether it cost a
    // try, and the messages the dialogs showed while it executed.
    void Executed(const QString& text, std::int64_t time, const Session& session, int levelBefore,
                  bool costly, const QStringList& messages);
    // Ends the action in progress (at a section's end and at the log's end).
    void Flush();

private:
    std::function<void(const StepRow&)> hand_;
    StepRow row_;
    bool open_ = false;
    bool solvedBefore_ = false;
    int scoreBefore_ = 0;
    int section_ = 0;
    int session_ = 0;
    int step_ = 0;
    std::int64_t sectionTime_ = 0;
    QString puzzle_;
};

}  // namespace tarvelon
