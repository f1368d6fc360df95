// The tables as a whole: names, slots and a repeated fill.
#include "texts/HexagramEntry.h"
#include "texts/modIching.h"

#include <gtest/gtest.h>

#include <map>

using namespace modIching;

// The spot checks use 0-based indices, so index 10 is hexagram 11. Each name must not begin or end
// with a blank, since find_first_not_of(' ') == 0 means the first character is not a blank.
TEST(TextTables, NamesStandAtTheirSlotsAndAreUnique) {
    FillHexagramTexts();
    EXPECT_EQ(HexagramNames[0], "The Creative");
    EXPECT_EQ(HexagramNames[10], "Peace");
    EXPECT_EQ(HexagramNames[26], "Corners of the Mouth (Providing Nourishment)");
    EXPECT_EQ(HexagramNames[63], "Before Completion");

    std::map<std::string, int> found;
    for (const std::string& name : HexagramNames) {
        ++found[name];
        EXPECT_EQ(name.find_first_not_of(' '), 0u) << name;
        EXPECT_NE(name.back(), ' ') << name;
    }
    // There must be 64 distinct keys, each seen exactly once.
    EXPECT_EQ(found.size(), 64u);
    for (const auto& [name, count] : found) {
        EXPECT_EQ(count, 1) << name;
    }
}

TEST(TextTables, EveryLineTextCarriesTheLabelOfItsSlot) {
    FillHexagramTexts();
    for (std::size_t s = 0; s < ChangingLineTexts.size(); ++s) {
        if (ChangingLineTexts[s].empty()) {
            continue;
        }
        const std::string label = "Changing line " + std::to_string(s % 6 + 1) + ":\r\n";
        EXPECT_EQ(ChangingLineTexts[s].substr(0, label.size()), label) << "slot " << s;
    }
}

TEST(TextTables, ASecondFillWritesTheSameTexts) {
    FillHexagramTexts();
    const auto names = HexagramNames;
    const auto judgements = HexagramJudgements;
    const auto images = HexagramImages;
    const auto lines = ChangingLineTexts;
    HexagramNames[5] = "scribbled";
    ChangingLineTexts[383] = "scribbled";
    FillHexagramTexts();
    EXPECT_EQ(HexagramNames, names);
    EXPECT_EQ(HexagramJudgements, judgements);
    EXPECT_EQ(HexagramImages, images);
    EXPECT_EQ(ChangingLineTexts, lines);
}

// An image's short lines are joined by line breaks, with one empty line before the paragraph and
// no trailing break. A line text starts with its label, lists its short lines, and follows every
// paragraph with one empty line.
TEST(TextTables, ComposedShapes) {
    ImageText image{{"Heaven above, thunder below.", "The noble one waits."}, "It means this."};
    EXPECT_EQ(composeImage(image),
              "Heaven above, thunder below.\r\nThe noble one waits.\r\n\r\nIt means this.");

    LineText one{{"A hidden dragon."}, {"Wait."}};
    EXPECT_EQ(composeLineText(1, one), "Changing line 1:\r\nA hidden dragon.\r\nWait.\r\n\r\n");

    LineText two{{"Retreat."}, {"First thought.", "Second thought."}};
    EXPECT_EQ(composeLineText(2, two),
              "Changing line 2:\r\nRetreat.\r\nFirst thought.\r\n\r\nSecond thought.\r\n\r\n");
}
