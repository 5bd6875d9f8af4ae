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

// False when the term is no monomial; the outputs are then unusable. shortcut: a number or a
// number and a letter (with at most one minus) is read directly, as the general steps read it.
bool DecomposeTerm(std::string_view term, Decomposition& out, bool shortcut = true);

}  // namespace tarvelon::engine
