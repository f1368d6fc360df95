// A main window on fake services, with its controls reachable by name.
#pragma once

#include "FakeServices.h"
#include "shell/FrmMain.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <map>
#include <memory>

// Each test gets a fresh FrmMain built on the fake services. SetUp reroutes the program-end hook
// so that a window asking to end the program only sets ended, and TearDown puts back a hook that
// quits the Qt application.
class WindowTest : public ::testing::Test {
protected:
    FakeServices fake;
    std::unique_ptr<FrmMain> w;

    void SetUp() override {
        // The hook is installed before the window is built, so an end request made during
        // construction also lands in ended. The lambda captures this, so TearDown must replace it
        // before the fixture goes away.
        toolkit::setProgramEnd([this] { ended = true; });
        w = std::make_unique<FrmMain>(fake.services(),
                                      ShellSettings{QStringLiteral("https://site.example"), 1.0});
    }
    void TearDown() override {
        toolkit::setProgramEnd([] { QCoreApplication::quit(); });
    }

    // Loading has to succeed before the window is shown. An ASSERT inside this void helper returns
    // only from the helper, not from the test, so a caller that must stop on failure has to check
    // for a fatal failure itself.
    void showWindow() {
        ASSERT_TRUE(w->load());
        w->show();
        w->form.window()->activateWindow();
        // This waits until the window is reported active, so that input sent by a test afterwards
        // reaches a focused window.
        ASSERT_TRUE(QTest::qWaitForWindowActive(w->form.window()));
    }

    // The map is keyed by each control's own name(). Null pointers are skipped, and if two
    // controls share a name, the one added later replaces the earlier entry.
    std::map<QString, toolkit::Control*> controls() const {
        std::map<QString, toolkit::Control*> all;
        auto add = [&](toolkit::Control* c) {
            if (c) {
                all[c->name()] = c;
            }
        };
        for (toolkit::Control* c :
             std::initializer_list<toolkit::Control*>{w->picBottomDuplicate.get(),
                                                      w->txtJudgement.get(),
                                                      w->txtImage.get(),
                                                      w->txtChangeLines.get(),
                                                      w->lblJudgement.get(),
                                                      w->Label13.get(),
                                                      w->Label15.get(),
                                                      w->Label17.get(),
                                                      w->cmdToss.get(),
                                                      w->cmdStartAgain.get(),
                                                      w->picAbout.get(),
                                                      w->picOK.get(),
                                                      w->picExit2.get(),
                                                      w->picHelp2.get(),
                                                      w->Label24.get(),
                                                      w->Label23.get(),
                                                      w->Picture1.get(),
                                                      w->picHelp.get(),
                                                      w->picExit.get(),
                                                      w->picTop.get(),
                                                      w->Picture4.get(),
                                                      w->Picture3.get(),
                                                      w->Picture5.get(),
                                                      w->picTop2.get(),
                                                      w->picBottom.get(),
                                                      w->picStartAgain.get(),
                                                      w->picTossCoin.get(),
                                                      w->Label25.get(),
                                                      w->RTB.get(),
                                                      w->lblHyperlink[1].get(),
                                                      w->lblHyperlink[2].get()}) {
            add(c);
        }
        // This reads indices 0 to 2 of picIcon, picCoin and picCoinCopy, so each of those arrays
        // must hold at least three entries.
        for (int i = 0; i < 3; ++i) {
            add(w->picIcon[i].get());
            add(w->picCoin[i].get());
            add(w->picCoinCopy[i].get());
        }
        for (auto& label : w->figureLabels) {
            add(label.get());
        }
        return all;
    }

    // The toss button is clicked once per time. With zero or a negative count, nothing is clicked.
    void toss(int times = 1) {
        for (int i = 0; i < times; ++i) {
            w->cmdToss->click();
        }
    }

    // This reports the key of the picture now on picTossCoin, so tests can compare coin faces
    // without reading pixels.
    QString face() const { return w->picTossCoin->picture().key; }

    // This starts false and becomes true only through the hook set in SetUp.
    bool ended = false;
};
