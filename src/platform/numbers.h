// The number conversions the program relies on: floor, 16-bit rounding, texts of numbers.
#pragma once

#include <QString>
#include <cmath>
#include <cstdint>
#include <optional>

namespace tarvelon {

// Int: the largest whole number not greater than x.
inline double Int(double x) { return std::floor(x); }

// Rounds halves to the even neighbour (2.5 -> 2, 3.5 -> 4).
inline double RoundHalfEven(double x) { return std::nearbyint(x); }

// Conversion to a 16-bit integer, halves to even; nullopt outside -32768..32767.
std::optional<std::int16_t> ToInt16(double x);

// Conversion to a 32-bit integer, halves to even, saturating at the ends of the range.
std::int32_t ToInt32(double x);

// A single-precision number as text: shortest decimal form with at most 7 significant
// digits, no leading blank, "-" for negatives (0.5, 2.5, -4, 0.3333333, 1E+07).
QString SingleText(float value);

// Whole numbers as decimal integers with a leading "-" when negative.
inline QString IntText(long long value) { return QString::number(value); }

// True for a language that writes a decimal comma (de: 2,5). The program reads typed numbers
// with a point in every language; the prompts and messages of such a language say so.
bool UsesDecimalComma(const QString& language);

// A typed text with its commas made points ("2,5" -> "2.5"), blanks trimmed: how a number
// typed with a decimal comma is written for the program.
QString WithDecimalPoint(const QString& typed);

}  // namespace tarvelon
