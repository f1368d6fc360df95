// Which of the 64 hexagrams a figure of six lines is, in the traditional
// sequence. Plain C++.
#pragma once

#include <array>
#include <string>
#include <string_view>

// Digits '1' (solid) and '0' (broken), the bottom line first.
using HexagramPattern = std::string;
using TrigramPattern = std::string;
using HexagramNumber = int; // 1 to 64; 0 for none

struct IdentificationRow {
    std::string_view pattern;
    HexagramNumber number;
};

// The 64 rows, by number.
const std::array<IdentificationRow, 64>& identificationTable();

// The number of the hexagram whose pattern equals this one exactly; 0 for
// anything else (another length, a blank, any other character).
HexagramNumber IdentifyHexagram(std::string_view pattern);
