// Rebuilding a logged puzzle from its text.
#pragma once

#include "session/session.h"

#include <QString>

namespace tarvelon {

// Reads a logged puzzle text of levels 1 to 12 into Barrels, Weights, UnknownLetter and
// answer, as the analysis of typed equations does. An empty side reads as 0 (a generated
// level 12 puzzle may have one: " = 4b + 3"). False when the text is refused; the session's
// puzzle then stays as it was.
bool AnalysePuzzleText(Session& session, const QString& text, float& answer);

}  // namespace tarvelon
