// Values, term lists and the recursion guard.
#include "algebra/term.h"

#include "algebra/numbers.h"

namespace tarvelon::engine {

namespace {
thread_local int depth = 0;
thread_local bool tripped = false;
}  // namespace

std::string Value::Str() const
{
    switch (kind) {
    case Kind::Text:
        return text;
    case Kind::Number:
        return NumberText(number);
    default:
        return std::string();
    }
}

DepthGuard::DepthGuard()
{
    if (depth == 0) {
        tripped = false;
    }
    ++depth;
}

DepthGuard::~DepthGuard()
{
    --depth;
}

bool DepthGuard::Exceeded(std::string& message) const
{
    if (depth > MaxDepth) {
        tripped = true;
    }
    if (tripped) {
        message = kTooDeep;
        return true;
    }
    return false;
}

bool DepthGuard::Tripped()
{
    return tripped;
}

int DepthGuard::Depth()
{
    return depth;
}

}  // namespace tarvelon::engine
