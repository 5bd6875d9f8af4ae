// Powers of terms.
#pragma once

#include <string>

#include "algebra/term.h"

namespace tarvelon::engine {

// B^E simplified, with a numerator and denominator whose quotient it is. An empty E stands for 1.
Value RaiseToPower(const Value& base, const Value& exponent, std::string& message,
                   Value& numerator, Value& denominator);
Value RaiseToPower(const Value& base, const Value& exponent, std::string& message);

}  // namespace tarvelon::engine
