// Identification of the 64 hexagrams, checked against the trigram table.
#include "reading/Identification.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// Row: the lower trigram; column: the upper; cell: the hexagram's number.
const char* const Trigrams[8] = {"111", "000", "100", "010", "001", "011", "101", "110"};
// For example, lower "111" with upper "000" gives 11, the same as the pattern "111000" in the
// known-figures test.
const int ByTrigrams[8][8] = {
    {1, 11, 34, 5, 26, 9, 14, 43},    {12, 2, 16, 8, 23, 20, 35, 45},
    {25, 24, 51, 3, 27, 42, 21, 17},  {6, 7, 40, 29, 4, 59, 64, 47},
    {33, 15, 62, 39, 52, 53, 56, 31}, {44, 46, 32, 48, 18, 57, 50, 28},
    {13, 36, 55, 63, 22, 37, 30, 49}, {10, 19, 54, 60, 41, 61, 38, 58},
};

} // namespace

TEST(Identification, AgreesWithTheTrigramTableBothWays) {
    std::set<int> seen;
    for (int lower = 0; lower < 8; ++lower) {
        for (int upper = 0; upper < 8; ++upper) {
            // The pattern string is the lower trigram's three digits followed by the upper's.
            const std::string pattern = std::string(Trigrams[lower]) + Trigrams[upper];
            const int n = ByTrigrams[lower][upper];
            EXPECT_EQ(IdentifyHexagram(pattern), n) << pattern;
            // Row n - 1 of the table must describe hexagram n with this pattern, so the table
            // agrees in both directions.
            const auto& row = identificationTable()[static_cast<std::size_t>(n - 1)];
            EXPECT_EQ(row.number, n);
            EXPECT_EQ(row.pattern, pattern) << n;
            seen.insert(n);
        }
    }
    // All 64 cells being distinct proves every number appears exactly once.
    EXPECT_EQ(seen.size(), 64u);
}

TEST(Identification, KnownFiguresAndTheirTurns) {
    const std::pair<const char*, int> cases[] = {
        {"111111", 1},  {"000000", 2},  {"100010", 3},  {"010001", 4},
        {"111100", 34}, {"111001", 26}, {"101010", 63}, {"010101", 64},
        {"100000", 24}, {"000001", 23}, {"111000", 11}, {"000111", 12},
    };
    for (auto [pattern, n] : cases) {
        EXPECT_EQ(IdentifyHexagram(pattern), n) << pattern;
    }
}

TEST(Identification, AnythingButSixDigitsIsNone) {
    // Wrong lengths, spaces at any position, letters (including capital O standing in for 0) and
    // digits other than 0 and 1 all give 0.
    for (const char* bad : {"", "1", "11111", "1111111", "11 111", "111a11", " 11111", "111111 ",
                            "22222 ", "1O1O1O"}) {
        EXPECT_EQ(IdentifyHexagram(bad), 0) << '"' << bad << '"';
    }
}
