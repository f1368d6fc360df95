// The pieces of the proofreading tool that shape text: JSON quoting, line
// splitting, word wrapping and the page of one hexagram.
#include "BookFormat.h"

#include "texts/HexagramEntry.h"
#include "texts/modIching.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace booktool;

TEST(BookFormat, JsonQuoting) {
    struct Case {
        std::string text;
        std::string quoted;
    };
    const std::vector<Case> cases = {
        {"", R"("")"},
        {"The Creative", R"("The Creative")"},
        {"say \"yes\"", R"("say \"yes\"")"},
        {"back\\slash", R"("back\\slash")"},
        {"a\r\nb", R"("a\r\nb")"},
        {"\t\x01\x1f", R"("\u0009\u0001\u001f")"},
        {std::string("a\0b", 3), R"("a\u0000b")"},
        {"\x7f", "\"\x7f\""},
        {"caf\xc3\xa9 \xe2\x80\x94 \xf0\x9f\x98\x80",
         "\"caf\xc3\xa9 \xe2\x80\x94 \xf0\x9f\x98\x80\""},
        {"\xff", R"("\ufffd")"},
        {"x\xc3", R"("x\ufffd")"},
        {"\xc0\xaf", R"("\ufffd\ufffd")"},
        {"\xed\xa0\x80", R"("\ufffd\ufffd\ufffd")"},
        {"\xf4\x90\x80\x80", R"("\ufffd\ufffd\ufffd\ufffd")"},
        {"\xe2\x80"
         "a",
         R"("\ufffd\ufffda")"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(jsonQuoted(c.text), c.quoted) << "for " << testing::PrintToString(c.text);
        EXPECT_EQ(isValidUtf8(c.text), c.quoted.find("\\ufffd") == std::string::npos)
            << "for " << testing::PrintToString(c.text);
    }
}

// CRLF, a lone CR and a lone LF each end a line, and a trailing break adds no empty line. "\n\r"
// counts as two breaks, giving an empty line between them. Empty input gives no lines at all.
TEST(BookFormat, SplitLines) {
    struct Case {
        std::string text;
        std::vector<std::string_view> lines;
    };
    const std::vector<Case> cases = {
        {"", {}},
        {"one", {"one"}},
        {"one\r\n", {"one"}},
        {"one\r\ntwo", {"one", "two"}},
        {"one\r\n\r\ntwo\r\n", {"one", "", "two"}},
        {"one\rtwo\nthree", {"one", "two", "three"}},
        {"one\n\rtwo", {"one", "", "two"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(splitLines(c.text), c.lines) << "for " << testing::PrintToString(c.text);
    }
}

// Lines are filled greedily up to width columns, and the indent counts toward the width. For
// example, "aa bb cc" is 8 columns and would fit in 9, but after a 4-blank indent only "aa bb"
// fits. A word longer than the width gets a line of its own. Blank runs at a break are dropped,
// inner and leading blanks are kept, and trailing ones are dropped. The output always ends in
// "\n", even for empty text.
TEST(BookFormat, WrapParagraph) {
    struct Case {
        std::string text;
        int width;
        std::string firstIndent;
        std::string restIndent;
        std::string wrapped;
    };
    const std::vector<Case> cases = {
        {"", 10, "", "", "\n"},
        {"one two three", 7, "", "", "one two\nthree\n"},
        {"one two", 7, "", "", "one two\n"},
        {"a abcdefghij b", 5, "", "", "a\nabcdefghij\nb\n"},
        {"one   two", 5, "", "", "one\ntwo\n"},
        {"one  two", 10, "", "", "one  two\n"},
        {"  lead", 10, "", "", "  lead\n"},
        {"end  ", 10, "", "", "end\n"},
        {"aa bb cc", 9, "    ", "      ", "    aa bb\n      cc\n"},
        // Columns are code points, not bytes: this line is 7 columns and 10 bytes.
        {"\xc3\xa9\xc3\xa9\xc3\xa9 abc", 7, "", "", "\xc3\xa9\xc3\xa9\xc3\xa9 abc\n"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(wrapParagraph(c.text, c.width, c.firstIndent, c.restIndent), c.wrapped)
            << "for " << testing::PrintToString(c.text) << " at width " << c.width;
    }
}

// A hexagram still being written: the page shows what is there and marks the
// rest, and a line with two paragraphs keeps them apart.
TEST(BookFormat, PartlyWrittenHexagramPage) {
    using namespace modIching;
    // The fill resets all tables first. Then only hexagram 64's slots are overwritten: its index
    // is n - 1 = 63, and its lines sit at 63 * 6 + (k - 1).
    FillHexagramTexts();
    const int n = 64;
    const std::size_t slot = n - 1;
    HexagramJudgements[slot] = "Before completion, success.";
    HexagramImages[slot].clear();
    for (int k = 1; k <= LinesPerHexagram; ++k) {
        ChangingLineTexts[slot * LinesPerHexagram + (k - 1)].clear();
    }
    ChangingLineTexts[slot * LinesPerHexagram + 1] =
        composeLineText(2, LineText{{"He brakes his wheels.", "Perseverance."}, {"One.", "Two."}});

    // The title is underlined with as many '=' as it has characters. Missing parts show "(not yet
    // written)". Short lines are indented four blanks, while paragraphs are not indented and are
    // separated by empty lines. CRLF breaks come out as "\n".
    EXPECT_EQ(hexagramText(n), "64. Before Completion\n"
                               "=====================\n"
                               "\n"
                               "The Judgement\n"
                               "\n"
                               "Before completion, success.\n"
                               "\n"
                               "The Image\n"
                               "\n"
                               "(not yet written)\n"
                               "\n"
                               "Changing line 1:\n"
                               "    (not yet written)\n"
                               "\n"
                               "Changing line 2:\n"
                               "    He brakes his wheels.\n"
                               "    Perseverance.\n"
                               "\n"
                               "One.\n"
                               "\n"
                               "Two.\n"
                               "\n"
                               "Changing line 3:\n"
                               "    (not yet written)\n"
                               "\n"
                               "Changing line 4:\n"
                               "    (not yet written)\n"
                               "\n"
                               "Changing line 5:\n"
                               "    (not yet written)\n"
                               "\n"
                               "Changing line 6:\n"
                               "    (not yet written)\n");
    // Refilling restores the real hexagram 64 for any later test in the same process.
    FillHexagramTexts();
}
