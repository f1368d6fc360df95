// Shape and size rules for every written hexagram, checked on the structured
// entries and on the strings the fill composes from them.
#include "texts/HexagramEntry.h"
#include "texts/modIching.h"

#include <gtest/gtest.h>

#include <sstream>

using namespace modIching;

namespace {

// Both bounds are inclusive: a size passes when low <= size <= high.
struct Range {
    std::size_t low;
    std::size_t high;
};

constexpr Range JudgementSize{218, 432};
constexpr Range ImageSize{357, 561};
constexpr Range ImageLineSize{13, 70};
constexpr Range ImageParagraphSize{203, 368};
constexpr Range LineTextSize{172, 1010};
constexpr Range ShortLineSize{7, 64};
constexpr Range LineParagraphSize{92, 790};
constexpr Range SixLinesSize{1500, 3555};
constexpr int TwoParagraphSlot = (33 - 1) * 6 + (2 - 1);

// Collects every broken rule, each naming the entry it belongs to.
class Findings {
public:
    // A failure reads, for example, "hexagram 5 judgement is 500 characters, allowed 218 to 432".
    void size(const std::string& where, std::size_t size, Range range) {
        if (size < range.low || size > range.high) {
            add(where, "is " + std::to_string(size) + " characters, allowed " +
                           std::to_string(range.low) + " to " + std::to_string(range.high));
        }
    }
    // Only the first character outside 32 to 126 is reported, because of the break. Where char is
    // signed, bytes of 128 and above are negative and fail c < 32; the cast to unsigned char
    // prints them as 128 to 255.
    void piece(const std::string& where, std::string_view text, Range range) {
        size(where, text.size(), range);
        for (char c : text) {
            if (c < 32 || c > 126) {
                add(where, "holds a character outside printable ASCII (code " +
                               std::to_string(static_cast<unsigned char>(c)) + ")");
                break;
            }
        }
        // Empty text skips the blank check, but it still fails the size check, since every low
        // bound is above zero.
        if (!text.empty() && (text.front() == ' ' || text.back() == ' ')) {
            add(where, "begins or ends with a blank");
        }
        if (text.find("  ") != std::string_view::npos) {
            add(where, "holds two blanks in a row");
        }
    }
    void add(const std::string& where, const std::string& what) {
        out_ << where << " " << what << "\n";
    }
    std::string text() const { return out_.str(); }

private:
    std::ostringstream out_;
};

// The search resumes one past each match, so overlapping matches count: "\r\n\r\n\r\n" holds
// "\r\n\r\n" twice, at offsets 0 and 2.
std::size_t count(const std::string& text, std::string_view what) {
    std::size_t n = 0;
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) {
        ++n;
    }
    return n;
}

std::string hexagramName(int n) {
    return "hexagram " + std::to_string(n);
}

// The expected line count depends on the hexagram: exactly 2 for hexagram 1, exactly 7 for 16 and
// 24, and 3 to 6 for all others. The composed string must then hold one blank line between the
// lines and the paragraph, with no trailing break.
void checkImage(Findings& f, int n, const ImageText& image, const std::string& composed) {
    const std::string where = hexagramName(n) + " image";
    const std::size_t lines = image.lines.size();
    if (n == 1 && lines != 2) {
        f.add(where, "has " + std::to_string(lines) + " lines; hexagram 1's image has 2");
    } else if ((n == 16 || n == 24) && lines != 7) {
        f.add(where, "has " + std::to_string(lines) + " lines; this image has 7");
    } else if (n != 1 && n != 16 && n != 24 && (lines < 3 || lines > 6)) {
        f.add(where, "has " + std::to_string(lines) + " lines, allowed 3 to 6");
    }
    for (std::size_t i = 0; i < lines; ++i) {
        f.piece(where + " line " + std::to_string(i + 1), image.lines[i], ImageLineSize);
    }
    f.piece(where + " paragraph", image.paragraph, ImageParagraphSize);
    f.size(where, composed.size(), ImageSize);
    // Because count overlaps, a doubled blank line counts as two and fails this check too.
    if (count(composed, "\r\n\r\n") != 1) {
        f.add(where, "must hold exactly one empty line");
    }
    if (composed.ends_with("\r\n")) {
        f.add(where, "must not end in a line break");
    }
}

void checkLine(Findings& f, int n, int k, const LineText& line, const std::string& composed) {
    // Hexagram n, line k maps to slot (n - 1) * 6 + (k - 1). For example, n = 33 and k = 2 give
    // 193.
    const int slot = (n - 1) * 6 + (k - 1);
    const std::string where = hexagramName(n) + " line " + std::to_string(k);
    if (line.lines.empty() || line.lines.size() > 7) {
        f.add(where, "has " + std::to_string(line.lines.size()) + " short lines, allowed 1 to 7");
    }
    for (std::size_t i = 0; i < line.lines.size(); ++i) {
        f.piece(where + " short line " + std::to_string(i + 1), line.lines[i], ShortLineSize);
    }
    const std::size_t paragraphs = slot == TwoParagraphSlot ? 2 : 1;
    if (line.paragraphs.size() != paragraphs) {
        f.add(where, "has " + std::to_string(line.paragraphs.size()) + " paragraphs, wants " +
                         std::to_string(paragraphs));
    }
    for (std::size_t i = 0; i < line.paragraphs.size(); ++i) {
        f.piece(where + " paragraph " + std::to_string(i + 1), line.paragraphs[i],
                LineParagraphSize);
    }
    f.size(where, composed.size(), LineTextSize);
    // The composed text must end in "\r\n\r\n" but not in "\r\n\r\n\r\n". That rules out both a
    // missing trailing blank line and an extra one.
    if (!composed.ends_with("\r\n\r\n") || composed.ends_with("\r\n\r\n\r\n")) {
        f.add(where, "must end in exactly one empty line");
    }
    // As ComposedShapes shows, every paragraph is followed by one empty line. One paragraph
    // therefore gives one match and two paragraphs give two.
    const std::size_t empties = count(composed, "\r\n\r\n");
    if (empties != paragraphs) {
        f.add(where, "holds " + std::to_string(empties) + " empty lines, wants " +
                         std::to_string(paragraphs));
    }
}

} // namespace

// Unwritten hexagrams are skipped. Each written entry is compared with the tables filled from it:
// its number, its name against hexagramNameList, its judgement string, its composed image and its
// six composed line texts. All findings are gathered and reported in one message at the end.
TEST(Book, WrittenHexagramsKeepTheirShapesAndSizes) {
    FillHexagramTexts();
    Findings f;
    int written = 0;
    for (int n = 1; n <= HexagramCount; ++n) {
        const HexagramEntry* entry = writtenHexagram(n);
        if (!entry) {
            continue;
        }
        ++written;
        if (entry->number != n) {
            f.add(hexagramName(n), "is numbered " + std::to_string(entry->number));
        }
        if (entry->name != hexagramNameList()[n - 1]) {
            f.add(hexagramName(n), "is named '" + std::string(entry->name) + "', the list says '" +
                                       std::string(hexagramNameList()[n - 1]) + "'");
        }
        f.piece(hexagramName(n) + " judgement", entry->judgement, JudgementSize);
        EXPECT_EQ(HexagramJudgements[n - 1], entry->judgement);
        checkImage(f, n, entry->image, HexagramImages[n - 1]);
        std::size_t six = 0;
        for (int k = 1; k <= 6; ++k) {
            const std::string& composed = ChangingLineTexts[(n - 1) * 6 + (k - 1)];
            checkLine(f, n, k, entry->line[k - 1], composed);
            // The sizes of the six composed line texts add up to a total that has a range of its
            // own.
            six += composed.size();
        }
        f.size(hexagramName(n) + " six line texts together", six, SixLinesSize);
    }
    // At least 16 hexagrams must already be written.
    EXPECT_GE(written, 16);
    EXPECT_TRUE(f.text().empty()) << "Broken rules:\n" << f.text();
}

// Every slot of an unwritten hexagram must stay empty. Numbers outside 1 to 64, such as 0 and 65,
// must give nullptr.
TEST(Book, UnwrittenHexagramsReadAsEmpty) {
    FillHexagramTexts();
    for (int n = 1; n <= HexagramCount; ++n) {
        if (writtenHexagram(n)) {
            continue;
        }
        EXPECT_EQ(HexagramJudgements[n - 1], "") << n;
        EXPECT_EQ(HexagramImages[n - 1], "") << n;
        for (int k = 0; k < 6; ++k) {
            EXPECT_EQ(ChangingLineTexts[(n - 1) * 6 + k], "") << n;
        }
    }
    EXPECT_EQ(writtenHexagram(0), nullptr);
    EXPECT_EQ(writtenHexagram(65), nullptr);
}
