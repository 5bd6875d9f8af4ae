// Numbers: number texts, the rounding of computed quotients, and the two numeric operations.
#pragma once

#include <string>
#include <string_view>

#include "algebra/term.h"

namespace tarvelon::engine {

// Places kept in computed quotients.
inline constexpr int DecimalPlaces = 5;

// At most 15 significant digits; plain from 1E-05 up to below 1E+15, otherwise in exponent
// form (1E+15, 1.5E-06). Zero is "0".
std::string NumberText(double value);
// floor(v * 10^DecimalPlaces + 0.51) / 10^DecimalPlaces.
double RoundToPlaces(double value);

// a / b as the engine keeps a quotient of numbers: as computed when its text is whole, else
// rounded to DecimalPlaces; q and text are the quotient and its number text. False, with q and
// text untouched, when a or the quotient is not finite.
bool KeptQuotient(double a, double b, double& q, std::string& text);

// The value of a constant term text (a number, or number/number).
double ConstantValue(std::string_view text);

// a / b as a number text; numerator out the quotient as a number, denominator out the number 1.
Value DivideNumbers(const Value& a, const Value& b, std::string& message, Value& numerator,
                    Value& denominator);
// a / b for two unsigned number texts as the division of terms gives it: their quotient as
// DivideNumbers keeps it, with a minus in front of it and of its numerator when negative, a
// zero's included (-0/5 -> -0).
Value DivideMagnitudes(const std::string& a, const std::string& b, bool negative,
                       std::string& message, Value& numerator, Value& denominator);
// A computed product of numbers as the engine keeps it: the number itself when its text is
// whole, else its text rounded to DecimalPlaces; a failure, with the message, when it cannot
// be written.
Value KeptProduct(double value, std::string& message);
// A number whose text is not whole, as the engine keeps it: its value rounded to
// DecimalPlaces, as a number text. False when the value is not finite (kNotFinite) or, when a
// message is given, when the rounding cannot be written (the message says why).
bool RoundedText(double value, std::string& text, std::string* message);
// x unchanged when whole, else rounded; numerator out the same value, denominator out "1".
// A non-number fails with the message untouched; a number too large to hold fails with
// kNotFinite when a message is given.
Value RoundNumber(const Value& x, Value& numerator, Value& denominator,
                  std::string* message = nullptr);
Value RoundNumber(const Value& x);

// a + b as the engine adds numbers. Two numbers of opposite signs that cancel to less than
// 0.00001, one unit of the last place the engine keeps, sum to exactly 0: what is left is the
// rounding of their digits (19/9 held as 2.11111, 1/9 held in binary), not a number, and it
// could not be written anyway. So 2x+x/9+5x-7x-x/9 is 0 and not "too small". Sums that can be
// written, and numbers as typed, are left as they are.
double SumOfNumbers(double a, double b);

// True when a number is written without an exponent: zero, or a magnitude from 1E-05 up to
// below 1E+15.
bool IsPlainNumber(double value);

// True when a computed number can stand in an expression text: its number text is plain
// (zero, or a magnitude from 1E-05 up to below 1E+15). A number written in exponent form
// would be read back as a product with the letter E, so otherwise the message says the number
// is too large (or too small) and the answer is false.
bool IsWritableNumber(double value, std::string& message);
// The failure of a computed number too small to write (kTooSmall), abandoning the outermost
// call as every unwritable number does.
Value TooSmallNumber(std::string& message);
// A computed number as a value, or a failure when it is not writable.
Value FiniteNumber(double value, std::string& message);

}  // namespace tarvelon::engine
