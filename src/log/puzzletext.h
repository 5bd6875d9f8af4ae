// Rebuilding a logged puzzle from its text.
#pragma once

#include "session/session.h"

#include <QHash>
#include <QString>
#include <array>

namespace tarvelon {

// Reads a logged puzzle text of levels 1 to 12 into Barrels, Weights, UnknownLetter and
// answer, as the analysis of typed equations does. An empty side reads as 0 (a generated
// level 12 puzzle may have one: " = 4b + 3"). False when the text is refused; the session's
// puzzle then stays as it was.
bool AnalysePuzzleText(Session& session, const QString& text, float& answer);

// AnalysePuzzleText with the puzzles read so far remembered: a class plays the same
// generated puzzles again and again, and the report replays hundreds of thousands of them.
// A remembered puzzle gives exactly what its analysis gave; refused texts are not kept.
class PuzzleTextReader {
public:
    bool Read(Session& session, const QString& text, float& answer);

private:
    struct Remembered {
        std::array<float, 3> barrels;
        std::array<float, 3> weights;
        QString letter;
        float answer = 0;
    };
    // Enough for the puzzles of a whole study; past it the memory starts afresh.
    static constexpr qsizetype Limit = 4096;
    QHash<QString, Remembered> read_;
};

}  // namespace tarvelon
