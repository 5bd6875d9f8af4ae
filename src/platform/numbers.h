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

// A single-precision number as text: shortest decimal form with at most 7 significant
// digits, no leading blank, "-" for negatives (0.5, 2.5, -4, 0.3333333, 1E+07).
QString SingleText(float value);

// Whole numbers as decimal integers with a leading "-" when negative.
inline QString IntText(long long value) { return QString::number(value); }

// IntText(value) appended onto out without a string of its own: the report writes millions.
void AppendWhole(QString& out, long long value);

// True for a language that writes a decimal comma (de, fr, es: 2,5).
bool UsesDecimalComma(const QString& language);

// A typed equation with each comma between two digits made a point ("2,5x = 5" ->
// "2.5x = 5"). The engine gives a comma no meaning, so any other comma is left for it to
// refuse.
QString WithDecimalPoints(const QString& equation);

// A number the program shows (written with a point) as language writes it: "2,5" in a
// decimal-comma language.
QString ShownDecimals(const QString& language, const QString& text);

}  // namespace tarvelon
