// Which hexagrams are written: the rest are still to come and read as empty.
#include "texts/book/Book.h"

#include <array>

namespace modIching {

// Maps a hexagram number to its entry. For example, 3 reads entries[2] and returns &kHexagram03,
// 17 returns the nullptr stored for a hexagram that is not written, and 0 or 65 return nullptr
// from the range check. Callers must therefore treat a null result as absent text.
const HexagramEntry* writtenHexagram(int number) {
    using namespace book;
    // The table holds only addresses of objects with static storage, which are constant
    // expressions, so it is filled without depending on the order in which the hexagram files are
    // initialized. Slot i belongs to hexagram i + 1.
    static const std::array<const HexagramEntry*, 64> entries = {
        &kHexagram01,
        &kHexagram02,
        &kHexagram03,
        &kHexagram04,
        &kHexagram05,
        &kHexagram06,
        &kHexagram07,
        &kHexagram08,
        &kHexagram09,
        &kHexagram10,
        &kHexagram11,
        &kHexagram12,
        &kHexagram13,
        &kHexagram14,
        &kHexagram15,
        &kHexagram16,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
    };
    // This check must come before indexing, because std::array::operator[] does not check bounds
    // and any number outside 1 to 64 would read past the table.
    if (number < 1 || number > 64) {
        return nullptr;
    }
    return entries[number - 1];
}

} // namespace modIching
