// What one drawing of the figures produces from the line values: the marks
// of every cast line, the changing-line flags and the primary pattern.
#pragma once

#include "casting/LineModel.h"

#include <optional>
#include <string>

struct FigureLine {
    std::string_view primaryMark;
    std::string_view derivedMark;
    bool changes;
};

struct FigureDrawing {
    // Lines not cast yet have nothing: their labels and flags stay as they were.
    std::array<std::optional<FigureLine>, LineCount> lines;
    std::string lowerTrigram; // lines 1 to 3 as cast, lowest first
    std::string upperTrigram; // lines 4 to 6
};

FigureDrawing drawFigures(const std::array<LineValue, LineCount>& values);

// The coin a random value in [0, 1) gives: worth 3 when it rounds to 1
// (above one half), worth 2 otherwise.
int coinWorth(float r);
