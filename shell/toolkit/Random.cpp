/*
 * Provides a four-word 64-bit generator seeded by scrambling one value four times, and a
 * clock-driven source built on it. The source seeds from a clock reading at construction, and each
 * reseed folds in a fresh reading without discarding the running state. draw turns the top 24 bits
 * of the next output into a float.
 */
#include "shell/toolkit/Random.h"

#include <chrono>

namespace toolkit {

namespace {

std::uint64_t splitmix(std::uint64_t& x) {
    // Advances x, so successive calls on the same variable yield different words.
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

std::uint64_t rotl(std::uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}

std::uint64_t clockReading() {
    const auto now = std::chrono::high_resolution_clock::now().time_since_epoch();
    const auto wall = std::chrono::system_clock::now().time_since_epoch();
    // XORs the high-resolution and wall clocks, the wall reading rotated by 32 bits so its
    // fast-changing low bits land apart from the other's.
    return static_cast<std::uint64_t>(
               std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()) ^
           rotl(static_cast<std::uint64_t>(
                    std::chrono::duration_cast<std::chrono::nanoseconds>(wall).count()),
                32);
}

} // namespace

MixingGenerator::MixingGenerator(std::uint64_t seed) {
    for (auto& word : s_) {
        word = splitmix(seed);
    }
}

void MixingGenerator::mix(std::uint64_t value) {
    // Each word takes in a different scramble of the value, then the state
    // moves on, so equal values mixed twice still give different states.
    std::uint64_t x = value;
    for (auto& word : s_) {
        word ^= splitmix(x);
    }
    // An all-zero state stays zero on every step and yields only zeros, so one bit is forced on.
    if ((s_[0] | s_[1] | s_[2] | s_[3]) == 0) {
        s_[0] = 1;
    }
    // One step spreads the mixed-in value through all four words.
    next();
}

std::uint64_t MixingGenerator::next() {
    // xoshiro256**
    const std::uint64_t result = rotl(s_[1] * 5, 7) * 9;
    const std::uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = rotl(s_[3], 45);
    return result;
}

float MixingGenerator::nextFloat() {
    // Example: the top 24 bits all set give 16777215 / 16777216, just under 1; all clear give 0.
    return static_cast<float>(next() >> 40) * (1.0f / 16777216.0f);
}

ClockRandomSource::ClockRandomSource() : generator_(clockReading()) {}

void ClockRandomSource::reseed() {
    generator_.mix(clockReading());
}

} // namespace toolkit
