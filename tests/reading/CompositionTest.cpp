// Composition of the four reading fields from a pattern and the flags.
#include "reading/Composition.h"
#include "texts/modIching.h"

#include <gtest/gtest.h>

using namespace modIching;

namespace {

std::array<bool, 6> flagsFor(std::initializer_list<int> lines) {
    std::array<bool, 6> flags{};
    for (int k : lines) {
        flags[static_cast<std::size_t>(k - 1)] = true;
    }
    return flags;
}

std::string lineText(int n, int k) {
    return ChangingLineTexts[static_cast<std::size_t>((n - 1) * 6 + (k - 1))];
}

} // namespace

TEST(Composition, ChangingLinesFollowTheFlagsBottomLineFirst) {
    // The text tables are filled before any of them is read.
    FillHexagramTexts();
    struct Case {
        const char* pattern;
        int n;
        std::initializer_list<int> changing;
    };
    // Each pattern's expected hexagram number indexes the name, judgement and image tables. The
    // changing texts must appear in ascending line order, each followed by CR LF, and are empty
    // when no flag is set.
    const Case cases[] = {
        {"101010", 63, {}},    {"111111", 1, {1, 2, 3, 4, 5, 6}},
        {"100010", 3, {2, 5}}, {"010101", 64, {6}},
        {"111111", 1, {1}},    {"111000", 11, {3, 4}},
    };
    for (const Case& c : cases) {
        const ReadingFields fields = composeReading(c.pattern, flagsFor(c.changing), {});
        EXPECT_EQ(fields.name, HexagramNames[static_cast<std::size_t>(c.n - 1)]);
        EXPECT_EQ(fields.judgement, HexagramJudgements[static_cast<std::size_t>(c.n - 1)]);
        EXPECT_EQ(fields.image, HexagramImages[static_cast<std::size_t>(c.n - 1)]);
        std::string expected;
        for (int k : c.changing) {
            expected += lineText(c.n, k) + "\r\n";
        }
        EXPECT_EQ(fields.changingLines, expected) << c.pattern;
    }
}

TEST(Composition, AllSixLinesOfTheFirstHexagramInOrder) {
    FillHexagramTexts();
    // All six flags on the first hexagram.
    const ReadingFields fields = composeReading("111111", flagsFor({1, 2, 3, 4, 5, 6}), {});
    std::size_t at = 0;
    for (int k = 1; k <= 6; ++k) {
        const std::string label = "Changing line " + std::to_string(k) + ":";
        const std::size_t found = fields.changingLines.find(label, at);
        ASSERT_NE(found, std::string::npos) << k;
        // Starting the next search one past this label's start forces labels 1 to 6 to appear in
        // increasing positions.
        at = found + 1;
    }
    // The last line's text ends in three CR LF pairs.
    EXPECT_TRUE(fields.changingLines.ends_with("\r\n\r\n\r\n"));
}

TEST(Composition, AShortPatternKeepsTheFieldsAndTheirHexagram) {
    const ReadingFields shown{"  Peace ", "kept judgement", "kept image", "old lines"};
    // "1110" is not six digits, so the shown name, judgement and image come back untouched.
    const ReadingFields after = composeReading("1110", flagsFor({2}), shown);
    EXPECT_EQ(after.name, shown.name);
    EXPECT_EQ(after.judgement, shown.judgement);
    EXPECT_EQ(after.image, shown.image);
    // The lines are those of the hexagram the (trimmed) name shows.
    EXPECT_EQ(after.changingLines, lineText(11, 2) + "\r\n");

    // A name that matches no hexagram leaves every field as it was, the changing lines included.
    // The same holds for all-empty fields.
    const ReadingFields designed{"Judgement", "", "", ""};
    EXPECT_EQ(composeReading("10", flagsFor({1, 2}), designed), designed);
    const ReadingFields cleared{};
    EXPECT_EQ(composeReading("1", flagsFor({1}), cleared), cleared);
}

TEST(Composition, TheSameCallTwiceGivesTheSameFields) {
    const auto flags = flagsFor({1, 4});
    // Feeding the result back in as the shown fields changes nothing.
    const ReadingFields once = composeReading("011010", flags, {});
    EXPECT_EQ(composeReading("011010", flags, once), once);
    EXPECT_EQ(once.name, "The Well");
}
