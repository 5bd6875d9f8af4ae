// Factor lists: reducing the factors of a numerator and a denominator to one quotient.
#pragma once

#include <string>

#include "algebra/term.h"

namespace tarvelon::engine {

// combined (when given) is set when any two factors multiplied together or any cancelling
// division changed a factor.
Value CombineFactorLists(TermList& numerators, TermList& denominators, std::string& message,
                         Value& numerator, Value& denominator, bool* combined = nullptr);
Value CombineFactorLists(TermList& numerators, TermList& denominators, std::string& message);
Value JoinFactors(TermList& list, std::string& message);
// Ascending: numbers (and number texts) by value before texts by character code.
void SortList(TermList& list, int first = 1, int last = -1);

}  // namespace tarvelon::engine
