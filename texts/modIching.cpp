// Fills the four tables from the names list and the written hexagrams.
#include "texts/modIching.h"

#include "texts/HexagramEntry.h"

namespace modIching {

// These tables are defined empty, and only FillHexagramTexts writes them. Anyone reading them
// before that sees empty strings.
std::array<std::string, HexagramCount> HexagramNames;
std::array<std::string, HexagramCount> HexagramJudgements;
std::array<std::string, HexagramCount> HexagramImages;
std::array<std::string, HexagramCount * LinesPerHexagram> ChangingLineTexts;

namespace {

// Every piece ends with LineBreak, the last one included, so callers add one more LineBreak to
// leave an empty line.
void appendLine(std::string& out, std::string_view text) {
    out.append(text);
    out.append(LineBreak);
}

} // namespace

std::string composeImage(const ImageText& image) {
    std::string out;
    for (std::string_view line : image.lines) {
        appendLine(out, line);
    }
    // The extra break leaves an empty line between the verse and the paragraph. The paragraph
    // itself gets no trailing break.
    out.append(LineBreak);
    out.append(image.paragraph);
    return out;
}

std::string composeLineText(int lineNumber, const LineText& line) {
    std::string out;
    appendLine(out, "Changing line " + std::to_string(lineNumber) + ":");
    for (std::string_view text : line.lines) {
        appendLine(out, text);
    }
    // Paragraphs after the first get an empty line before them. None goes before the first, so it
    // follows the last verse line directly.
    for (std::size_t i = 0; i < line.paragraphs.size(); ++i) {
        if (i > 0) {
            out.append(LineBreak);
        }
        appendLine(out, line.paragraphs[i]);
    }
    // Together with appendLine's own break, this makes the text end in an empty line.
    out.append(LineBreak);
    return out;
}

void FillHexagramTexts() {
    const auto& names = hexagramNameList();
    for (int n = 1; n <= HexagramCount; ++n) {
        HexagramNames[n - 1] = names[n - 1];
    }
    for (int n = 1; n <= HexagramCount; ++n) {
        const HexagramEntry* entry = writtenHexagram(n);
        // A null entry leaves an empty slot. Each of the three loops makes this check for itself.
        HexagramJudgements[n - 1] = entry ? std::string(entry->judgement) : std::string();
    }
    for (int n = 1; n <= HexagramCount; ++n) {
        const HexagramEntry* entry = writtenHexagram(n);
        HexagramImages[n - 1] = entry ? composeImage(entry->image) : std::string();
    }
    for (int n = 1; n <= HexagramCount; ++n) {
        const HexagramEntry* entry = writtenHexagram(n);
        for (int k = 1; k <= LinesPerHexagram; ++k) {
            // For example, n = 3 and k = 2 give slot 2 * 6 + 1 = 13.
            ChangingLineTexts[(n - 1) * LinesPerHexagram + (k - 1)] =
                entry ? composeLineText(k, entry->line[k - 1]) : std::string();
        }
    }
}

} // namespace modIching
