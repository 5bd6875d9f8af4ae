// How a section ended and how an action turned out, each an enum with its one spelling in the
// report's output (the words stay English whatever the display language, as the log does).
#pragma once

#include <QStringView>

#include <optional>

namespace tarvelon {

// A section's outcome.
enum class Outcome {
    None,      // the section was left without being solved or given up
    Solved,
    GaveUp,
    PassedBy,  // a puzzle of a file given up a second time: the file went on without it
    Ended,     // still open when the program was ended from outside (no learner's give-up)
};

// An action's outcome; Empty for an action that has none.
enum class StepOutcome {
    Empty,
    Correct,
    Incorrect,
    Refused,
    Error,
    GaveUp,
    Ended,  // the give-up a screen logs as the program is ended from outside
};

// The word the report writes: "none", "solved", "gave up", "passed by", "ended".
QStringView Word(Outcome outcome);
// "", "correct", "incorrect", "refused", "error", "gave up", "ended".
QStringView Word(StepOutcome outcome);

// The outcome a word spells, the reverse of Word; nothing for any other text.
std::optional<Outcome> OutcomeOf(QStringView word);
std::optional<StepOutcome> StepOutcomeOf(QStringView word);

// Given up: once, or a second time when a file went on.
constexpr bool GivenUp(Outcome outcome)
{
    return outcome == Outcome::GaveUp || outcome == Outcome::PassedBy;
}

}  // namespace tarvelon
