// The written book, one hexagram at a time, as structured prose: what a writer
// fills in. The fill routine turns these into the slot strings of the tables.
#pragma once

#include <string_view>
#include <vector>

namespace modIching {

// The image: two to seven short lines that render the classic's image, then
// one paragraph that interprets it.
struct ImageText {
    std::vector<std::string_view> lines;
    std::string_view paragraph;
};

// One line of the hexagram: the short lines of its statement, then its
// interpretation (one paragraph; only a very few lines need two).
struct LineText {
    std::vector<std::string_view> lines;
    std::vector<std::string_view> paragraphs;
};

struct HexagramEntry {
    int number = 0;
    std::string_view name;
    std::string_view judgement;
    ImageText image;
    LineText line[6]; // line[0] is the bottom line
};

// The hexagrams written so far, by number; nullptr where one is still to come.
const HexagramEntry* writtenHexagram(int number);

} // namespace modIching
