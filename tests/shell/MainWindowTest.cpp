// The window as it opens: every control where it was designed, the stacking
// order, the image list, and the load step.
#include "WindowFixture.h"

#include "shell/toolkit/Twips.h"

#include <QMenuBar>

using namespace toolkit;

namespace {

QString containerName(const Control& c) {
    // A parent control is checked first; a control placed straight on the form reports the form's
    // objectName.
    if (auto* parent = dynamic_cast<Control*>(c.container())) {
        return parent->name();
    }
    if (auto* form = dynamic_cast<Form*>(c.container())) {
        return form->objectName();
    }
    return {};
}

QString shownText(const Control& c) {
    // The first matching kind wins; any other control reports an empty string.
    if (auto* box = dynamic_cast<const PictureBox*>(&c)) {
        return box->picture().key;
    }
    if (auto* label = dynamic_cast<const Label*>(&c)) {
        return label->caption();
    }
    if (auto* text = dynamic_cast<const TextBox*>(&c)) {
        return text->text();
    }
    if (auto* button = dynamic_cast<const CommandButton*>(&c)) {
        return button->caption();
    }
    return {};
}

struct Designed {
    const char* name;
    const char* container;
    double left, top, width, height;
    bool visible;
    bool enabled;
    // Kept in the same units as the control's left(), top(), width() and height().
    const char* shows; // picture key or caption
};

// Control arrays appear as name(index). picStartAgain is the only row that opens hidden and
// cmdStartAgain the only one that opens disabled. Label25's caption is compared with its padding
// spaces exactly.
const Designed DesignedControls[] = {
    {"picBottomDuplicate", "FrmMain", 0, 8760, 8000, 3850, true, true, ""},
    {"txtJudgement", "picBottomDuplicate", 0, 510, 3780, 1395, true, true, ""},
    {"txtImage", "picBottomDuplicate", 0, 2190, 3780, 1755, true, true, ""},
    {"txtChangeLines", "picBottomDuplicate", 3960, 510, 3780, 2955, true, true, ""},
    {"lblJudgement", "picBottomDuplicate", 1800, 240, 1215, 240, true, true, "Judgement"},
    {"Label13", "picBottomDuplicate", 0, 240, 1740, 300, true, true, "The Judgement:"},
    {"Label15", "picBottomDuplicate", 0, 1920, 2175, 300, true, true, "The Image"},
    {"Label17", "picBottomDuplicate", 3960, 240, 2175, 300, true, true, "Changing Lines"},
    {"cmdToss", "FrmMain", 120, 8160, 1575, 405, true, true, "&Toss Coin"},
    {"cmdStartAgain", "FrmMain", 1800, 8160, 1485, 375, true, false, "Start Again"},
    {"picAbout", "FrmMain", 0, 0, 8460, 7965, true, true, "background"},
    {"Picture1", "FrmMain", 0, 0, 8460, 7965, true, true, "background"},
    {"picHelp", "Picture1", 6660, 0, 795, 930, true, true, "help"},
    {"picExit", "Picture1", 7455, 0, 795, 930, true, true, "exit"},
    {"picTop", "Picture1", 220, 1320, 8000, 5850, true, true, ""},
    {"Picture4", "picTop", 120, 3360, 2055, 1935, true, true, ""},
    {"Picture3", "picTop", 5880, 3360, 2055, 1935, true, true, ""},
    {"Picture5", "picTop", 2280, 3600, 3495, 1935, true, true, ""},
    {"picStartAgain", "Picture5", 960, 240, 1590, 510, false, true, "start-again"},
    {"picTossCoin", "Picture5", 720, 1320, 2025, 525, true, true, "start-tossing-coin"},
    {"picCoin(0)", "Picture5", 0, 240, 1125, 1065, true, true, "coin-2"},
    {"picCoin(1)", "Picture5", 1155, 240, 1125, 1065, true, true, "coin-2"},
    {"picCoin(2)", "Picture5", 2310, 240, 1125, 1065, true, true, "coin-2"},
    {"picTop2", "picTop", 120, 120, 7695, 3015, true, true, ""},
    {"picCoinCopy(0)", "picTop2", 120, 120, 2250, 2220, true, true, "coin-set"},
    {"picCoinCopy(1)", "picTop2", 2685, 120, 2250, 2220, true, true, "coin-set"},
    {"picCoinCopy(2)", "picTop2", 5265, 120, 2250, 2220, true, true, "coin-set"},
    {"Label25", "picTop2", 360, 2400, 6615, 495, true, true,
     "                Meditate on a question that you would like the                "
     "Yarrowmind Oracle to answer before tossing the coin"},
    {"picBottom", "Picture1", 220, 1320, 8000, 3850, true, true, ""},
    {"RTB", "picBottom", 120, 120, 7695, 3600, true, true, ""},
    {"lblHyperlink(1)", "Picture1", 6360, 7560, 1935, 255, true, true, ""},
    {"picIcon(0)", "picAbout", 360, 1800, 2250, 2220, true, true, "coin-set-2"},
    {"picIcon(1)", "picAbout", 3120, 1800, 2250, 2220, true, true, "coin-set-2"},
    {"picIcon(2)", "picAbout", 5880, 1800, 2250, 2220, true, true, "coin-set-2"},
    {"picOK", "picAbout", 6960, 6480, 1185, 555, true, true, "ok"},
    {"picExit2", "picAbout", 7455, 0, 795, 930, true, true, "exit"},
    {"picHelp2", "picAbout", 6660, 0, 795, 930, true, true, "help"},
    {"Label24", "picAbout", 360, 1320, 2115, 240, true, true, "Yarrowmind v1.10"},
    {"lblHyperlink(2)", "picAbout", 6360, 7560, 1935, 255, true, true, ""},
};

// Index among the widget's siblings; a later one is drawn over an earlier one.
int stackIndex(const Control& c) {
    return static_cast<int>(c.widget()->parentWidget()->children().indexOf(c.widget()));
}

} // namespace

TEST_F(WindowTest, EveryControlOpensAsDesigned) {
    showWindow();
    const auto all = controls();
    for (const Designed& d : DesignedControls) {
        SCOPED_TRACE(d.name);
        // ASSERT ends this row on a missing name, so the at() call below never runs for it.
        ASSERT_TRUE(all.count(QString::fromLatin1(d.name)));
        const Control& c = *all.at(QString::fromLatin1(d.name));
        EXPECT_EQ(containerName(c), QString::fromLatin1(d.container));
        EXPECT_EQ(c.left(), d.left);
        EXPECT_EQ(c.top(), d.top);
        EXPECT_EQ(c.width(), d.width);
        if (QString::fromLatin1(d.name) != QLatin1String("Label24")) {
            EXPECT_EQ(c.height(), d.height);
        } else {
            EXPECT_GE(c.height(), d.height); // grows to fit its caption
        }
        EXPECT_EQ(c.visible(), d.visible);
        EXPECT_EQ(c.enabled(), d.enabled);
        EXPECT_EQ(shownText(c), QString::fromLatin1(d.shows));
    }
    for (int k = 1; k <= 12; ++k) {
        const Control& label = *all.at(QStringLiteral("Label%1").arg(k));
        EXPECT_EQ(shownText(label), QString()) << k;
        EXPECT_EQ(containerName(label), k <= 6 ? "Picture4" : "Picture3") << k;
        const double tops[6] = {120, 390, 660, 930, 1200, 1470};
        // Label1 and Label12 stand at the top, Label6 and Label7 at the bottom.
        const int row = k <= 6 ? k - 1 : 12 - k;
        EXPECT_EQ(label.top(), tops[row]) << k;
        EXPECT_EQ(label.left(), 120) << k;
    }
    // Only the start of Label23's caption is pinned.
    EXPECT_TRUE(w->Label23->caption().startsWith(
        QStringLiteral("Yarrowmind is a simple and at the same time comprehensive software")));
}

TEST_F(WindowTest, ListedFirstLiesInFrontAndTheWorkingPanelOpensInFront) {
    showWindow();
    // The working panel in front of the About panel once loaded.
    EXPECT_GT(stackIndex(*w->Picture1), stackIndex(*w->picAbout));
    // The consultation panel covers the reading panel.
    EXPECT_GT(stackIndex(*w->picTop), stackIndex(*w->picBottom));
    // Start Again lies over the small coins it shares a place with.
    EXPECT_GT(stackIndex(*w->picStartAgain), stackIndex(*w->picCoin[0]));
    // Inside the About panel, OK lies over the second hyperlink label.
    EXPECT_GT(stackIndex(*w->picOK), stackIndex(*w->lblHyperlink[2]));
}

TEST_F(WindowTest, HiddenPartsLieOutsideTheClientArea) {
    showWindow();
    const QRect client = w->form.surface()->rect();
    // The client area in pixels; the three controls below must lie wholly outside it.
    EXPECT_EQ(client.size(), QSize(561, 527));
    for (Control* c :
         {static_cast<Control*>(w->picBottomDuplicate.get()),
          static_cast<Control*>(w->cmdToss.get()), static_cast<Control*>(w->cmdStartAgain.get())}) {
        EXPECT_FALSE(client.intersects(c->widget()->geometry())) << c->name().toStdString();
    }
    // The reading panel is fully covered by the consultation panel.
    EXPECT_TRUE(w->picTop->widget()->geometry().contains(w->picBottom->widget()->geometry()));
}

TEST_F(WindowTest, TheImageListHoldsEveryPictureAtItsPosition) {
    struct Image {
        int position;
        const char* key;
        int width, height;
    };
    const Image images[] = {
        {3, "exit", 53, 62},
        {4, "exit-hyper", 53, 62},
        {5, "help", 53, 62},
        {6, "help-hyper", 53, 62},
        {7, "start-again", 106, 34},
        {8, "start-again-hyper", 106, 34},
        {11, "coin-2", 75, 71},
        {12, "coin", 75, 71},
        {19, "coin-set-2", 150, 148},
        {20, "coin-set", 150, 148},
        {21, "toss-again", 135, 35},
        {22, "toss-again-hyper", 135, 35},
        {23, "show-result", 135, 35},
        {24, "show-result-hyper", 135, 35},
        {25, "start-tossing-coin", 135, 35},
        {26, "start-tossing-coin-hyper", 135, 35},
        {27, "ok", 77, 35},
        {28, "ok-hyper", 77, 35},
    };
    EXPECT_EQ(w->IMG.count(), 28);
    for (const Image& i : images) {
        const Picture p = w->IMG.listImage(i.position);
        EXPECT_EQ(p.key, QString::fromLatin1(i.key)) << i.position;
        EXPECT_EQ(p.size(), QSize(i.width, i.height)) << i.key;
    }
    for (int unused : {1, 2, 9, 10, 13, 14, 15, 16, 17, 18}) {
        // Positions with no listed key must still hold a picture.
        EXPECT_FALSE(w->IMG.listImage(unused).isNull()) << unused;
    }
    // Image buttons and coins take the size of their pictures.
    EXPECT_EQ(w->picTossCoin->widget()->size(), QSize(135, 35));
    EXPECT_EQ(w->picCoinCopy[0]->widget()->size(), QSize(150, 148));
}

TEST_F(WindowTest, TheWindowIsFixedAndTitled) {
    showWindow();
    QWidget* window = w->form.window();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Yarrowmind v1.10"));
    // Equal minimum and maximum sizes keep the window from being resized.
    EXPECT_EQ(window->minimumSize(), window->maximumSize());
    EXPECT_FALSE(window->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(window->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(window->windowFlags() & Qt::WindowCloseButtonHint);
    // Focus on the toss button at open is what lets Space and Return toss straight away.
    EXPECT_TRUE(w->cmdToss->widget()->hasFocus());
}

// No showWindow call here: load itself must refuse, raise one box with its code, unload, end, and
// still open the thank-you page.
TEST_F(WindowTest, ASecondCopySaysSoAndUnloadsWithoutShowing) {
    fake.instance.other = true;
    EXPECT_FALSE(w->load());
    ASSERT_EQ(fake.messages.shown.size(), 1u);
    EXPECT_EQ(fake.messages.shown[0].prompt, QStringLiteral("Yarrowmind Is Already Running"));
    EXPECT_EQ(fake.messages.shown[0].code, 16);
    EXPECT_FALSE(w->form.window()->isVisible());
    EXPECT_FALSE(w->form.loaded());
    EXPECT_TRUE(ended);
    EXPECT_EQ(fake.browser.opened, QStringList{QStringLiteral(
                                       "https://site.example/thankyou-for-using-yarrowmind.php")});
}
