// Constant terms and monomials: the shapes of term a linear equation is made of.
#pragma once

#include <string>
#include <string_view>

namespace tarvelon::engine {

bool IsNumericFraction(std::string_view term, std::string& numerator, std::string& denominator);
bool IsConstantTerm(std::string_view term, std::string& numerator, std::string& denominator);
bool IsConstantTerm(std::string_view term);
bool SplitTwoFactors(std::string_view text, std::string& first, std::string& second);
bool SplitCoefficient(std::string_view text, std::string& coefficient, std::string& letter);

}  // namespace tarvelon::engine
