// Character, sign and classification tests of expression texts.
#pragma once

#include <QString>

namespace tarvelon {

// A number literal: optional sign, digits with at most one point and at least one digit,
// optionally an exponent part (E or e, optional sign, digits).
bool IsDecimal(const QString& text);
// A number literal whose value has no fractional part; false for a text beginning with "(".
bool IsWholeNumber(const QString& text);

}  // namespace tarvelon
