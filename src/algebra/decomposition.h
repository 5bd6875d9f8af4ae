// Term decomposition: a monomial taken apart as (Coefficient / DenominatorText) * BaseText^ExponentText.
#pragma once

#include <string>
#include <string_view>

namespace tarvelon::engine {

struct Decomposition {
    std::string Coefficient;
    std::string BaseText;
    std::string ExponentText;
    std::string DenominatorText;
};

// False when the term is no monomial; the outputs are then unusable.
bool DecomposeTerm(std::string_view term, Decomposition& out);

}  // namespace tarvelon::engine
