/*
 * Runs the casting in the window. Each toss press draws three coins, stores the line they make in
 * CastState and redraws both figures. The seventh press switches to the result layout and writes
 * the reading into the rich text box. DisplayChangedLines turns the values into marks through
 * drawFigures, records the changing lines in the shared modIching::ChangingLineFlags and passes
 * the pattern cast so far to Display_Judgement, which reads those flags. StartAgain clears the
 * state, the flags and the fields and reverses the layout change. Every function touches only the
 * controls handed to it in ConsultationControls.
 */
#include "casting/Consultation.h"

#include "casting/Figures.h"
#include "shell/toolkit/CommandButton.h"
#include "shell/toolkit/ImageList.h"
#include "shell/toolkit/Label.h"
#include "shell/toolkit/PictureBox.h"
#include "shell/toolkit/RichTextBox.h"
#include "shell/toolkit/Services.h"
#include "shell/toolkit/TextBox.h"

namespace {

// Positions in the image list.
constexpr int ImageCoinThree = 11;    // "coin-2"
constexpr int ImageCoinTwo = 12;      // "coin"
constexpr int ImageCoinSetThree = 19; // "coin-set-2"
constexpr int ImageCoinSetTwo = 20;   // "coin-set"
constexpr int ImageTossAgain = 21;    // "toss-again"
constexpr int ImageShowResult = 23;   // "show-result"
constexpr int ImageStartTossing = 25; // "start-tossing-coin"

// The top of the three figure panels in the casting layout; the result layout moves them to 0.
constexpr double FiguresTop = 3360;
constexpr double StartAgainLeft = 960;
constexpr double SlideGap = 1350;

toolkit::Label& primaryLabel(ConsultationControls& c, int k) {
    return *c.labels[5 - k];
}
toolkit::Label& derivedLabel(ConsultationControls& c, int k) {
    return *c.labels[6 + k];
}

void showResultLayout(ConsultationControls& c) {
    c.picTop2.setVisible(false);
    c.Picture3.setTop(0);
    c.Picture4.setTop(0);
    c.Picture5.setTop(0);
    c.picTop.setHeight(c.picTop.height() / 3);
    for (auto* coin : c.picCoin) {
        coin->setVisible(true);
    }
    // The reading panel slides until it meets the shrunken consultation panel.
    for (int i = 0; i <= 5000; ++i) {
        if (static_cast<float>(c.picTop.height() + SlideGap) == static_cast<float>(i)) {
            c.picBottom.setTop(i);
            break;
        }
        c.picBottom.setTop(c.picBottom.top() + i);
    }
    // Casting is over: the toss controls are disabled and the Start Again picture takes the toss
    // picture's place.
    c.cmdToss.setEnabled(false);
    c.picTossCoin.setEnabled(false);
    c.picStartAgain.setVisible(true);
    c.picStartAgain.setEnabled(true);
    c.picStartAgain.setTop(c.picTossCoin.top());
    c.picStartAgain.setLeft(StartAgainLeft);
    c.picTossCoin.setVisible(false);
    // The fields read here were written by the sixth press. DisplayChangedLines runs after this on
    // the seventh press, but with unchanged values.
    Display_In_RTB(c.RTB, c.reading);
}

} // namespace

void Toss(CastState& state, ConsultationControls& c, toolkit::RandomSource& random) {
    c.cmdStartAgain.setEnabled(false);
    std::int16_t sum = 0;
    // The source is reseeded before each press's three draws.
    random.reseed();
    for (std::size_t i = 0; i < 3; ++i) {
        // Each coin adds 3 or 2, so the sum is 6 to 9. For example, 3 + 2 + 2 gives 7, a solid
        // line that does not change. Both the small and the large coin picture are set.
        if (coinWorth(random.draw()) == 3) {
            c.picCoin[i]->setPicture(c.IMG.listImage(ImageCoinThree));
            c.picCoinCopy[i]->setPicture(c.IMG.listImage(ImageCoinSetThree));
            sum += 3;
        } else {
            c.picCoin[i]->setPicture(c.IMG.listImage(ImageCoinTwo));
            c.picCoinCopy[i]->setPicture(c.IMG.listImage(ImageCoinSetTwo));
            sum += 2;
        }
    }
    // Only presses at TossCount 0 to 5 store a line, in slot TossCount counted from the bottom.
    // After the sixth press stores its line, the toss picture becomes show-result. A press at
    // TossCount 6 still draws the coins but stores nothing and switches to the result layout.
    if (state.TossCount <= 5) {
        state.LineValues[static_cast<std::size_t>(state.TossCount)] = sum;
        ++state.TossCount;
        c.picTossCoin.setPicture(
            c.IMG.listImage(state.TossCount == 6 ? ImageShowResult : ImageTossAgain));
    } else {
        showResultLayout(c);
    }
    // This runs on every press and redraws all lines cast so far.
    DisplayChangedLines(state.LineValues, c);
}

void DisplayChangedLines(const std::array<LineValue, LineCount>& values, ConsultationControls& c) {
    // Lines with value 0 have no model and are skipped, so their labels and flags stay as before.
    const FigureDrawing drawing = drawFigures(values);
    for (int k = 0; k < LineCount; ++k) {
        const auto& line = drawing.lines[static_cast<std::size_t>(k)];
        if (!line) {
            continue;
        }
        primaryLabel(c, k).setCaption(QString::fromLatin1(
            line->primaryMark.data(), static_cast<int>(line->primaryMark.size())));
        derivedLabel(c, k).setCaption(QString::fromLatin1(
            line->derivedMark.data(), static_cast<int>(line->derivedMark.size())));
        // The flags go into the shared table that Find_Hexagrams1 passes on next.
        modIching::ChangingLineFlags[static_cast<std::size_t>(k)] = line->changes;
    }
    // Until six lines are cast, the pattern is shorter than six digits and names no hexagram, so
    // the name, judgement and image keep their text.
    Find_Hexagrams1(drawing.lowerTrigram, drawing.upperTrigram, c.reading);
}

void Find_Hexagrams1(const TrigramPattern& lower, const TrigramPattern& upper,
                     ReadingControls& reading) {
    // With lower 100 and upper 011, the pattern is 100011, bottom line first.
    const HexagramPattern pattern = lower + upper;
    Display_Judgement(pattern, modIching::ChangingLineFlags, reading);
}

void StartAgain(CastState& state, ConsultationControls& c) {
    state.TossCount = 0;
    for (auto* label : c.labels) {
        label->setCaption(QString());
    }
    c.reading.lblJudgement.setCaption(QString());
    c.reading.txtJudgement.setText(QString());
    c.reading.txtImage.setText(QString());
    c.reading.txtChangeLines.setText(QString());
    c.cmdToss.setEnabled(true);
    c.picTossCoin.setEnabled(true);
    c.cmdStartAgain.setEnabled(false);
    // The values and the shared flags are zeroed so the next cast starts with no lines.
    state.LineValues.fill(0);
    modIching::ChangingLineFlags.fill(false);
    c.picTossCoin.setPicture(c.IMG.listImage(ImageStartTossing));
    c.picTop2.setVisible(true);
    c.Picture3.setTop(FiguresTop);
    c.Picture4.setTop(FiguresTop);
    c.Picture5.setTop(FiguresTop);
    // Tripling reverses the shrink to a third that showResultLayout applies.
    c.picTop.setHeight(c.picTop.height() * 3);
    for (auto* coin : c.picCoin) {
        coin->setVisible(false);
    }
    c.picTossCoin.setVisible(true);
    c.picStartAgain.setVisible(false);
    // zOrder(0) brings the working panel and the consultation panel back to the front.
    c.Picture1.zOrder(0);
    c.picTop.zOrder(0);
}
