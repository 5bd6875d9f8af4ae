// The replay's log-following clock.
#include "log/logclock.h"

#include "platform/numbers.h"

namespace tarvelon {

void LogFollowingClock::FollowStamp(DateTime sessionStart, std::int32_t stamp)
{
    // Whole seconds come out because stamps are finer than that: stamp 116 is 1.002 s, so 1 s.
    const double seconds = RoundHalfEven(double(stamp) * 86400.0 / 10'000'000.0);
    pinned_ = sessionStart + seconds / 86400.0;
}

}  // namespace tarvelon
