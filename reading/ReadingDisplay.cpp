/*
 * Connects the reading to the window's controls. readFields reads the four hidden fields.
 * Display_Judgement feeds them to composeReading and writes the result back. Display_In_RTB
 * rebuilds the rich text box from the same fields. connectReadingBox sets the box's events to
 * empty the clipboard.
 */
#include "reading/ReadingDisplay.h"

#include "reading/RichReading.h"
#include "shell/toolkit/Label.h"
#include "shell/toolkit/QBColor.h"
#include "shell/toolkit/RichTextBox.h"
#include "shell/toolkit/Services.h"
#include "shell/toolkit/TextBox.h"

namespace {

QString q(const std::string& s) {
    return QString::fromStdString(s);
}

} // namespace

ReadingFields readFields(const ReadingControls& c) {
    return {c.lblJudgement.caption().toStdString(), c.txtJudgement.text().toStdString(),
            c.txtImage.text().toStdString(), c.txtChangeLines.text().toStdString()};
}

void Display_Judgement(const HexagramPattern& pattern, const std::array<bool, 6>& flags,
                       ReadingControls& c) {
    HexagramNumber n = 0;
    const ReadingFields after = composeReading(pattern, flags, readFields(c), &n);
    // When the pattern names no hexagram, these three fields keep their text; the changing lines
    // are always rewritten.
    if (n != 0) {
        c.lblJudgement.setCaption(q(after.name));
        c.txtJudgement.setText(q(after.judgement));
        c.txtImage.setText(q(after.image));
    }
    c.txtChangeLines.setText(q(after.changingLines));
}

void Display_In_RTB(toolkit::RichTextBox& rtb, const ReadingControls& controls) {
    // The box is emptied first; for each run, bold and colour are set before its text is inserted.
    rtb.setText(QString());
    for (const ReadingRun& run : readingRuns(readFields(controls))) {
        rtb.setSelBold(run.bold);
        rtb.setSelColor(toolkit::QBColor(run.colour));
        rtb.setSelText(q(run.text));
    }
}

void connectReadingBox(toolkit::RichTextBox& rtb, toolkit::Clipboard& clipboard) {
    // The handlers hold the clipboard by reference, so it must outlive the box.
    auto clear = [&clipboard] { clipboard.clear(); };
    auto clearOnMouse = [&clipboard](int, int, double, double) { clipboard.clear(); };
    rtb.onChange = clear;
    rtb.onClick = clear;
    rtb.onMouseDown = clearOnMouse;
    rtb.onMouseMove = clearOnMouse;
    rtb.onMouseUp = clearOnMouse;
}
