// The random source: draws in [0, 1), and presses in quick succession that
// still give independent coins.
#include "shell/toolkit/Random.h"
#include "casting/Figures.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

using toolkit::ClockRandomSource;
using toolkit::MixingGenerator;

TEST(Random, DrawsStayBelowOne) {
    MixingGenerator g(42);
    float highest = 0;
    for (int i = 0; i < 200000; ++i) {
        const float r = g.nextFloat();
        ASSERT_GE(r, 0.0f);
        ASSERT_LT(r, 1.0f);
        highest = std::max(highest, r);
    }
    EXPECT_GT(highest, 0.999f);
}

TEST(Random, MixingTheSameValueTwiceStillMovesOn) {
    MixingGenerator a(7), b(7);
    a.mix(123456789);
    b.mix(123456789);
    EXPECT_EQ(a.next(), b.next()); // the same history gives the same state
    // The same clock reading twice, as two presses within one tick: the
    // second press must not repeat the first one's coins.
    a.mix(1000);
    const std::uint64_t firstPress = a.next();
    a.mix(1000);
    EXPECT_NE(a.next(), firstPress);
}

// Many presses as fast as the machine can make them, each reseeded from the
// clock: the lines 6, 7, 8, 9 come at 1/8, 3/8, 3/8, 1/8.
TEST(Random, RapidPressesCastLinesInTheirProportions) {
    ClockRandomSource source;
    std::array<int, 4> counts{};
    constexpr int Presses = 40000;
    for (int i = 0; i < Presses; ++i) {
        source.reseed();
        int sum = 0;
        for (int coin = 0; coin < 3; ++coin) {
            sum += coinWorth(source.draw());
        }
        ++counts[static_cast<std::size_t>(sum - 6)];
    }
    const double expected[4] = {Presses / 8.0, Presses * 3 / 8.0, Presses * 3 / 8.0, Presses / 8.0};
    double chi = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        chi += std::pow(counts[i] - expected[i], 2) / expected[i];
    }
    // Three degrees of freedom: 40 lies far beyond any honest fluctuation
    // (p < 1e-8), while presses that repeated each other would give thousands.
    EXPECT_LT(chi, 40.0) << counts[0] << " " << counts[1] << " " << counts[2] << " " << counts[3];
}
