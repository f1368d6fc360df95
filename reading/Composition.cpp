/*
 * Composes the reading fields. It refills the book's tables and looks the pattern up. When a
 * hexagram matches, it takes that hexagram's name, judgement and image. It then collects the
 * changing-line texts of the hexagram whose name the name field holds after trimming.
 */
#include "reading/Composition.h"

#include "texts/modIching.h"

namespace {

// Strips spaces only at both ends: "  ab " gives "ab", and a string of only spaces gives an empty
// one.
std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

} // namespace

ReadingFields composeReading(const HexagramPattern& pattern, const std::array<bool, 6>& flags,
                             const ReadingFields& current, HexagramNumber* found) {
    using namespace modIching;
    FillHexagramTexts();
    ReadingFields fields = current;
    const HexagramNumber n = IdentifyHexagram(pattern);
    if (found) {
        *found = n;
    }
    if (n != 0) {
        fields.name = HexagramNames[static_cast<std::size_t>(n - 1)];
        fields.judgement = HexagramJudgements[static_cast<std::size_t>(n - 1)];
        fields.image = HexagramImages[static_cast<std::size_t>(n - 1)];
    }
    // The lines follow the name the field shows, so the two always belong together.
    const std::string name = trimmed(fields.name);
    int slot = -1;
    for (int s = 0; s < HexagramCount; ++s) {
        if (HexagramNames[static_cast<std::size_t>(s)] == name) {
            slot = s;
            break;
        }
    }
    std::string lines;
    if (slot >= 0) {
        for (int k = 1; k <= LinesPerHexagram; ++k) {
            if (flags[static_cast<std::size_t>(k - 1)]) {
                lines += ChangingLineTexts[static_cast<std::size_t>(slot * 6 + (k - 1))];
                lines += LineBreak;
            }
        }
    }
    fields.changingLines = lines;
    return fields;
}
