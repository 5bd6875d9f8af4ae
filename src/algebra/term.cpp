// Values, term lists and the recursion guard.
#include "algebra/term.h"

#include "algebra/numbers.h"

namespace tarvelon::engine {

namespace {
// Counters of this thread, shared by every DepthGuard on it: constructing a guard enters a
// procedure, destroying it leaves. The outermost guard, built at depth 0, clears the last failure
// and starts a new generation. Once a limit trips, the failure outlasts the guard that met it, so
// Exceeded reports it at each level while the calls unwind.
thread_local int depth = 0;
thread_local bool tripped = false;
thread_local const char* trippedMessage = kTooDeep;
thread_local unsigned generation = 0;
thread_local long calls = 0;  // procedures entered during the current outermost call
}  // namespace

void Value::FillNumberText() const
{
    text = NumberText(number);
}

DepthGuard::DepthGuard()
{
    if (depth == 0) {
        tripped = false;
        ++generation;
        calls = 0;
    }
    ++depth;
    // A constructor returns nothing, so the 100,001st entry only records the failure; Exceeded
    // passes it on.
    if (++calls > MaxCalls && !tripped) {
        Abandon(kTooLargeTerms);
    }
}

DepthGuard::~DepthGuard()
{
    --depth;
}

bool DepthGuard::Exceeded(std::string& message) const
{
    if (depth > MaxDepth && !tripped) {
        Abandon(kTooDeep);
    }
    if (tripped) {
        message = trippedMessage;
        return true;
    }
    return false;
}

bool DepthGuard::Tripped()
{
    return tripped;
}

const char* DepthGuard::TrippedMessage()
{
    return trippedMessage;
}

void DepthGuard::Abandon(const char* message)
{
    // The first failure keeps its message; later ones met while unwinding change nothing.
    if (!tripped) {
        tripped = true;
        trippedMessage = message;
    }
}

unsigned DepthGuard::Generation()
{
    return generation;
}

int DepthGuard::Depth()
{
    return depth;
}

}  // namespace tarvelon::engine
