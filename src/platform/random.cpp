// Random sources.
#include "platform/random.h"

#include <chrono>

namespace tarvelon {

// Draws numbers either from a twister, seeded by the clock unless a seed was given, or from a list
// that is replayed in order.
SeededRandom::SeededRandom() { Reseed(); }

SeededRandom::SeededRandom(std::uint64_t seed) : engine_(seed), fixed_(true) {}

double SeededRandom::Next()
{
    // 53 random bits give a double uniform in [0, 1) that never reaches 1.
    return static_cast<double>(engine_() >> 11) * (1.0 / 9007199254740992.0);
}

void SeededRandom::Reseed()
{
    if (fixed_) {
        return;
    }
    engine_.seed(static_cast<std::uint64_t>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count()));
}

double ScriptedRandom::Next()
{
    // Counted before the empty-list exit, so draws that gave 0 for want of values are in Drawn()
    // too; Set() does not restart the count.
    ++drawn_;
    if (values_.empty()) {
        return 0.0;
    }
    if (next_ >= values_.size()) {
        next_ = 0;
    }
    return values_[next_++];
}

}  // namespace tarvelon
