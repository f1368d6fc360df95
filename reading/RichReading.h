// The reading as the rich text box shows it: six runs under three bold,
// coloured headings. Plain C++.
#pragma once

#include "reading/Composition.h"

#include <array>
#include <string>

struct ReadingRun {
    std::string text;
    bool bold;
    int colour; // a number of the classic 16-colour palette
};

inline constexpr std::string_view NoChangingLinesMessage = "There is No Changing Lines.";

std::array<ReadingRun, 6> readingRuns(const ReadingFields& fields);
