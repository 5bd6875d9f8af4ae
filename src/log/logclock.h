// The clock of a replay: while an entry is executed it says the moment the entry was
// logged, so that time bonuses come out as they did in class; otherwise the real clock.
#pragma once

#include "platform/clock.h"

#include <cstdint>
#include <optional>

namespace tarvelon {

class LogFollowingClock final : public Clock {
public:
    explicit LogFollowingClock(Clock& base) : base_(base) {}

    DateTime Now() const override { return pinned_ ? *pinned_ : base_.Now(); }
    double SecondsSinceMidnight() const override { return base_.SecondsSinceMidnight(); }
    // The moment said, in seconds: pinned to the log's stamps while an entry is executed.
    double SteadySeconds() const override { return Now() * 86400.0; }

    // From now on the moment a stamp of a session started at sessionStart stands for:
    // the stamp converted back to whole seconds after the start.
    void FollowStamp(DateTime sessionStart, std::int32_t stamp);
    void Release() { pinned_.reset(); }

private:
    Clock& base_;
    std::optional<DateTime> pinned_;
};

}  // namespace tarvelon
