/*
 * Defines the shared changing-line flags and the table from cast value to marks. Values 6 and 9
 * change into their opposite; 7 and 8 stay as cast.
 */
#include "casting/LineModel.h"

namespace modIching {
std::array<bool, LineCount> ChangingLineFlags{};
} // namespace modIching

std::optional<LineModel> lineModel(LineValue value) {
    switch (value) {
    case 6:
        return LineModel{MarkBrokenChanging, MarkSolid, '0', true};
    case 7:
        return LineModel{MarkSolid, MarkSolid, '1', false};
    case 8:
        return LineModel{MarkBroken, MarkBroken, '0', false};
    case 9:
        return LineModel{MarkSolidChanging, MarkBroken, '1', true};
    default:
        return std::nullopt;
    }
}
