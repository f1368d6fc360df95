// The program's one window: it owns every control and the consultation, and
// wires the controls' events to the operations of the other rooms.
#pragma once

#include "casting/Consultation.h"
#include "casting/LineModel.h"
#include "shell/toolkit/CommandButton.h"
#include "shell/toolkit/Form.h"
#include "shell/toolkit/ImageList.h"
#include "shell/toolkit/Label.h"
#include "shell/toolkit/Menu.h"
#include "shell/toolkit/PictureBox.h"
#include "shell/toolkit/RichTextBox.h"
#include "shell/toolkit/Services.h"
#include "shell/toolkit/TextBox.h"

#include <QString>

#include <array>
#include <memory>

struct ShellSettings {
    QString siteAddress; // the maker's web site, no trailing slash
    qreal devicePixelRatio = 1.0;
};

class FrmMain {
public:
    FrmMain(toolkit::Services services, ShellSettings settings);
    ~FrmMain();
    FrmMain(const FrmMain&) = delete;
    FrmMain& operator=(const FrmMain&) = delete;

    // The load step: the single-instance test, then the working panel to the
    // front. False when another copy runs and this one has unloaded itself.
    bool load();
    void show();


    toolkit::Form form;
    toolkit::ImageList IMG;
    CastState state;

    std::unique_ptr<toolkit::PictureBox> picBottomDuplicate;
    std::unique_ptr<toolkit::TextBox> txtJudgement, txtImage, txtChangeLines;
    std::unique_ptr<toolkit::Label> lblJudgement, Label13, Label15, Label17;
    std::unique_ptr<toolkit::CommandButton> cmdToss, cmdStartAgain;

    std::unique_ptr<toolkit::PictureBox> picAbout;
    std::array<std::unique_ptr<toolkit::PictureBox>, 3> picIcon;
    std::unique_ptr<toolkit::PictureBox> picOK, picExit2, picHelp2;
    std::unique_ptr<toolkit::Label> Label24, Label23;

    std::unique_ptr<toolkit::PictureBox> Picture1, picHelp, picExit, picTop;
    std::unique_ptr<toolkit::PictureBox> Picture4, Picture3, Picture5, picTop2, picBottom;
    std::unique_ptr<toolkit::PictureBox> picStartAgain, picTossCoin;
    std::array<std::unique_ptr<toolkit::PictureBox>, 3> picCoin, picCoinCopy;
    std::array<std::unique_ptr<toolkit::Label>, 12> figureLabels; // Label1 to Label12
    std::unique_ptr<toolkit::Label> Label25;
    std::unique_ptr<toolkit::RichTextBox> RTB;
    std::array<std::unique_ptr<toolkit::Label>, 3> lblHyperlink; // members 1 and 2

    std::unique_ptr<toolkit::MenuEntry> mnuFile, mnuStart, mnuFileSep1, mnuDonates, mnuFileSep2,
        mnuExit;
    std::unique_ptr<toolkit::MenuEntry> mnuHelp, mnuOnline, mnuVisit, mnuHelpSep1, mnuUpdate,
        mnuHelpSep2, mnuAbout, mnuDonate;

    ConsultationControls consultation();
    ReadingControls readingControls();

private:
    void buildHiddenPanel();
    void buildAboutPanel();
    void buildWorkingPanel();
    void buildMenus();
    void connectEvents();
    void fillImageList();

    // Drawn once, shown by the working panel and the About panel alike.
    toolkit::Picture background_;

    toolkit::Services services_;
    ShellSettings settings_;
};
