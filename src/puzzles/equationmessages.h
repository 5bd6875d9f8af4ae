// The messages about a typed equation (from the engine and from the equation's analysis),
// shown in the learner's language. The log keeps them in English as the engine writes them.
#pragma once

#include <QString>

namespace tarvelon {

// The message as the learner reads it: translated when a translation is loaded and the
// message is one the program writes; any other text as it is.
QString ShownEquationMessage(const QString& message);

}  // namespace tarvelon
