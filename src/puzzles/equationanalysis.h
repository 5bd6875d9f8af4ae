// The analysis of a typed linear equation: checked step by step, reduced with the algebra
// engine to a coefficient and a constant on each side, solved and given the level whose
// generated puzzles it resembles most.
#pragma once

#include "session/session.h"

#include <QString>
#include <cstdint>

namespace tarvelon {

// Accepts or rejects an equation. On acceptance shape holds Barrels, Weights and
// UnknownLetter, *answer (when given) the solution in single precision and *level (when given)
// the level 1 to 12. On rejection message holds the reason for the learner; shape keeps what
// the steps reached before the rejection. A text of blanks only is rejected with message left
// as it was. Callers with a Session pass it as the shape and &session.Level,
// &session.PuzzleAnswer as the outputs.
//
// Messages, in the order of the checks: the equals-sign messages of SplitEquation, the
// engine's message for a side it cannot simplify, "Equation should contain a letter",
// "This program cannot handle more than one letter", "Lefthand side is not linear",
// "Righthand side is not linear", "Equation should contain only 1 letter",
// "This equation is an identity", "This equation is a contradiction",
// "This program cannot handle such large numbers".
bool AnalyseEquation(const QString& text, QString& message, PuzzleShape& shape,
                     std::int16_t* level = nullptr, float* answer = nullptr);

// The level of an accepted equation from its shape and answer (the classification table).
std::int16_t ClassifyEquation(const PuzzleShape& shape, float answer);

}  // namespace tarvelon
