// Products and quotients of two terms.
#pragma once

#include <string>

#include "algebra/sums.h"
#include "algebra/term.h"

namespace tarvelon::engine {

// In like-only mode a product that can only be written fails as unlike: 3*x fails there but gives
// 3x normally.
Value MultiplyTerms(const Value& a, const Value& b, std::string& message,
                    SimplifyMode mode = SimplifyMode::Normal);
// A zero divisor fails, yet still sets numerator to a and denominator to 0.
Value DivideTerms(const Value& a, const Value& b, std::string& message,
                  SimplifyMode mode, Value& numerator, Value& denominator);
Value DivideTerms(const Value& a, const Value& b, std::string& message,
                  SimplifyMode mode = SimplifyMode::Normal);

}  // namespace tarvelon::engine
