// Which texts the program writes to the research log.
#include "session/logwords.h"

#include "session/puzzleactions.h"

namespace tarvelon::LogWords {

// Matches whole texts first, then the openings that carry a value, so "Solve" must stand alone.
bool IsKnownEntry(QStringView text)
{
    if (text.isEmpty() || IsGiveUp(text) || text == Separator || ActionLogging(text) != nullptr) {
        return true;
    }
    for (const QLatin1String word : MenuVerbs) {
        if (text == word) {
            return true;
        }
    }
    // Both level words are needed: "Level: 3" does not begin with "Level ", since its sixth
    // character is a colon.
    for (const QLatin1String word : {Start, Class, Students, Feedback, Language, Version, Mode, Ended,
                                     LevelLogged, LevelChanged, Puzzle, Answer, File,
                                     PuzzleCount, Entry, EquationError, PassedBy}) {
        if (Begins(text, word)) {
            return true;
        }
    }
    return false;
}

}  // namespace tarvelon::LogWords
