// The scanner: cutting an expression text at the operators of one binding level, with its
// syntax messages, and the small readers of factors built on it.
#pragma once

#include <string>
#include <string_view>

#include "algebra/syntax.h"
#include "algebra/term.h"

namespace tarvelon::engine {

// Sum mode ('+', '-'), product mode ('*', '/') and juxtaposition mode ('~', 0) fill the lists;
// second is 0 when no second operator is given. On failure the message is set and the lists
// keep what was put into them so far.
bool SplitAtOperators(std::string_view text, char first, char second, std::string& message,
                      TermList& firstOutput, TermList& secondOutput, bool append = false);
// Power mode: base is the text before the first top-level "^", exponent the text after it.
bool SplitAtOperators(std::string_view text, std::string& message, std::string& base,
                      std::string& exponent, bool append = false);

bool SplitProduct(std::string_view term, TermList& numerators, TermList& denominators);
bool SplitProduct(std::string_view term);
bool IsSimpleProduct(std::string_view term, TermList& numerators);
bool IsSimpleProduct(std::string_view term);
bool SplitFraction(std::string_view term, std::string& numerator, std::string& denominator);

// A power needs an exponent that is itself one factor (a chain of powers counts as one):
// a written product such as x^2*b or x^2y is never read as a power.
bool ParsePower(std::string_view factor, std::string& base, std::string& exponent,
                std::string& sign);

struct FactorInfo {
    FactorKind kind = FactorKind::None;
    std::string base;
    std::string exponent = "1";
    std::string sign;
};
bool ClassifyFactor(std::string_view factor, FactorInfo& info);

}  // namespace tarvelon::engine
