// Writes the reading into the window: the four hidden reading fields, and the
// rich text box that shows them.
#pragma once

#include "reading/Composition.h"

namespace toolkit {
class Clipboard;
class Label;
class RichTextBox;
class TextBox;
} // namespace toolkit

struct ReadingControls {
    toolkit::Label& lblJudgement;
    toolkit::TextBox& txtJudgement;
    toolkit::TextBox& txtImage;
    toolkit::TextBox& txtChangeLines;
};

ReadingFields readFields(const ReadingControls& controls);

// Composes the reading of the pattern and writes it into the four fields.
void Display_Judgement(const HexagramPattern& pattern, const std::array<bool, 6>& flags,
                       ReadingControls& controls);

// Writes the four fields into the box under their headings.
void Display_In_RTB(toolkit::RichTextBox& rtb, const ReadingControls& controls);

// Every change, click and mouse movement over the box empties the clipboard
// of anything the reading put there.
void connectReadingBox(toolkit::RichTextBox& rtb, toolkit::Clipboard& clipboard);
