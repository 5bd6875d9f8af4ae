// Normalisation of an expression: the simplified sum of terms it stands for.
#pragma once

#include <QString>

#include "algebra/engineresult.h"

namespace tarvelon {

// The simplified form of an expression, or a failure with the reason in message (a failure
// may leave message as an earlier step left it).
EngineResult SimplifyExpression(const QString& text, QString& message);

}  // namespace tarvelon
