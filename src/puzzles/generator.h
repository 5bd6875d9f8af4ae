// The balance-puzzle generator of levels 1 to 12: a random linear equation whose answer is
// known by construction, in the shape the puzzle screens draw.
#pragma once

#include "session/session.h"

#include <QString>
#include <cstdint>

namespace tarvelon {

class Random;

// A generated puzzle: the shape plus its text and answer.
struct GeneratedPuzzle {
    PuzzleShape Shape;
    QString Text;
    float Answer = 0;
};

// Draws a puzzle of the level (1 to 12) from random, without reseeding it. Each level first
// draws the barrel difference e, then the weight difference d, then the placement on the
// sides; the answer is d / e. Levels 1 and 2 choose their form with one draw before e.
GeneratedPuzzle MakePuzzle(int level, Random& random);

// "Solve a puzzle" at levels 1 to 12: reseeds session.random, draws a puzzle of
// session.Level and writes Barrels, Weights, UnknownLetter ("b"), PuzzleAnswer, PuzzleText.
void GeneratePuzzle(Session& session);

// The text form of a shape: "3b = 12", "2b + 17 = 5b + 5", "-3b -7 = 4b". A coefficient of 1
// is written, zero coefficients and constants are left out, an empty side stays empty.
QString PuzzleTextOf(const PuzzleShape& shape);

}  // namespace tarvelon
