// The reading of the primary hexagram: name, judgement, image and the texts
// of its changing lines, composed from the book's tables. Plain C++.
#pragma once

#include "reading/Identification.h"

#include <array>
#include <string>

struct ReadingFields {
    std::string name;
    std::string judgement;
    std::string image;
    std::string changingLines;

    bool operator==(const ReadingFields&) const = default;
};

// Refills the book's tables, identifies the pattern, and returns the fields
// as they stand afterwards. Name, judgement and image keep what `current`
// holds when the pattern names no hexagram; the changing lines are those of
// the hexagram the name then names, bottom line first, each followed by CR LF.
// `found`, when given, receives the hexagram the pattern names (0 for none).
ReadingFields composeReading(const HexagramPattern& pattern, const std::array<bool, 6>& flags,
                             const ReadingFields& current, HexagramNumber* found = nullptr);
