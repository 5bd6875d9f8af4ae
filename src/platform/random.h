// The random seam: uniform numbers in [0, 1).
#pragma once

#include <cstdint>
#include <random>
#include <vector>

namespace tarvelon {

class Random {
public:
    virtual ~Random() = default;
    // The next number, uniform in [0, 1).
    virtual double Next() = 0;
    // Called at the start of every generator call; the program reseeds from the clock.
    virtual void Reseed() = 0;
};

// Mersenne twister; Reseed() takes a fresh seed from the system clock unless fixed.
class SeededRandom final : public Random {
public:
    SeededRandom();                        // reseeds from the clock
    explicit SeededRandom(std::uint64_t seed);  // fixed: Reseed() does nothing
    double Next() override;
    void Reseed() override;

private:
    std::mt19937_64 engine_;
    bool fixed_ = false;
};

// Answers from a list, in order, for following a recipe draw by draw.
// Past the end it starts again from the beginning.
class ScriptedRandom final : public Random {
public:
    explicit ScriptedRandom(std::vector<double> values = {}) : values_(std::move(values)) {}
    double Next() override;
    void Reseed() override {}
    void Set(std::vector<double> values) { values_ = std::move(values); next_ = 0; }
    std::size_t Drawn() const { return drawn_; }

private:
    std::vector<double> values_;
    std::size_t next_ = 0;
    std::size_t drawn_ = 0;
};

}  // namespace tarvelon
