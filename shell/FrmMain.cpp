/*
 * Builds the main window and wires its behaviour. The constructor fills the image list first,
 * because every panel takes its pictures from it by key. It then builds the hidden panel with the
 * reading fields and command buttons, the About panel, the working panel with both figures and the
 * rich text box, and the menus. Events are connected last, because they need all of these. Each
 * new control goes behind those made before it, so the About panel lies in front until load()
 * raises the working panel. Every click builds a fresh ConsultationControls over the window's
 * controls and passes it, with the CastState member, to the casting functions.
 */
#include "shell/FrmMain.h"

#include "shell/ImageButtons.h"
#include "shell/WebPages.h"
#include "shell/artwork/Artwork.h"
#include "shell/toolkit/Guard.h"
#include "shell/toolkit/Twips.h"

#include <QMenuBar>
#include <QPainter>

using namespace toolkit;

namespace {

// Used in the already-running message.
const QString Title = QStringLiteral("Yarrowmind");
const QColor Green(53, 85, 18);

// Builds a font from a family, a point size and the two flags; verdana() fixes the family.
QFont font(const QString& family, double points, bool bold = false, bool underline = false) {
    QFont f(family);
    f.setPointSizeF(points);
    f.setBold(bold);
    f.setUnderline(underline);
    return f;
}

QFont verdana(double points, bool bold = false, bool underline = false) {
    return font(QStringLiteral("Verdana"), points, bold, underline);
}

QColor systemWindowColour() {
    return QColor(255, 255, 255);
}

// Listed first lies in front: each new sibling goes behind those before it.
template <typename T> std::unique_ptr<T> behind(std::unique_ptr<T> control) {
    control->zOrder(1);
    return control;
}

PictureBoxStyle panel(QColor colour = Green) {
    return {Border::Sunken, colour, false};
}
PictureBoxStyle plain(QColor colour = Green) {
    return {Border::None, colour, false};
}
// No colour is given; a default QColor is invalid.
PictureBoxStyle imageButton() {
    return {Border::None, QColor(), true};
}

const QString Description = QStringLiteral(
    "Yarrowmind is a simple and at the same time comprehensive software that implements the "
    "wisdom of the IChing oracle. This software aims to give suggestions to users on different "
    "problems so that they may lead a happy and prosperous life.");
const QString RightsNotice =
    QStringLiteral("Copyright (c) 2026 the Yarrowmind developers; all rights reserved.");
const QString Prompt = QStringLiteral(
    "                Meditate on a question that you would like the                Yarrowmind "
    "Oracle to answer before tossing the coin");

} // namespace

FrmMain::FrmMain(Services services, ShellSettings settings)
    : form(QStringLiteral("FrmMain"), 8415, 7905), services_(services),
      settings_(std::move(settings)) {
    // The window asks for its fonts by name; where they are missing, DejaVu
    // Sans stands in.
    for (const char* family : {"Verdana", "Arial Black"}) {
        // QFont substitutions are process-wide, so this affects every font with these family
        // names, not only this window's fonts.
        QFont::insertSubstitution(QString::fromLatin1(family), QStringLiteral("DejaVu Sans"));
    }
    form.setCaption(QStringLiteral("Yarrowmind v1.10"));
    form.setFont(verdana(8.25));
    form.setIcon(artwork::windowIcon());
    // The image list is filled before any panel, because the panels fetch pictures from it with
    // byKey and the figure painters look their strokes up there.
    fillImageList();
    // The background is drawn once and shared by the About panel and the working panel.
    background_ = {QStringLiteral("background"),
                   artwork::background(settings_.siteAddress, settings_.devicePixelRatio)};
    // The build order sets the stacking: the hidden panel is made first and lies in front, then
    // the About panel, then the working panel.
    buildHiddenPanel();
    buildAboutPanel();
    buildWorkingPanel();
    buildMenus();
    // This comes after the menus and every panel, because it dereferences controls from all of
    // them.
    connectEvents();
    // The hidden buttons come first in the tab order, so the toss button
    // holds the focus at start.
    QWidget::setTabOrder(cmdStartAgain->widget(), cmdToss->widget());
    cmdToss->widget()->setFocus();
}

FrmMain::~FrmMain() = default;

void FrmMain::fillImageList() {
    for (const QString& key : artwork::pictureKeys()) {
        // The order of pictureKeys() fixes the positions that Consultation.cpp reads with
        // listImage, such as 11 for coin-2.
        IMG.add(key, artwork::picture(key, settings_.devicePixelRatio));
    }
}

void FrmMain::buildHiddenPanel() {
    // The reading fields sit on a panel whose top, 8760, lies past the form's height of 7905, so
    // they are off the visible area. Display_In_RTB reads them to fill the visible box.
    picBottomDuplicate = behind(std::make_unique<PictureBox>(
        &form, "picBottomDuplicate", Geometry{0, 8760, 8000, 3850}, panel(systemWindowColour())));
    const TextBoxStyle field{verdana(9.75, true), Green, Qt::white};
    auto* dup = picBottomDuplicate.get();
    txtJudgement =
        behind(std::make_unique<TextBox>(dup, "txtJudgement", Geometry{0, 510, 3780, 1395}, field));
    txtImage =
        behind(std::make_unique<TextBox>(dup, "txtImage", Geometry{0, 2190, 3780, 1755}, field));
    txtChangeLines = behind(
        std::make_unique<TextBox>(dup, "txtChangeLines", Geometry{3960, 510, 3780, 2955},
                                  TextBoxStyle{verdana(9.75, true), Green, systemWindowColour()}));
    lblJudgement = behind(std::make_unique<Label>(
        dup, "lblJudgement", Geometry{1800, 240, 1215, 240},
        LabelStyle{verdana(9.75, true), QColor(33, 32, 32), Qt::AlignLeft | Qt::AlignTop, false,
                   false, QStringLiteral("Judgement")}));
    auto heading = [&](const char* name, Geometry g, const char* caption) {
        return behind(std::make_unique<Label>(dup, name, g,
                                              LabelStyle{verdana(9.75, true, true), Qt::black,
                                                         Qt::AlignLeft | Qt::AlignTop, false, false,
                                                         QString::fromLatin1(caption)}));
    };
    Label13 = heading("Label13", {0, 240, 1740, 300}, "The Judgement:");
    Label15 = heading("Label15", {0, 1920, 2175, 300}, "The Image");
    Label17 = heading("Label17", {3960, 240, 2175, 300}, "Changing Lines");

    // The two command buttons also lie past the form's height. The picture buttons on the working
    // panel call their click().
    cmdToss =
        behind(std::make_unique<CommandButton>(&form, "cmdToss", Geometry{120, 8160, 1575, 405},
                                               QStringLiteral("&Toss Coin"), verdana(9.75, true)));
    cmdStartAgain = behind(
        std::make_unique<CommandButton>(&form, "cmdStartAgain", Geometry{1800, 8160, 1485, 375},
                                        QStringLiteral("Start Again"), verdana(9.75)));
    // Start Again starts disabled; Toss disables it again on every press, and so does StartAgain.
    cmdStartAgain->setEnabled(false);
}

void FrmMain::buildAboutPanel() {
    // The About panel covers the whole form and shows the background picture. picOK sends it back,
    // and the About menu entry brings it forward.
    picAbout = behind(std::make_unique<PictureBox>(&form, "picAbout", Geometry{0, 0, 8460, 7965},
                                                   panel(QColor())));
    picAbout->setPicture(background_);
    auto* about = picAbout.get();
    const double iconLeft[3] = {360, 3120, 5880};
    // The icons are built from index 2 down, so with behind() picIcon(2) ends up in front of the
    // other two.
    for (int i : {2, 1, 0}) {
        picIcon[i] = behind(
            std::make_unique<PictureBox>(about, QStringLiteral("picIcon(%1)").arg(i),
                                         Geometry{iconLeft[i], 1800, 2250, 2220}, imageButton()));
        picIcon[i]->setPicture(IMG.byKey("coin-set-2"));
    }
    picOK = behind(std::make_unique<PictureBox>(about, "picOK", Geometry{6960, 6480, 1185, 555},
                                                PictureBoxStyle{Border::Sunken, QColor(), true}));
    picOK->setPicture(IMG.byKey("ok"));
    picExit2 = behind(std::make_unique<PictureBox>(about, "picExit2", Geometry{7455, 0, 795, 930},
                                                   imageButton()));
    picExit2->setPicture(IMG.byKey("exit"));
    picHelp2 = behind(std::make_unique<PictureBox>(about, "picHelp2", Geometry{6660, 0, 795, 930},
                                                   imageButton()));
    picHelp2->setPicture(IMG.byKey("help"));
    Label24 = behind(std::make_unique<Label>(about, "Label24", Geometry{360, 1320, 2115, 240},
                                             LabelStyle{verdana(9.75, true), Qt::white,
                                                        Qt::AlignLeft | Qt::AlignTop, false, true,
                                                        QStringLiteral("Yarrowmind v1.10")}));
    Label23 = behind(std::make_unique<Label>(
        about, "Label23", Geometry{360, 4440, 7815, 825},
        LabelStyle{verdana(8.25), Qt::white, Qt::AlignLeft | Qt::AlignTop, true, false,
                   Description + QLatin1Char(' ') + RightsNotice}));
    // The link label keeps the default style; connectEvents gives it its click, pointer and
    // tooltip.
    lblHyperlink[2] =
        behind(std::make_unique<Label>(about, "lblHyperlink(2)", Geometry{6360, 7560, 1935, 255}));
}

void FrmMain::buildWorkingPanel() {
    // The working panel is the same size as the About panel and is built after it, so it starts
    // behind until load() raises it.
    Picture1 = behind(std::make_unique<PictureBox>(&form, "Picture1", Geometry{0, 0, 8460, 7965},
                                                   PictureBoxStyle{Border::None, QColor(), true}));
    Picture1->setPicture(background_);
    auto* work = Picture1.get();
    picHelp = behind(
        std::make_unique<PictureBox>(work, "picHelp", Geometry{6660, 0, 795, 930}, imageButton()));
    picHelp->setPicture(IMG.byKey("help"));
    picExit = behind(
        std::make_unique<PictureBox>(work, "picExit", Geometry{7455, 0, 795, 930}, imageButton()));
    picExit->setPicture(IMG.byKey("exit"));
    // The consultation panel holds the large coins, the figures and the toss controls.
    // showResultLayout shrinks it to a third and StartAgain triples it back.
    picTop = behind(
        std::make_unique<PictureBox>(work, "picTop", Geometry{220, 1320, 8000, 5850}, panel()));
    auto* top = picTop.get();

    const LabelStyle lineStyle{font(QStringLiteral("Arial Black"), 12, true),
                               Qt::white,
                               Qt::AlignCenter,
                               false,
                               false,
                               QString()};
    // Six rows 270 apart, the first at the top of each figure.
    const double lineTops[6] = {120, 390, 660, 930, 1200, 1470};
    Picture4 = behind(
        std::make_unique<PictureBox>(top, "Picture4", Geometry{120, 3360, 2055, 1935}, plain()));
    for (int i = 0; i < 6; ++i) {
        // Label1 stands at the top of the primary figure, Label6 at its bottom.
        figureLabels[i] =
            behind(std::make_unique<Label>(Picture4.get(), QStringLiteral("Label%1").arg(i + 1),
                                           Geometry{120, lineTops[i], 1800, 285}, lineStyle));
    }
    Picture3 = behind(
        std::make_unique<PictureBox>(top, "Picture3", Geometry{5880, 3360, 2055, 1935}, plain()));
    for (int i = 0; i < 6; ++i) {
        // Label12 at the top of the derived figure, Label7 at its bottom.
        const int number = 12 - i;
        // In both loops, figureLabels[j] holds Label j+1. consultation() copies it in that order,
        // and primaryLabel and derivedLabel count on it, so the bottom line lands on Label6 and
        // Label7 in the rows at 1470.
        figureLabels[number - 1] =
            behind(std::make_unique<Label>(Picture3.get(), QStringLiteral("Label%1").arg(number),
                                           Geometry{120, lineTops[i], 1800, 285}, lineStyle));
    }
    // Holds the toss and Start Again pictures and the three small coins.
    Picture5 = behind(
        std::make_unique<PictureBox>(top, "Picture5", Geometry{2280, 3600, 3495, 1935}, plain()));
    auto* p5 = Picture5.get();
    picStartAgain = behind(std::make_unique<PictureBox>(
        p5, "picStartAgain", Geometry{960, 240, 1590, 510}, imageButton()));
    picStartAgain->setPicture(IMG.byKey("start-again"));
    // Shown only in the result layout.
    picStartAgain->setVisible(false);
    picTossCoin = behind(std::make_unique<PictureBox>(
        p5, "picTossCoin", Geometry{720, 1320, 2025, 525}, imageButton()));
    picTossCoin->setPicture(IMG.byKey("start-tossing-coin"));
    // The three small coins sit side by side, 1155 apart, each 1125 wide.
    const double coinLeft[3] = {0, 1155, 2310};
    for (int i = 0; i < 3; ++i) {
        picCoin[i] = behind(std::make_unique<PictureBox>(p5, QStringLiteral("picCoin(%1)").arg(i),
                                                         Geometry{coinLeft[i], 240, 1125, 1065},
                                                         imageButton()));
        picCoin[i]->setPicture(IMG.byKey("coin-2"));
    }
    // Holds the large coins and the prompt; the result layout hides it.
    picTop2 = behind(
        std::make_unique<PictureBox>(top, "picTop2", Geometry{120, 120, 7695, 3015}, plain()));
    const double bigCoinLeft[3] = {120, 2685, 5265};
    for (int i = 0; i < 3; ++i) {
        picCoinCopy[i] = behind(
            std::make_unique<PictureBox>(picTop2.get(), QStringLiteral("picCoinCopy(%1)").arg(i),
                                         Geometry{bigCoinLeft[i], 120, 2250, 2220}, imageButton()));
        picCoinCopy[i]->setPicture(IMG.byKey("coin-set"));
    }
    Label25 = behind(
        std::make_unique<Label>(picTop2.get(), "Label25", Geometry{360, 2400, 6615, 495},
                                LabelStyle{verdana(9.75, true), Qt::white,
                                           Qt::AlignHCenter | Qt::AlignTop, true, false, Prompt}));

    // The figures' marks are drawn as the brush strokes of a real hexagram.
    const std::pair<QString, QString> strokes[] = {
        {QString::fromLatin1(MarkSolid.data(), MarkSolid.size()), QStringLiteral("line-solid")},
        {QString::fromLatin1(MarkBroken.data(), MarkBroken.size()), QStringLiteral("line-broken")},
        {QString::fromLatin1(MarkSolidChanging.data(), MarkSolidChanging.size()),
         QStringLiteral("line-solid-changing")},
        {QString::fromLatin1(MarkBrokenChanging.data(), MarkBrokenChanging.size()),
         QStringLiteral("line-broken-changing")},
    };
    // Each label's painter gets its own copy of strokes. It returns true only when the caption
    // equals one of the four marks, after drawing that mark's picture. For any other caption,
    // including the empty one StartAgain sets, it draws nothing and returns false.
    for (auto& label : figureLabels) {
        label->setCaptionPainter(
            [this, strokes](QPainter& p, const QRect& r, const QString& caption) {
                for (const auto& [mark, key] : strokes) {
                    if (caption == mark) {
                        const Picture stroke = IMG.byKey(key);
                        const QSize size = stroke.size();
                        // The picture is centred on the label, shifted one pixel right and down.
                        // For example, a 100-pixel-wide stroke in a rectangle centred at x 900
                        // starts at x 851.
                        p.drawPixmap(QPoint(r.center().x() + 1 - size.width() / 2,
                                            r.center().y() + 1 - size.height() / 2),
                                     stroke.pixmap);
                        return true;
                    }
                }
                return false;
            });
    }

    // picBottom shares picTop's top and width but is shorter, and it is built after it, so picTop
    // fully covers it at first. showResultLayout slides it down below the shrunken panel.
    picBottom = behind(
        std::make_unique<PictureBox>(work, "picBottom", Geometry{220, 1320, 8000, 3850}, panel()));
    RTB = behind(std::make_unique<RichTextBox>(picBottom.get(), "RTB",
                                               Geometry{120, 120, 7695, 3600}, verdana(9.75)));
    RTB->setBackColor(QColor(253, 250, 241)); // a warm paper white
    lblHyperlink[1] =
        behind(std::make_unique<Label>(work, "lblHyperlink(1)", Geometry{6360, 7560, 1935, 255}));
}

void FrmMain::buildMenus() {
    QMenuBar* bar = form.menuBar();
    // The bar wears the window's colours: deep olive, ivory words, a gold edge.
    bar->setStyleSheet(QStringLiteral(
        "QMenuBar { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #3d5a1c,"
        " stop:1 #2b4212); color: #f3ead2; border-bottom: 1px solid #8a7a3e; padding: 1px 2px; }"
        "QMenuBar::item { background: transparent; padding: 3px 9px; border-radius: 3px; }"
        "QMenuBar::item:selected { background: #56742b; color: #fff8e4; }"
        "QMenuBar::item:pressed { background: #6a8a35; color: #fff8e4; }"
        "QMenu { background: #fbf7ec; color: #1f2a12; border: 1px solid #8a7a3e; padding: 3px; }"
        "QMenu::item { padding: 4px 22px 4px 14px; border-radius: 3px; }"
        "QMenu::item:selected { background: #3d5a1c; color: #fff8e4; }"));
    mnuFile = std::make_unique<MenuEntry>(bar, "mnuFile", QStringLiteral("&File"));
    mnuStart =
        std::make_unique<MenuEntry>(mnuFile.get(), "mnuStart", QStringLiteral("&Start Again"));
    mnuFileSep1 = std::make_unique<MenuEntry>(mnuFile.get(), "mnuFileSep1", QStringLiteral("-"));
    mnuDonates =
        std::make_unique<MenuEntry>(mnuFile.get(), "mnuDonates", QStringLiteral("&Donate"));
    mnuFileSep2 = std::make_unique<MenuEntry>(mnuFile.get(), "mnuFileSep2", QStringLiteral("-"));
    mnuExit = std::make_unique<MenuEntry>(mnuFile.get(), "mnuExit", QStringLiteral("&Exit"));
    mnuHelp = std::make_unique<MenuEntry>(bar, "mnuHelp", QStringLiteral("&Help"));
    mnuOnline =
        std::make_unique<MenuEntry>(mnuHelp.get(), "mnuOnline", QStringLiteral("&Online Help"));
    mnuVisit =
        std::make_unique<MenuEntry>(mnuHelp.get(), "mnuVisit", QStringLiteral("&Visit Us Online"));
    mnuHelpSep1 = std::make_unique<MenuEntry>(mnuHelp.get(), "mnuHelpSep1", QStringLiteral("-"));
    mnuUpdate = std::make_unique<MenuEntry>(mnuHelp.get(), "mnuUpdate",
                                            QStringLiteral("Check for Software &Update"));
    mnuHelpSep2 = std::make_unique<MenuEntry>(mnuHelp.get(), "mnuHelpSep2", QStringLiteral("-"));
    mnuAbout =
        std::make_unique<MenuEntry>(mnuHelp.get(), "mnuAbout", QStringLiteral("&About Software"));
    mnuDonate = std::make_unique<MenuEntry>(bar, "mnuDonate", QStringLiteral("&Donate"));
    // Only Exit under File, and Online Help, Visit Us Online and About Software under Help stay
    // visible. The hidden entries keep their handlers, such as the one connectEvents gives
    // mnuStart.
    for (MenuEntry* hidden :
         {mnuStart.get(), mnuFileSep1.get(), mnuDonates.get(), mnuFileSep2.get(), mnuHelpSep1.get(),
          mnuUpdate.get(), mnuHelpSep2.get(), mnuDonate.get()}) {
        hidden->setVisible(false);
    }
}

ReadingControls FrmMain::readingControls() {
    // References into the window's own controls, valid while the window lives.
    return {*lblJudgement, *txtJudgement, *txtImage, *txtChangeLines};
}

ConsultationControls FrmMain::consultation() {
    // labels[j] is Label j+1, copied from figureLabels in order, as primaryLabel and derivedLabel
    // expect.
    std::array<Label*, 12> labels{};
    for (std::size_t i = 0; i < labels.size(); ++i) {
        labels[i] = figureLabels[i].get();
    }
    return {IMG,
            *cmdToss,
            *cmdStartAgain,
            *picTossCoin,
            *picStartAgain,
            {picCoin[0].get(), picCoin[1].get(), picCoin[2].get()},
            {picCoinCopy[0].get(), picCoinCopy[1].get(), picCoinCopy[2].get()},
            *Picture1,
            *picTop,
            *picTop2,
            *picBottom,
            *Picture3,
            *Picture4,
            *Picture5,
            labels,
            *RTB,
            readingControls()};
}

void FrmMain::connectEvents() {
    // Each press builds its controls afresh and runs Toss against the window's CastState.
    cmdToss->onClick = [this] {
        ConsultationControls c = consultation();
        Toss(state, c, services_.random);
    };
    cmdStartAgain->onClick = [this] {
        ConsultationControls c = consultation();
        StartAgain(state, c);
    };
    // The picture buttons and the hidden menu entry call the command buttons' click(), so each
    // action has a single path.
    picTossCoin->onClick = [this] { cmdToss->click(); };
    picStartAgain->onClick = [this] { cmdStartAgain->click(); };
    mnuStart->onClick = [this] { cmdStartAgain->click(); };
    connectReadingBox(*RTB, services_.clipboard);

    // site is copied into each handler; browser is captured by reference.
    const QString site = settings_.siteAddress;
    Browser& browser = services_.browser;
    // Only a Yes answer unloads the form; mnuExit unloads without asking.
    auto exitWithQuestion = [this] {
        const int answer =
            services_.messages.show(QStringLiteral("Are You Sure You Want to Exit Yarrowmind?"),
                                    MsgBox::YesNo + MsgBox::Exclamation);
        if (answer == MsgBox::ResultYes) {
            form.unload();
        }
    };
    auto help = [&browser, site] { OpenWebPage(browser, site, WebPage::OnlineHelp); };
    auto home = [&browser, site] { OpenWebPage(browser, site, WebPage::Home); };
    picHelp->onClick = help;
    picHelp2->onClick = help;
    picExit->onClick = exitWithQuestion;
    picExit2->onClick = exitWithQuestion;
    // zOrder(1) sends the About panel behind the working panel; mnuAbout's zOrder(0) brings it
    // back in front.
    picOK->onClick = [this] { picAbout->zOrder(1); };
    mnuExit->onClick = [this] { form.unload(); };
    mnuOnline->onClick = help;
    mnuVisit->onClick = home;
    mnuUpdate->onClick = [&browser, site] { OpenWebPage(browser, site, WebPage::Download); };
    mnuAbout->onClick = [this] { picAbout->zOrder(0); };

    // One hand cursor, drawn at the pixel ratio, serves both links and the image buttons.
    const QCursor hand = artwork::handCursor(settings_.devicePixelRatio);
    for (int i : {1, 2}) {
        Label& link = *lblHyperlink[i];
        link.onClick = home;
        link.setMousePointer(hand);
        link.setToolTipText(QStringLiteral("Click To Go To ") + site);
        link.setAccessibleName(QStringLiteral("Home page"), QStringLiteral("Opens ") + site);
    }

    // For each image button: the picture keys it can show, an optional tooltip, and its accessible
    // name and description.
    struct Button {
        PictureBox* box;
        QStringList faces;
        const char* tip;
        const char* accessible;
        const char* description;
    };
    // picTossCoin lists three faces because Toss and StartAgain switch its picture between
    // start-tossing-coin, toss-again and show-result.
    const Button buttons[] = {
        {picHelp.get(), {"help"}, "Help", "Help", "Opens the online help"},
        {picExit.get(), {"exit"}, "Exit", "Exit", "Leaves Yarrowmind"},
        {picHelp2.get(), {"help"}, "Help", "Help", "Opens the online help"},
        {picExit2.get(), {"exit"}, "Exit", "Exit", "Leaves Yarrowmind"},
        {picOK.get(), {"ok"}, nullptr, "OK", "Closes the About panel"},
        {picStartAgain.get(),
         {"start-again"},
         nullptr,
         "Start again",
         "Clears the cast for a new question"},
        {picTossCoin.get(),
         {"start-tossing-coin", "toss-again", "show-result"},
         nullptr,
         "Toss coins",
         "Tosses three coins to cast the next line"},
    };
    for (const Button& b : buttons) {
        PictureBox* box = b.box;
        // buttons is local to this function, so the handler captures box and its own copy of faces
        // rather than referring to b.
        const QStringList faces = b.faces;
        box->onMouseMove = [this, box, faces](int, int, double x, double y) {
            hoverRule(*box, IMG, faces, x, y);
        };
        // picOK keeps the default pointer.
        if (box != picOK.get()) {
            box->setMousePointer(hand);
        }
        // A null tip leaves the box without tooltip text.
        if (b.tip) {
            box->setToolTipText(QString::fromLatin1(b.tip));
        }
        box->setAccessibleName(QString::fromLatin1(b.accessible),
                               QString::fromLatin1(b.description));
    }
    RTB->setAccessibleName(QStringLiteral("Reading"),
                           QStringLiteral("The judgement, image and changing lines of the cast"));

    // When the form unloads, the cast values are zeroed and the thank-you page opens.
    form.onUnload = [this, &browser, site] {
        state.LineValues.fill(0);
        OpenWebPage(browser, site, WebPage::ThankYou);
    };
}

bool FrmMain::load() {
    // When another instance is running, the user is told, all forms are unloaded, and main returns
    // without showing the window.
    if (services_.instance.prevInstance()) {
        services_.messages.show(Title + QStringLiteral(" Is Already Running"),
                                MsgBox::OkOnly + MsgBox::Critical);
        UnloadAllForms();
        return false;
    }
    // The About panel was built before the working panel and so lies in front of it. zOrder(0)
    // raises the working panel so the window opens on the consultation.
    Picture1->zOrder(0);
    return true;
}

void FrmMain::show() {
    form.show();
    // The constructor has already focused the toss button; setting it again after show keeps the
    // focus there when the window appears.
    cmdToss->widget()->setFocus();
}
