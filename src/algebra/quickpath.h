// The quick reading of the commonest expression shapes, giving exactly what the general steps give.
#pragma once

#include <QString>

#include <string_view>

#include "algebra/engineresult.h"
#include "algebra/term.h"

namespace tarvelon::engine {

// Sums of numbers, letters and number-letter terms, of a number times a bracket, a bracket alone,
// and a letter, a number and letter or a bracket over a number (nested alike), are worked out
// here step for step as the general engine works them, on ready-classified terms kept in place.
// False when the text is not of those shapes (or a step would leave them): the general steps
// must then be taken, nothing having been changed.
bool QuickSimplify(const QString& text, QString& message, EngineResult& result);

// The same on an engine text; unlike is set when the general steps would leave "Terms are
// unlike" in the message, and otherwise the message is left as it was.
bool QuickSimplify(std::string_view text, Value& result, bool& unlike);

}  // namespace tarvelon::engine
