// Lays out the filled tables as a book for the terminal and as JSON.
#include "BookFormat.h"

#include "texts/modIching.h"

#include <algorithm>
#include <array>
#include <utility>

namespace booktool {

namespace {

// This placeholder is printed in place of a blank section, a blank hexagram or a blank changing
// line.
constexpr std::string_view NotWritten = "(not yet written)";
// Verse lines start four columns in and wrapped continuations start six in, so a run-on can be
// told apart from a new verse line.
constexpr std::string_view VerseIndent = "    ";
constexpr std::string_view VerseRunOnIndent = "      ";

enum class TextKind {
    Prose, // every paragraph is prose
    Image, // verse lines, a blank line, then prose
    // The label, the verse lines and the first paragraph run on without a
    // blank line; further paragraphs follow blank lines.
    LineText,
};

// The empty string also counts as blank, since find_first_not_of returns npos for it.
bool isBlank(std::string_view line) {
    return line.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

// Runs of non-blank lines; any number of blank lines separate two runs.
std::vector<std::vector<std::string_view>> blocksOf(std::string_view text) {
    std::vector<std::vector<std::string_view>> blocks;
    std::vector<std::string_view> current;
    // For example, "a\r\nb\r\n\r\n\r\nc" splits into a, b, an empty line, an empty line and c,
    // which gives the blocks {a, b} and {c}.
    for (std::string_view line : splitLines(text)) {
        if (isBlank(line)) {
            if (!current.empty()) {
                blocks.push_back(std::move(current));
                current.clear();
            }
        } else {
            current.push_back(line);
        }
    }
    if (!current.empty()) {
        blocks.push_back(std::move(current));
    }
    return blocks;
}

void appendVerse(std::string& out, const std::vector<std::string_view>& lines) {
    for (std::string_view line : lines) {
        out += wrapParagraph(line, PageWidth, VerseIndent, VerseRunOnIndent);
    }
}

void appendProse(std::string& out, const std::vector<std::string_view>& lines) {
    for (std::string_view line : lines) {
        out += wrapParagraph(line, PageWidth);
    }
}

void appendSection(std::string& out, std::string_view text, TextKind kind) {
    // An empty or all-blank text gives no blocks, and the placeholder replaces the section.
    auto blocks = blocksOf(text);
    if (blocks.empty()) {
        out.append(NotWritten);
        out += '\n';
        return;
    }
    std::size_t next = 0;
    // The first block of an image is its verse. Any later blocks print as prose after a blank
    // line.
    if (kind == TextKind::Image) {
        appendVerse(out, blocks[0]);
        next = 1;
    } else if (kind == TextKind::LineText) {
        // Set the first paragraph apart from the verse above it, as in the image.
        std::vector<std::string_view>& first = blocks[0];
        // The first line of a line text is its label, and it wraps as prose with no indent.
        out += wrapParagraph(first[0], PageWidth);
        if (first.size() > 1) {
            // The lines between the label and the block's last line are verse. The last line is
            // the first paragraph; it replaces block 0 so that the loop below prints it after a
            // blank line. With only the label and one other line, the verse range is empty.
            appendVerse(out, {first.begin() + 1, first.end() - 1});
            blocks[0] = {first.back()};
        } else {
            // A block holding only the label is finished here, and the next block starts the
            // prose.
            next = 1;
        }
    }
    for (std::size_t b = next; b < blocks.size(); ++b) {
        // A blank line goes before each block, except the first block of a Prose section, which
        // follows the heading's own blank line.
        if (b > 0 || kind != TextKind::Prose) {
            out += '\n';
        }
        appendProse(out, blocks[b]);
    }
}

} // namespace

std::string hexagramText(int number) {
    using namespace modIching;
    // number must lie in 1 to HexagramCount, since slot indexes the tables directly.
    const std::size_t slot = static_cast<std::size_t>(number - 1);
    const std::string& name = HexagramNames[slot];
    const std::string heading = std::to_string(number) + ". " + (name.empty() ? "(no name)" : name);

    std::string out = heading + '\n';
    // The underline matches the heading in columns, not bytes: "15. Modesty" gets 11 equals signs.
    out.append(static_cast<std::size_t>(columnCount(heading)), '=');
    out += "\n\n";

    const std::string& judgement = HexagramJudgements[slot];
    const std::string& image = HexagramImages[slot];
    // A hexagram counts as written when any of its eight texts is non-blank: judgement, image and
    // six lines. If all eight are blank, one placeholder stands in for every section.
    bool written = !isBlank(judgement) || !isBlank(image);
    for (int k = 0; k < LinesPerHexagram; ++k) {
        written = written || !isBlank(ChangingLineTexts[slot * LinesPerHexagram + k]);
    }
    if (!written) {
        out.append(NotWritten);
        out += '\n';
        return out;
    }

    out += "The Judgement\n\n";
    appendSection(out, judgement, TextKind::Prose);
    out += "\nThe Image\n\n";
    appendSection(out, image, TextKind::Image);
    for (int k = 1; k <= LinesPerHexagram; ++k) {
        out += '\n';
        const std::string& line = ChangingLineTexts[slot * LinesPerHexagram + (k - 1)];
        if (isBlank(line)) {
            // The label lives inside the text, so an empty slot has none of its own.
            out += "Changing line " + std::to_string(k) + ":\n";
            out.append(VerseIndent);
            out.append(NotWritten);
            out += '\n';
        } else {
            appendSection(out, line, TextKind::LineText);
        }
    }
    return out;
}

namespace {

// Writes the key and then the N strings, one per line, with commas between the items. Passing last
// = true leaves out the comma after the closing bracket, so that array ends the object.
template <std::size_t N>
void appendJsonArray(std::string& out, std::string_view key,
                     const std::array<std::string, N>& table, bool last) {
    out += "  ";
    out += jsonQuoted(key);
    out += ": [\n";
    for (std::size_t i = 0; i < N; ++i) {
        out += "    ";
        out += jsonQuoted(table[i]);
        out += i + 1 < N ? ",\n" : "\n";
    }
    out += last ? "  ]\n" : "  ],\n";
}

template <std::size_t N>
void collectMalformed(std::vector<std::string>& found, std::string_view key,
                      const std::array<std::string, N>& table) {
    // The labels follow slot order, for example images[0] comes before images[1].
    for (std::size_t i = 0; i < N; ++i) {
        if (!isValidUtf8(table[i])) {
            found.push_back(std::string(key) + '[' + std::to_string(i) + ']');
        }
    }
}

} // namespace

int columnCount(std::string_view text) {
    int columns = 0;
    for (char c : text) {
        // Every byte except a continuation byte 10xxxxxx counts, so "é" (C3 A9) is one column.
        // Each code point counts as one column, including wide and combining ones.
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) {
            ++columns;
        }
    }
    return columns;
}

int utf8SequenceLength(std::string_view text, std::size_t at) {
    if (at >= text.size()) {
        return 0;
    }
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x80) {
        return 1;
    }
    // The bounds on the second byte rule out overlong forms, surrogates and
    // code points above U+10FFFF.
    int length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) {
            // E0 9F BF is refused because its second byte is below 0xA0, while E0 A0 80 is
            // accepted with length 3.
            low = 0xA0;
        } else if (lead == 0xED) {
            high = 0x9F;
        }
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) {
            low = 0x90;
        } else if (lead == 0xF4) {
            high = 0x8F;
        }
    } else {
        // This also covers 0xC0, 0xC1, every continuation byte from 0x80 to 0xBF and every lead
        // from 0xF5 up.
        return 0;
    }
    // A sequence cut off by the end of the text gives 0. For example, a lone E2 as the last byte
    // needs 3 bytes but has only 1.
    if (text.size() - at < static_cast<std::size_t>(length)) {
        return 0;
    }
    for (int k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[at + static_cast<std::size_t>(k)]);
        const unsigned char min = k == 1 ? low : 0x80;
        const unsigned char max = k == 1 ? high : 0xBF;
        if (next < min || next > max) {
            return 0;
        }
    }
    return length;
}

// The empty text is valid. A single byte that starts no well-formed sequence makes the whole text
// invalid.
bool isValidUtf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const int length = utf8SequenceLength(text, i);
        if (length == 0) {
            return false;
        }
        i += static_cast<std::size_t>(length);
    }
    return true;
}

std::string jsonQuoted(std::string_view text) {
    static constexpr char Hex[] = "0123456789abcdef";
    std::string out = "\"";
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        // Well-formed multi-byte sequences are copied as raw UTF-8 rather than escaped.
        if (c >= 0x80) {
            const int length = utf8SequenceLength(text, i);
            if (length == 0) {
                out += "\\ufffd";
                ++i;
            } else {
                out.append(text.substr(i, static_cast<std::size_t>(length)));
                i += static_cast<std::size_t>(length);
            }
            continue;
        }
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\n':
            out += "\\n";
            break;
        default:
            if (c < 0x20) {
                out += "\\u00";
                out += Hex[c >> 4];
                out += Hex[c & 0xF];
            } else {
                out += static_cast<char>(c);
            }
        }
        ++i;
    }
    out += '"';
    return out;
}

std::string wrapParagraph(std::string_view text, int width, std::string_view firstIndent,
                          std::string_view restIndent) {
    std::string out;
    std::string line(firstIndent);
    int column = columnCount(firstIndent);
    bool lineHasWord = false;
    std::size_t pos = 0;
    while (pos < text.size()) {
        // The run of spaces before a word is that word's gap. When only spaces remain, the loop
        // ends, so trailing spaces are never shown.
        const std::size_t wordStart = text.find_first_not_of(' ', pos);
        if (wordStart == std::string_view::npos) {
            break;
        }
        // A word ends at the next space or at the end of the text.
        const std::size_t wordEnd = std::min(text.find(' ', wordStart), text.size());
        const std::string_view gap = text.substr(pos, wordStart - pos);
        const std::string_view word = text.substr(wordStart, wordEnd - wordStart);
        const int gapColumns = static_cast<int>(gap.size());
        const int wordColumns = columnCount(word);
        // Example with width 10: in "aaaa bbbb cc", bbbb goes at column 5 because 4 + 1 + 4 <= 10.
        // A break comes before cc because 9 + 1 + 2 = 12.
        if (!lineHasWord) {
            // Spaces before the first word are the writer's, and shown; spaces at
            // a break are not.
            line.append(gap);
            column += gapColumns;
        } else if (column + gapColumns + wordColumns <= width) {
            line.append(gap);
            column += gapColumns;
        } else {
            // At a break the gap is dropped, and the word starts the new line after restIndent,
            // even when the word alone is wider than width.
            out += line;
            out += '\n';
            line.assign(restIndent);
            column = columnCount(restIndent);
        }
        line.append(word);
        column += wordColumns;
        lineHasWord = true;
        pos = wordEnd;
    }
    // Text with no word, whether empty or all spaces, gives just "\n", and firstIndent is dropped.
    if (lineHasWord) {
        out += line;
    }
    out += '\n';
    return out;
}

std::vector<std::string_view> splitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n') {
            continue;
        }
        lines.push_back(text.substr(start, i - start));
        // CR LF counts as one break, while a CR followed by anything else breaks on its own.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            ++i;
        }
        start = i + 1;
    }
    // A final line without a break is kept, but a trailing break adds no empty line. So "a\r\n"
    // gives one line, and "a\r\n\r\n" gives a and one empty line.
    if (start < text.size()) {
        lines.push_back(text.substr(start));
    }
    return lines;
}

std::string bookText() {
    std::string out;
    for (int n = 1; n <= modIching::HexagramCount; ++n) {
        // Each hexagram text already ends in a newline, so the two added here leave two blank
        // lines between hexagrams.
        if (n > 1) {
            out += "\n\n";
        }
        out += hexagramText(n);
    }
    return out;
}

std::string jsonText() {
    using namespace modIching;
    // The keys come in a fixed order: names, judgements, images, then lines. Each array holds its
    // table in slot order, and only lines omits the trailing comma.
    std::string out = "{\n";
    appendJsonArray(out, "names", HexagramNames, false);
    appendJsonArray(out, "judgements", HexagramJudgements, false);
    appendJsonArray(out, "images", HexagramImages, false);
    appendJsonArray(out, "lines", ChangingLineTexts, true);
    out += "}\n";
    return out;
}

std::vector<std::string> malformedSlots() {
    using namespace modIching;
    std::vector<std::string> found;
    // The tables are checked in the same order and under the same keys as jsonText, so a report
    // such as "lines[79]" names slot 79 of ChangingLineTexts.
    collectMalformed(found, "names", HexagramNames);
    collectMalformed(found, "judgements", HexagramJudgements);
    collectMalformed(found, "images", HexagramImages);
    collectMalformed(found, "lines", ChangingLineTexts);
    return found;
}

} // namespace booktool
