// Reading numbers typed by a learner or written in a file: decimals, fractions, mixed numbers.
#pragma once

#include <QString>
#include <optional>

namespace tarvelon {

// The leading-number reading of a text: blanks skipped, an optional sign, digits, an optional
// decimal point with digits and an optional exponent, up to the first other character.
// 0 when no number leads: "12abc" is 12, "abc" is 0.
double TextValue(const QString& text);

// A typed number, fraction (10/13) or mixed number (2 1/2, -1 1/2). Trims blanks from both
// ends of the caller's text in place. nullopt for a text that cannot be read: empty, two
// slashes, a slash at either end, a zero denominator, two blanks in a mixed number. A text
// without a slash reads as its TextValue, so letters read as 0.
std::optional<double> ParseNumber(QString& text);

// True when the whole text, blanks around it aside, is a finite number in a form ParseNumber
// reads: a decimal (3, -2.5, .5, 1E3), a fraction (10/13) or a mixed number (2 1/2).
// ParseNumber reads more than these ("12abc" as 12; "abc", "nan" and "0x10" as 0).
bool IsNumberInFull(const QString& text);

// a - b rounded to 5 decimal places: Int((a - b) * 100000 + 0.51) / 100000.
float RoundDifference(float a, float b);

}  // namespace tarvelon
