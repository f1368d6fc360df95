// The line model and the drawing of the figures from line values.
#include "casting/LineModel.h"
#include "casting/Figures.h"

#include <gtest/gtest.h>

// Each cast value from 6 to 9 maps to its two marks, its digit and whether the line changes. Only
// 6 and 9 change: 6 flips from broken to solid and 9 from solid to broken.
TEST(LineModel, EachCastValue) {
    struct Case {
        LineValue value;
        std::string_view primary;
        std::string_view derived;
        char digit;
        bool changes;
    };
    const Case cases[] = {
        {6, "------ x ------", "----------------", '0', true},
        {7, "----------------", "----------------", '1', false},
        {8, "------    ------", "------    ------", '0', false},
        {9, "------ o ------", "------    ------", '1', true},
    };
    for (const Case& c : cases) {
        const auto model = lineModel(c.value);
        ASSERT_TRUE(model) << c.value;
        EXPECT_EQ(model->primaryMark, c.primary) << c.value;
        EXPECT_EQ(model->derivedMark, c.derived) << c.value;
        EXPECT_EQ(model->digit, c.digit) << c.value;
        EXPECT_EQ(model->changes, c.changes) << c.value;
    }
    // Values outside 6 to 9, including 0, give no model.
    for (LineValue notALine : {0, 5, 10, -1}) {
        EXPECT_FALSE(lineModel(notALine)) << notALine;
    }
    // The changing marks are one character shorter (15 against 16) because the middle of the line
    // holds an x or an o.
    EXPECT_EQ(MarkBrokenChanging.size(), 15u);
    EXPECT_EQ(MarkBroken.size(), 16u);
    EXPECT_EQ(MarkSolidChanging.size(), 15u);
    EXPECT_EQ(MarkSolid.size(), 16u);
}

// The lower trigram reads values 0 to 2 and the upper values 3 to 5. For example, {7,8,7,8,7,8}
// gives "101" below and "010" above. A 0 value draws no line and adds no digit.
TEST(Figures, PatternsAndMarksFromCasts) {
    struct Case {
        std::array<LineValue, 6> values;
        std::string lower, upper;
        int drawn;
    };
    const Case cases[] = {
        {{7, 8, 7, 8, 7, 8}, "101", "010", 6}, {{6, 6, 6, 9, 9, 9}, "000", "111", 6},
        {{6, 0, 0, 0, 0, 0}, "0", "", 1},      {{9, 7, 8, 0, 0, 0}, "110", "", 3},
        {{0, 0, 0, 0, 0, 0}, "", "", 0},
    };
    for (const Case& c : cases) {
        const FigureDrawing d = drawFigures(c.values);
        EXPECT_EQ(d.lowerTrigram, c.lower);
        EXPECT_EQ(d.upperTrigram, c.upper);
        int drawn = 0;
        for (std::size_t k = 0; k < 6; ++k) {
            if (d.lines[k]) {
                ++drawn;
                // A drawn line is marked as changing exactly when its value is 6 or 9.
                EXPECT_EQ(d.lines[k]->changes, c.values[k] == 6 || c.values[k] == 9);
            }
        }
        EXPECT_EQ(drawn, c.drawn);
    }
}

TEST(Figures, CoinReadsOneOnlyAboveOneHalf) {
    // Only a draw strictly above one half is worth 3: 0.5 itself gives 2, and 0.99999994f, the
    // largest float below 1, still gives 3.
    const std::pair<float, int> cases[] = {
        {0.0f, 2}, {0.25f, 2}, {0.5f, 2}, {0.50001f, 3}, {0.75f, 3}, {0.99999994f, 3},
    };
    for (auto [r, worth] : cases) {
        EXPECT_EQ(coinWorth(r), worth) << r;
    }
}
