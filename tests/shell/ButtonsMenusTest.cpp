// Image buttons under the pointer, the menus, the web pages, leaving and the
// About panel.
#include "WindowFixture.h"

#include "shell/toolkit/Capture.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

using namespace toolkit;

namespace {

// Base address every expected page is built from; the leave test also hands it to each fresh
// window it builds through ShellSettings.
const QString Site = QStringLiteral("https://site.example");

// Position of the control's widget in its parent's children() list; only comparisons between
// siblings of one parent mean anything.
int stackIndex(const Control& c) {
    return static_cast<int>(c.widget()->parentWidget()->children().indexOf(c.widget()));
}

} // namespace

class ButtonsTest : public WindowTest {
protected:
    // Any hover left by the test holds the capture. Releasing it before the base fixture tears the
    // window down keeps the next test from starting with a button already holding it.
    void TearDown() override {
        ReleaseCapture();
        WindowTest::TearDown();
    }

    // One pointer step in the button's own coordinates, the same units as its width() and
    // height(). In shows every '%' becomes the button's normal key, so "%-hyper" for the help
    // button reads "help-hyper".
    struct Move {
        double x, y;
        const char* shows; // the key shown afterwards
        bool holdsCapture;
    };

    // Moves are delivered in order and both the picture and the capture are checked after each
    // one. Whether a move lights the button depends on whether it already holds the capture, so
    // the order of the list matters.
    void play(PictureBox& button, const QString& normal, const std::vector<Move>& moves) {
        for (const Move& m : moves) {
            button.deliverMouseMove(0, 0, m.x, m.y);
            // With normal "exit", "%" gives "exit" and "%-hyper" gives "exit-hyper".
            const QString expected = QString::fromLatin1(m.shows).replace("%", normal);
            EXPECT_EQ(button.picture().key, expected) << m.x << "," << m.y;
            EXPECT_EQ(GetCapture() == button.hWnd(), m.holdsCapture) << m.x << "," << m.y;
        }
    }

    // In, along both far edges, out at -1 on each side, in again, out past the edge.
    std::vector<Move> rounds(double width, double height) {
        // The far edges count as inside and one past them as outside. For picHelp, whose width()
        // and height() read 795 and 930, (795, 930) lights it, while (796, 10) and (10, 931) put
        // it out. Each exit through a side is followed by a move back in, so the capture is won
        // again each time.
        return {
            {100, 100, "%-hyper", true},  {width, height, "%-hyper", true},
            {width, 10, "%-hyper", true}, {-1, 10, "%", false},
            {50, 50, "%-hyper", true},    {10, -1, "%", false},
            {50, 50, "%-hyper", true},    {width + 1, 10, "%", false},
            {10, height + 1, "%", false},
        };
    }
};

TEST_F(ButtonsTest, PlainButtonsLightUpUnderThePointer) {
    showWindow();
    struct Button {
        PictureBox* box;
        const char* normal;
    };
    // The About panel's help and exit buttons reuse the keys of the working panel's pair.
    const Button buttons[] = {
        {w->picHelp.get(), "help"},  {w->picExit.get(), "exit"}, {w->picHelp2.get(), "help"},
        {w->picExit2.get(), "exit"}, {w->picOK.get(), "ok"},
    };
    for (const Button& b : buttons) {
        // Names the failing button in each expectation's message.
        SCOPED_TRACE(b.box->name().toStdString());
        play(*b.box, QString::fromLatin1(b.normal), rounds(b.box->width(), b.box->height()));
    }
}

// The toss button shows start-tossing-coin before any toss, toss-again after one, and show-result
// after six. Each face has its own hover key, checked with the same path of moves.
TEST_F(ButtonsTest, TheTossButtonLightsUpInEachFace) {
    showWindow();
    const double width = w->picTossCoin->width(), height = w->picTossCoin->height();
    play(*w->picTossCoin, "start-tossing-coin", rounds(width, height));
    toss();
    play(*w->picTossCoin, "toss-again", rounds(width, height));
    // Five more tosses bring the count to six, the last line of the figure.
    toss(5);
    play(*w->picTossCoin, "show-result", rounds(width, height));
    // A toss while the button shows its hover image keeps the stages in step.
    w->picTossCoin->deliverMouseMove(0, 0, 10, 10);
    ASSERT_EQ(face(), QStringLiteral("show-result-hyper"));
    ReleaseCapture();
    // This is the seventh press, made while the face is the hover variant. Start Again must then
    // bring back the plain first-stage key, not a lit one from before the button was hidden.
    toss(); // the result layout: the toss button is hidden
    w->picStartAgain->onClick();
    EXPECT_EQ(face(), QStringLiteral("start-tossing-coin"));
}

// A button sets its hover image when it wins the capture, not on every move it receives while
// holding it.
TEST_F(ButtonsTest, AMoveWithinAButtonHoldingTheCaptureChangesNothing) {
    showWindow();
    w->picHelp->deliverMouseMove(0, 0, 10, 10);
    ASSERT_EQ(GetCapture(), w->picHelp->hWnd());
    // Something else shows the normal image meanwhile; a move inside leaves it.
    w->picHelp->setPicture(w->IMG.byKey("help"));
    w->picHelp->deliverMouseMove(0, 0, 20, 20);
    EXPECT_EQ(w->picHelp->picture().key, QStringLiteral("help"));
}

// Hiding the holder must drop the capture, but the image it showed is left as it was, still lit.
TEST_F(ButtonsTest, AHiddenHolderLosesTheCaptureAndKeepsItsImage) {
    showWindow();
    w->picTossCoin->deliverMouseMove(0, 0, 10, 10);
    ASSERT_EQ(GetCapture(), w->picTossCoin->hWnd());
    w->picTossCoin->setVisible(false);
    // Zero means no control holds the capture.
    EXPECT_EQ(GetCapture(), 0u);
    EXPECT_EQ(face(), QStringLiteral("start-tossing-coin-hyper"));
}

// Walks the menu bar the user sees: visible top-level entries, then the visible entries of each
// one's menu. Separators are written as "-" so their place in the list is checked too.
TEST_F(ButtonsTest, TheMenusShowOnlyTheirVisibleEntries) {
    showWindow();
    QStringList bar;
    std::map<QString, QStringList> menus;
    for (QAction* top : w->form.menuBar()->actions()) {
        if (!top->isVisible()) {
            continue;
        }
        bar << top->text();
        // Each visible top-level action is taken to carry a menu; menu() is used without a check.
        for (QAction* entry : top->menu()->actions()) {
            if (entry->isVisible()) {
                menus[top->text()] << (entry->isSeparator() ? QStringLiteral("-") : entry->text());
            }
        }
    }
    // '&' marks the mnemonic letter in Qt captions.
    EXPECT_EQ(bar, (QStringList{"&File", "&Help"}));
    EXPECT_EQ(menus["&File"], (QStringList{"&Exit"}));
    EXPECT_EQ(menus["&Help"], (QStringList{"&Online Help", "&Visit Us Online", "&About Software"}));
    // Hidden entries are left out of the walk above, so their own visible() is asked. Otherwise a
    // hidden entry could not be told from one that does not exist.
    for (MenuEntry* hidden : {w->mnuStart.get(), w->mnuDonates.get(), w->mnuUpdate.get(),
                              w->mnuDonate.get(), w->mnuFileSep1.get(), w->mnuHelpSep2.get()}) {
        EXPECT_FALSE(hidden->visible()) << hidden->objectName().toStdString();
    }
    // Hidden entries still carry their captions.
    EXPECT_EQ(w->mnuUpdate->caption(), QStringLiteral("Check for Software &Update"));
    EXPECT_EQ(w->mnuStart->caption(), QStringLiteral("&Start Again"));
}

TEST_F(ButtonsTest, EachLinkOpensItsPage) {
    showWindow();
    struct Link {
        std::function<void()> click;
        QString page;
    };
    // The empty page on the donate entries means their click must open nothing at all.
    const Link links[] = {
        {[&] { w->picHelp->onClick(); }, Site + "/yarrowmind-help/"},
        {[&] { w->picHelp2->onClick(); }, Site + "/yarrowmind-help/"},
        {[&] { w->mnuOnline->click(); }, Site + "/yarrowmind-help/"},
        {[&] { w->mnuVisit->click(); }, Site},
        {[&] { w->lblHyperlink[1]->onClick(); }, Site},
        {[&] { w->lblHyperlink[2]->onClick(); }, Site},
        {[&] { w->mnuUpdate->click(); }, Site + "/download-yarrowmind.html"},
        {[&] { w->mnuDonates->click(); }, QString()},
        {[&] { w->mnuDonate->click(); }, QString()},
    };
    for (const Link& link : links) {
        // Cleared before each click so the check sees only what this click opened. Comparing whole
        // lists also catches a page opened twice.
        fake.browser.opened.clear();
        link.click();
        EXPECT_EQ(fake.browser.opened,
                  link.page.isEmpty() ? QStringList() : QStringList{link.page});
    }
    EXPECT_EQ(w->lblHyperlink[1]->toolTipText(), "Click To Go To " + Site);
    EXPECT_EQ(w->lblHyperlink[2]->toolTipText(), "Click To Go To " + Site);
    // Following a link leaves the window loaded.
    EXPECT_TRUE(w->form.loaded());
}

TEST_F(ButtonsTest, NoToTheExitQuestionKeepsEverything) {
    showWindow();
    toss(3);
    const auto before = w->state.LineValues;
    const QString shownFace = face();
    for (PictureBox* exit : {w->picExit.get(), w->picExit2.get()}) {
        // ScriptedMessages pops one answer per box it shows and returns ResultOk when none is
        // queued. So each click gets its own No queued before it.
        fake.messages.answers.push_back(MsgBox::ResultNo);
        exit->onClick();
    }
    ASSERT_EQ(fake.messages.shown.size(), 2u);
    EXPECT_EQ(fake.messages.shown[0].prompt,
              QStringLiteral("Are You Sure You Want to Exit Yarrowmind?"));
    // Only the first box is inspected in detail; the second comes from the About panel's exit
    // button.
    EXPECT_EQ(fake.messages.shown[0].code, 52);
    EXPECT_TRUE(w->form.loaded());
    EXPECT_FALSE(ended);
    EXPECT_EQ(w->state.LineValues, before);
    EXPECT_EQ(face(), shownFace);
    EXPECT_TRUE(fake.browser.opened.isEmpty());
}

// Four routes out. questions counts the boxes each one must raise: the exit buttons ask once, File
// > Exit and the close box ask nothing.
TEST_F(ButtonsTest, EveryWayOutOpensTheThankYouPageOnce) {
    const QStringList thanks{Site + "/thankyou-for-using-yarrowmind.php"};
    struct Way {
        const char* name;
        std::function<void(FrmMain&, FakeServices&)> leave;
        std::size_t questions;
    };
    const Way ways[] = {
        {"exit button, Yes",
         [](FrmMain& m, FakeServices& f) {
             f.messages.answers.push_back(MsgBox::ResultYes);
             m.picExit->onClick();
         },
         1},
        {"About's exit button, Yes",
         [](FrmMain& m, FakeServices& f) {
             // Opens the About panel first, so the exit comes from the button on that panel.
             m.mnuAbout->click();
             f.messages.answers.push_back(MsgBox::ResultYes);
             m.picExit2->onClick();
         },
         1},
        {"File > Exit", [](FrmMain& m, FakeServices&) { m.mnuExit->click(); }, 0},
        {"close box", [](FrmMain& m, FakeServices&) { m.form.window()->close(); }, 0},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        fake.browser.opened.clear();
        fake.messages.shown.clear();
        // Each route runs on a freshly built window, because the previous route unloaded its
        // window. ended is reset by hand for the same reason.
        ended = false;
        w = std::make_unique<FrmMain>(fake.services(), ShellSettings{Site, 1.0});
        showWindow();
        // Two tosses leave non-zero line values, so the all-zero check at the end shows that
        // leaving clears them.
        toss(2);
        way.leave(*w, fake);
        EXPECT_EQ(fake.messages.shown.size(), way.questions);
        EXPECT_FALSE(w->form.loaded());
        EXPECT_TRUE(ended);
        // A single entry in the list proves the thank-you page opened once, not once per shutdown
        // step.
        EXPECT_EQ(fake.browser.opened, thanks);
        EXPECT_EQ(w->state.LineValues, (std::array<LineValue, 6>{}));
    }
}

TEST_F(ButtonsTest, AboutAndOkLeaveTheWorkingPanelAsItWas) {
    showWindow();
    struct Stage {
        const char* name;
        int tosses;
    };
    // The window is not rebuilt between stages, so tosses add up: 3 for mid-cast, then 4 more for
    // a total of 7, which shows the reading.
    for (const Stage& stage : {Stage{"mid-cast", 3}, Stage{"reading shown", 4}}) {
        SCOPED_TRACE(stage.name);
        toss(stage.tosses);
        const auto values = w->state.LineValues;
        const QString shownFace = face();
        const QString reading = w->RTB->text();
        QStringList captions;
        for (auto& label : w->figureLabels) {
            captions << label->caption();
        }
        w->mnuAbout->click();
        EXPECT_GT(stackIndex(*w->picAbout), stackIndex(*w->Picture1));
        // Opening About again must not toggle it back behind the working panel.
        w->mnuAbout->click(); // a second time leaves it in front
        EXPECT_GT(stackIndex(*w->picAbout), stackIndex(*w->Picture1));
        // OK must restore the stacking order and leave the line values, the face, the reading and
        // every figure caption untouched.
        w->picOK->onClick();
        EXPECT_GT(stackIndex(*w->Picture1), stackIndex(*w->picAbout));
        EXPECT_EQ(w->state.LineValues, values);
        EXPECT_EQ(face(), shownFace);
        EXPECT_EQ(w->RTB->text(), reading);
        QStringList after;
        for (auto& label : w->figureLabels) {
            after << label->caption();
        }
        EXPECT_EQ(after, captions);
    }
}

TEST_F(ButtonsTest, EveryButtonAndTheReadingHaveAccessibleNames) {
    showWindow();
    for (Control* c : std::initializer_list<Control*>{
             w->picTossCoin.get(), w->picStartAgain.get(), w->picHelp.get(), w->picExit.get(),
             w->picHelp2.get(), w->picExit2.get(), w->picOK.get(), w->RTB.get()}) {
        // Checks both accessible name and description on each button and on the reading box.
        EXPECT_FALSE(c->widget()->accessibleName().isEmpty()) << c->name().toStdString();
        EXPECT_FALSE(c->widget()->accessibleDescription().isEmpty()) << c->name().toStdString();
    }
    // Only the toss button's name is pinned to an exact text.
    EXPECT_EQ(w->picTossCoin->widget()->accessibleName(), QStringLiteral("Toss coins"));
}

TEST_F(ButtonsTest, AMenuOpeningTakesThePointerAwayButATooltipDoesNot) {
    showWindow();
    w->picHelp->deliverMouseMove(0, 0, 10, 10);
    ASSERT_EQ(w->picHelp->picture().key, QStringLiteral("help-hyper"));
    // A tooltip window appearing must not count as the pointer leaving; the button stays lit and
    // keeps the capture.
    QWidget tip(nullptr, Qt::ToolTip);
    tip.show();
    EXPECT_EQ(w->picHelp->picture().key, QStringLiteral("help-hyper"));
    EXPECT_EQ(GetCapture(), w->picHelp->hWnd());
    QMenu menu;
    menu.addAction(QStringLiteral("entry"));
    // A popup menu taking the pointer does count as leaving: the image goes back to normal and the
    // capture is released.
    menu.popup(QPoint(0, 0));
    EXPECT_EQ(w->picHelp->picture().key, QStringLiteral("help"));
    EXPECT_EQ(GetCapture(), 0u);
    // Closed so the popup does not outlive the test.
    menu.close();
}

TEST_F(ButtonsTest, MovesFromTheWindowSystemReachTheButtons) {
    showWindow();
    QWidget* window = w->form.window();
    // The control-local point is mapped into the top-level window and sent as a real window-system
    // move, not through deliverMouseMove.
    auto moveTo = [&](Control& c, QPoint at) {
        QTest::mouseMove(window->windowHandle(), c.widget()->mapTo(window, at));
    };
    // Starts over the empty picTop so the next move arrives onto the toss button from outside it.
    moveTo(*w->picTop, QPoint(5, 5));
    moveTo(*w->picTossCoin, QPoint(20, 10));
    EXPECT_EQ(face(), QStringLiteral("start-tossing-coin-hyper"));
    moveTo(*w->picTop, QPoint(5, 5));
    EXPECT_EQ(face(), QStringLiteral("start-tossing-coin"));
    moveTo(*w->picHelp, QPoint(20, 20));
    EXPECT_EQ(w->picHelp->picture().key, QStringLiteral("help-hyper"));
    // No move falls on empty space between the two buttons, so help must go dark and exit light up
    // from this one event.
    moveTo(*w->picExit, QPoint(20, 20)); // straight onto the neighbour
    EXPECT_EQ(w->picHelp->picture().key, QStringLiteral("help"));
    EXPECT_EQ(w->picExit->picture().key, QStringLiteral("exit-hyper"));
}

// Clicking Start Again hides it while it is lit; the pointer leaves the
// window and, after the next cast, comes back to the very point it left
// from. The window system then reports only the pointer arriving, with no
// move, and the button must still take the hover so that leaving puts it out.
TEST_F(ButtonsTest, StartAgainDoesNotStayLitAfterItsOwnClick) {
    showWindow();
    QWidget* window = w->form.window();
    QWidget* button = w->picStartAgain->widget();
    const QPoint inside(20, 10);
    // Seven presses reach the result layout, the only one in which Start Again shows.
    toss(7);
    QTest::mouseMove(window->windowHandle(), button->mapTo(window, inside));
    ASSERT_EQ(w->picStartAgain->picture().key, QStringLiteral("start-again-hyper"));
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, button->mapTo(window, inside));
    ASSERT_FALSE(w->picStartAgain->visible());
    // Seven more presses after the reset run on the default draws and bring the result layout
    // back.
    toss(7);
    ASSERT_TRUE(w->picStartAgain->visible());
    // The enter event is built by hand at the point the click came from, with local, window and
    // global positions, and sent straight to the button with no move before it.
    QEnterEvent arrives(inside, button->mapTo(window, inside), button->mapToGlobal(inside));
    QApplication::sendEvent(button, &arrives);
    EXPECT_EQ(GetCapture(), w->picStartAgain->hWnd());
    // Moving onto picTop takes the pointer off the button, which must go dark.
    QTest::mouseMove(window->windowHandle(), w->picTop->widget()->mapTo(window, QPoint(5, 5)));
    EXPECT_EQ(w->picStartAgain->picture().key, QStringLiteral("start-again"));
}

// Qt may tell a control that the pointer has arrived before the holder of the
// capture hears the move that took the pointer off it.
TEST_F(ButtonsTest, ArrivingOverANeighbourPutsOutTheHolderFirst) {
    showWindow();
    // (100, 100) lies inside picHelp, so it lights and takes the capture.
    w->picHelp->deliverMouseMove(0, 0, 100, 100);
    ASSERT_EQ(GetCapture(), w->picHelp->hWnd());
    QWidget* exit = w->picExit->widget();
    const QPoint inside(20, 20);
    // The arrival over the exit button comes while help still holds the capture; no move off help
    // is delivered first.
    QEnterEvent arrives(inside, exit->mapTo(exit->window(), inside), exit->mapToGlobal(inside));
    QApplication::sendEvent(exit, &arrives);
    EXPECT_EQ(w->picHelp->picture().key, QStringLiteral("help"));
    EXPECT_EQ(w->picExit->picture().key, QStringLiteral("exit-hyper"));
    EXPECT_EQ(GetCapture(), w->picExit->hWnd());
}
