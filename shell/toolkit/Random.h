// The random source: a generator whose running state takes in a reading of
// a high-resolution clock on every reseed, so presses in quick succession
// stay independent of one another.
#pragma once

#include "shell/toolkit/Services.h"

#include <cstdint>

namespace toolkit {

class MixingGenerator {
public:
    explicit MixingGenerator(std::uint64_t seed = 0x9E3779B97F4A7C15ull);
    // Folds a value into the state; the state is never replaced by it.
    void mix(std::uint64_t value);
    std::uint64_t next();
    // Uniform in [0, 1): 24 random bits, so a float holds it exactly.
    float nextFloat();

private:
    std::uint64_t s_[4];
};

class ClockRandomSource : public RandomSource {
public:
    ClockRandomSource();
    void reseed() override;
    float draw() override { return generator_.nextFloat(); }

private:
    MixingGenerator generator_;
};

} // namespace toolkit
