// The consultation's state and the line model: what a cast value means, how
// it is drawn in both figures, its digit in the pattern, and whether it changes.
// Plain C++; the window owns the state and draws it.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

using LineValue = std::int16_t; // 6, 7, 8 or 9 when cast; 0 when not yet

inline constexpr std::string_view MarkBrokenChanging = "------ x ------";
inline constexpr std::string_view MarkBroken = "------    ------";
inline constexpr std::string_view MarkSolidChanging = "------ o ------";
inline constexpr std::string_view MarkSolid = "----------------";

inline constexpr int LineCount = 6;

struct LineModel {
    std::string_view primaryMark; // the line as cast
    std::string_view derivedMark; // the line after it has changed
    char digit;                   // '1' solid, '0' broken, as cast
    bool changes;
};

// The model of a cast value; nothing for 0 or any value that is not a line.
std::optional<LineModel> lineModel(LineValue value);

struct CastState {
    std::int16_t TossCount = 0;                    // presses that cast a line, 0..6
    std::array<LineValue, LineCount> LineValues{}; // slot 0 is the bottom line
};

namespace modIching {
// Line 1..6 from the bottom at index 0..5: true when the cast line changes.
extern std::array<bool, LineCount> ChangingLineFlags;
} // namespace modIching
