// The two faces of the book: a wrapped plain-text reading and a JSON dump of the tables.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace booktool {

inline constexpr int PageWidth = 78;

// Columns taken by UTF-8 text, one per code point.
int columnCount(std::string_view text);

// Length of the well-formed UTF-8 sequence starting at text[at], or 0 if there is none.
int utf8SequenceLength(std::string_view text, std::size_t at);
bool isValidUtf8(std::string_view text);

// A JSON string literal for text. Bytes that are not UTF-8 become U+FFFD, since
// a JSON reader would reject the whole document over them.
std::string jsonQuoted(std::string_view text);

// Word-wraps one paragraph to width columns, indent included, ending each
// output line with "\n". A word longer than the width keeps a line of its own.
std::string wrapParagraph(std::string_view text, int width, std::string_view firstIndent = {},
                          std::string_view restIndent = {});

// The lines of a table text: breaks are CR LF, though a stray CR or LF also
// breaks, so that nothing reaches the terminal as a bare carriage return.
std::vector<std::string_view> splitLines(std::string_view text);

// These read the modIching tables, which must already be filled.
std::string hexagramText(int number);
std::string bookText();
std::string jsonText();
// Where a table slot holds bytes that are not UTF-8, e.g. "judgements[3]".
std::vector<std::string> malformedSlots();

} // namespace booktool
