// The scoring rules: what a correct answer earns, what a try and a given-up puzzle cost, the
// completion of the last level and its tune.
#pragma once

#include "session/session.h"

#include <QString>
#include <chrono>

namespace tarvelon {

// Whether value is the puzzle's answer: within 0.00001 of a number that rounds to
// PuzzleAnswer in single precision.
bool IsTheAnswer(const Session& session, double value);

// The learner tries value as the answer: the try costs a point; when IsTheAnswer, Win runs.
// Returns whether the answer was right.
bool TryAnswer(Session& session, double value);

// Whether the equation the learner's model was read into (Barrels and Weights, as
// AnalyseEquation leaves them) has the puzzle's answer as its one solution (within 0.00001, or
// a ten-thousandth of a percent of a larger answer). A model whose
// unknowns are alike on both sides has none and is wrong.
bool ModelSolvesToTheAnswer(const Session& session);

// The current puzzle has been answered correctly: marks it solved, turns the current puzzle
// screen into its correct-answer state, beeps, and raises score and perhaps level. The score
// rises to 10 points into the level's band when it lay at or below the band's bottom, else by
// 5 points plus a time bonus of 30 - t / Level (t counts 1/100000 days since the screen
// opened), rounded halves to even. Reaching the top of the band raises the level; passing the
// last level congratulates.
void Win(Session& session);

// Completion of the last level: the tune, the message, and the learner stays at the last level
// with the try's point given back.
void Congratulate(Session& session);

// Plays note characters: "1" sixteen beeps and a pause, "2" four beeps and a pause, "3" two
// beeps and half a pause, anything else a pause alone. The pauses block.
void Tune(Session& session, const QString& music);

// How long a pause of Tune lasts.
inline std::chrono::milliseconds TunePause{60};

// The learner gives up the puzzle (its screen closes unsolved): logs logText ("Give Up" from
// the balance picture, "Give up" from the algebra picture), lowers the level above 1 (offering
// the same puzzle of a file again) and takes 30 points from a score of 30 or more. A puzzle of
// a file given up a second time is passed by instead of offered again, so that a class is
// never held on it (its answer in the file may be wrong): "Passed by: " + its text is logged
// and the file goes on with the next entry.
void ApplyGiveUp(Session& session, const QString& logText);

}  // namespace tarvelon
