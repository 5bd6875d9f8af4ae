// Table-driven checks: a failing row names its input and what came back.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "algebra/term.h"

namespace tarvelon::engine::testing {

// "!message" for a failure, otherwise the value's text.
inline std::string Show(const Value& v, const std::string& message)
{
    return v.IsFailure() ? "!" + message : v.Str();
}

}  // namespace tarvelon::engine::testing
