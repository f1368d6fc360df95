// The consultation in the window: the toss, the drawing of both figures after
// every press, and starting again. Each takes the controls it touches.
#pragma once

#include "casting/LineModel.h"
#include "reading/ReadingDisplay.h"

#include <array>

namespace toolkit {
class CommandButton;
class ImageList;
class PictureBox;
class RandomSource;
} // namespace toolkit

struct ConsultationControls {
    toolkit::ImageList& IMG;
    toolkit::CommandButton& cmdToss;
    toolkit::CommandButton& cmdStartAgain;
    toolkit::PictureBox& picTossCoin;
    toolkit::PictureBox& picStartAgain;
    std::array<toolkit::PictureBox*, 3> picCoin;
    std::array<toolkit::PictureBox*, 3> picCoinCopy;
    toolkit::PictureBox& Picture1;
    toolkit::PictureBox& picTop;
    toolkit::PictureBox& picTop2;
    toolkit::PictureBox& picBottom;
    toolkit::PictureBox& Picture3;
    toolkit::PictureBox& Picture4;
    toolkit::PictureBox& Picture5;
    std::array<toolkit::Label*, 12> labels; // Label1 to Label12
    toolkit::RichTextBox& RTB;
    ReadingControls reading;
};

// One press of the toss button.
void Toss(CastState& state, ConsultationControls& c, toolkit::RandomSource& random);

// Draws every cast line in both figures, sets the flags and hands the primary
// pattern on to the reading.
void DisplayChangedLines(const std::array<LineValue, LineCount>& values, ConsultationControls& c);
void Find_Hexagrams1(const TrigramPattern& lower, const TrigramPattern& upper,
                     ReadingControls& reading);

// Clears the consultation and brings back the casting layout.
void StartAgain(CastState& state, ConsultationControls& c);
