// The reading written into its fields and shown in the rich text box, and
// what the box's events do to the clipboard.
#include "reading/ReadingDisplay.h"
#include "reading/RichReading.h"
#include "shell/toolkit/Form.h"
#include "shell/toolkit/Label.h"
#include "shell/toolkit/RichTextBox.h"
#include "shell/toolkit/Services.h"
#include "shell/toolkit/SystemServices.h"
#include "shell/toolkit/TextBox.h"
#include "tests/QtPrinting.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

#include <gtest/gtest.h>

using namespace toolkit;

namespace {

struct ShownRun {
    QString text;
    bool bold;
    QColor colour;
};

// The document's runs of equal formatting, in order, with line breaks as CR LF.
std::vector<ShownRun> runsOf(const QTextDocument& doc) {
    std::vector<ShownRun> runs;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            // Any weight at or above Bold counts as bold.
            const bool bold = f.charFormat().fontWeight() >= QFont::Bold;
            const QColor colour = f.charFormat().foreground().color();
            if (!runs.empty() && runs.back().bold == bold && runs.back().colour == colour) {
                runs.back().text += f.text();
            } else {
                runs.push_back({f.text(), bold, colour});
            }
        }
        if (block.next().isValid()) {
            // An empty first block has no run to take its break, so a plain black empty run is
            // started for it.
            if (runs.empty()) {
                runs.push_back({QString(), false, Qt::black});
            }
            // The break belongs to the run that ends the line.
            runs.back().text += QStringLiteral("\r\n");
        }
    }
    return runs;
}

class ReadingBox : public ::testing::Test {
protected:
    // Positions and sizes are in twips.
    Form form{"test", 8000, 8000};
    Label name{&form, "lblJudgement", {0, 0, 1000, 200}};
    TextBox judgement{&form, "txtJudgement", {0, 200, 1000, 200}};
    TextBox image{&form, "txtImage", {0, 400, 1000, 200}};
    TextBox lines{&form, "txtChangeLines", {0, 600, 1000, 200}};
    RichTextBox rtb{&form, "RTB", {0, 1000, 7000, 3600}, QFont()};
    // Declared after the four controls, so they are constructed before it.
    ReadingControls controls{name, judgement, image, lines};

    void fill(const char* n, const char* j, const char* i, const char* l) {
        // The fixture's strings are ASCII, so Latin-1 conversion keeps them as written.
        name.setCaption(QString::fromLatin1(n));
        judgement.setText(QString::fromLatin1(j));
        image.setText(QString::fromLatin1(i));
        lines.setText(QString::fromLatin1(l));
    }
};

} // namespace

TEST_F(ReadingBox, SixRunsUnderThreeColouredHeadings) {
    const QColor cyan(0, 128, 128), red(128, 0, 0), magenta(128, 0, 128), black(0, 0, 0);
    struct Case {
        const char* changing;
        QString lastRun;
    };
    // The box shows the changing lines text as it is. Only empty text is replaced by the message,
    // which gets no trailing CR LF.
    const Case cases[] = {
        {"", QStringLiteral("There is No Changing Lines.")},
        {"Changing line 2:\r\nA line.\r\nIts meaning.\r\n\r\n\r\n",
         QStringLiteral("Changing line 2:\r\nA line.\r\nIts meaning.\r\n\r\n\r\n")},
    };
    for (const Case& c : cases) {
        fill("Peace", "Small goes, great comes.", "Heaven and earth unite.\r\n\r\nMeaning.",
             c.changing);
        Display_In_RTB(rtb, controls);
        const std::vector<ShownRun> runs = runsOf(*rtb.document());
        // Exactly six runs means each heading and each body differ in format from their
        // neighbours.
        ASSERT_EQ(runs.size(), 6u) << rtb.text().toStdString();
        // Each body after a heading ends in two CR LF pairs. The image keeps its own inner blank
        // line.
        const ShownRun expected[6] = {
            {QStringLiteral("The Judgement: Peace\r\n"), true, cyan},
            {QStringLiteral("Small goes, great comes.\r\n\r\n"), false, black},
            {QStringLiteral("The Image\r\n"), true, red},
            {QStringLiteral("Heaven and earth unite.\r\n\r\nMeaning.\r\n\r\n"), false, black},
            {QStringLiteral("Changing Line(s)\r\n"), true, magenta},
            {c.lastRun, false, black},
        };
        for (std::size_t i = 0; i < 6; ++i) {
            EXPECT_EQ(runs[i].text, expected[i].text) << i;
            EXPECT_EQ(runs[i].bold, expected[i].bold) << i;
            EXPECT_EQ(runs[i].colour, expected[i].colour) << i;
        }
    }
}

TEST_F(ReadingBox, ASecondReadingReplacesTheFirstWhole) {
    fill("The Creative", "First.", "One.\r\n\r\nTwo.", "");
    // The first reading is written, then replaced by the second.
    Display_In_RTB(rtb, controls);
    fill("The Receptive", "Second.", "Three.\r\n\r\nFour.", "");
    Display_In_RTB(rtb, controls);
    const QString text = rtb.text();
    EXPECT_TRUE(text.startsWith(QStringLiteral("The Judgement: The Receptive\r\nSecond.")));
    // No trace of the first reading remains.
    EXPECT_FALSE(text.contains(QStringLiteral("Creative")));
    EXPECT_TRUE(text.endsWith(QStringLiteral("Changing Line(s)\r\nThere is No Changing Lines.")));
}

TEST_F(ReadingBox, OnlyAnExactlyEmptyFieldGetsTheMessage) {
    // A single space is not empty, so it is shown instead of the message.
    fill("Peace", "J.", "I.\r\n\r\nP.", " ");
    Display_In_RTB(rtb, controls);
    EXPECT_TRUE(rtb.text().endsWith(QStringLiteral("Changing Line(s)\r\n ")));
}

TEST_F(ReadingBox, TheBoxEmptiesOnlyTheReadingsOwnClipboard) {
    SystemClipboard system;
    // Wires the box's events to clear the system clipboard.
    connectReadingBox(rtb, system);
    // The form is shown so that the simulated mouse events reach the widget.
    form.show();
    QClipboard* clipboard = QGuiApplication::clipboard();

    // Plain text, as another program would leave it, with no reading format.
    clipboard->setText(QStringLiteral("copied in another program"));
    fill("Peace", "J.", "I.\r\n\r\nP.", "");
    Display_In_RTB(rtb, controls);
    QTest::mouseMove(rtb.widget(), QPoint(20, 20));
    QTest::mouseClick(rtb.widget(), Qt::LeftButton, {}, QPoint(30, 30));
    // Moving over and clicking in the box leave the foreign text alone because it lacks the
    // reading format.
    EXPECT_EQ(clipboard->text(), QStringLiteral("copied in another program"));

    auto* ours = new QMimeData;
    ours->setText(QStringLiteral("the reading"));
    ours->setData(QLatin1String(ReadingMimeType), "1");
    // The clipboard takes ownership of the mime data.
    clipboard->setMimeData(ours);
    rtb.widget()->update();
    // Rewriting the box fires onChange, which must clear data that carries the reading format.
    Display_In_RTB(rtb, controls); // a change of the content
    EXPECT_EQ(clipboard->text(), QString());
}

TEST(ReadingRuns, TheMessageStandsOnlyForNoChangingLines) {
    // Index 5 is the last run, the body under the changing-lines heading.
    const auto none = readingRuns({"Peace", "j", "i", ""});
    EXPECT_EQ(none[5].text, "There is No Changing Lines.");
    const auto some = readingRuns({"Peace", "j", "i", "x\r\n"});
    EXPECT_EQ(some[5].text, "x\r\n");
    EXPECT_EQ(none[0].text, "The Judgement: Peace\r\n");
}
