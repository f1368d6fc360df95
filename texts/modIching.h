// The built-in book: the four text tables and the routine that fills them.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace modIching {

struct ImageText;
struct LineText;

inline constexpr int HexagramCount = 64;
inline constexpr int LinesPerHexagram = 6;
inline constexpr std::string_view LineBreak = "\r\n";

// Slot n - 1 holds hexagram n; ChangingLineTexts holds line k of hexagram n at
// (n - 1) * 6 + (k - 1). Empty until the first fill.
extern std::array<std::string, HexagramCount> HexagramNames;
extern std::array<std::string, HexagramCount> HexagramJudgements;
extern std::array<std::string, HexagramCount> HexagramImages;
extern std::array<std::string, HexagramCount * LinesPerHexagram> ChangingLineTexts;

// Writes every slot of the four tables, names first, then judgements, images
// and line texts, each in slot order.
void FillHexagramTexts();

// The 64 names in the traditional sequence; slot n - 1 for hexagram n.
const std::array<std::string_view, HexagramCount>& hexagramNameList();

// The composed strings, exactly as the fill writes them.
std::string composeImage(const ImageText& image);
std::string composeLineText(int lineNumber, const LineText& line);

} // namespace modIching
