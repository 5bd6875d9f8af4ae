// The pause between the notes of a tune, set for one test and put back when it ends.
#pragma once

#include "session/scoring.h"

#include <chrono>

namespace tarvelon::testing {

class ScopedTunePause {
public:
    explicit ScopedTunePause(std::chrono::milliseconds pause) : saved_(TunePause)
    {
        TunePause = pause;
    }
    ~ScopedTunePause() { TunePause = saved_; }
    ScopedTunePause(const ScopedTunePause&) = delete;
    ScopedTunePause& operator=(const ScopedTunePause&) = delete;

private:
    std::chrono::milliseconds saved_;
};

}  // namespace tarvelon::testing
