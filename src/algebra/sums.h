// Sums and like terms.
#pragma once

#include <string>

#include "algebra/term.h"

namespace tarvelon::engine {

enum class SimplifyMode { Normal, LikeOnly, NoSplitting };

Value AddTerms(const Value& a, const Value& b, std::string& message,
               SimplifyMode mode = SimplifyMode::Normal);
Value SubtractTerms(const Value& a, const Value& b, std::string& message,
                    SimplifyMode mode = SimplifyMode::Normal);
// Combines like terms anywhere in the list, then adds the survivors from left to right. The
// list is left holding the surviving terms.
Value SumTerms(TermList& list, std::string& message);

// True when a value is zero: a number 0 or a number text whose value is 0.
bool IsZeroValue(const Value& v);

}  // namespace tarvelon::engine
