// The exact linear form of one side of a typed equation: coefficient * letter + constant with
// both as quotients of whole numbers, read from the side as typed. The engine rounds a
// quotient to five decimals (x/3 becomes 0.33333x); this reading keeps one third a third.
#pragma once

#include "platform/fraction.h"

#include <QString>
#include <optional>

namespace tarvelon {

struct ExactLinear {
    Fraction Coefficient;
    Fraction Constant;
    QString Letter;   // empty for a side without a letter (or whose letter cancelled)
};

// The side read with sums, differences, products, quotients by numbers, whole powers of
// numbers, parentheses, signs and written-together products (2x, 3(x+1)), a written-together
// product binding before "*" and "/" (so 1/3x is 1/(3x)). nullopt when the side is anything
// else: not linear, two letters, a power of the letter, a division by 0 or by a letter, terms
// too large for 64 bits, or a character outside that syntax. The caller checks the side with
// the engine first; this reading only gives exact numbers to a side the engine accepted.
std::optional<ExactLinear> ReadExactLinear(const QString& side);

}  // namespace tarvelon
