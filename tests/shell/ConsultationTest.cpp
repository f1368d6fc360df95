// Whole consultations driven through the window with scripted coins.
#include "WindowFixture.h"

#include "texts/modIching.h"

#include <QTest>

using namespace toolkit;

namespace {

// Builds the QString from the view's data and length as Latin-1, without needing a terminating
// null.
QString q(std::string_view s) {
    return QString::fromLatin1(s.data(), static_cast<int>(s.size()));
}

} // namespace

class ConsultationTest : public WindowTest {
protected:
    // Labels are numbered from 1, so caption(1) reads figureLabels[0].
    QString caption(int label) const { return w->figureLabels[label - 1]->caption(); }
    // Read from modIching's shared array, not from the window.
    std::array<bool, 6> flags() const { return modIching::ChangingLineFlags; }

    // Where the result layout puts things, read back after the seventh press.
    void expectResultLayout() {
        // Same units as the designed table: picTop drops from its opening 5850 to 1950.
        EXPECT_EQ(w->picTop->height(), 1950);
        EXPECT_EQ(w->picBottom->top(), 3300);
        EXPECT_EQ(w->picStartAgain->left(), 960);
        EXPECT_EQ(w->picStartAgain->top(), w->picTossCoin->top());
        EXPECT_TRUE(w->picStartAgain->visible());
        EXPECT_TRUE(w->picStartAgain->enabled());
        EXPECT_FALSE(w->picTossCoin->visible());
        EXPECT_FALSE(w->picTossCoin->enabled());
        EXPECT_FALSE(w->cmdToss->enabled());
        EXPECT_FALSE(w->picTop2->visible());
        for (auto& p : {w->Picture3.get(), w->Picture4.get(), w->Picture5.get()}) {
            EXPECT_EQ(p->top(), 0);
        }
        for (auto& coin : w->picCoin) {
            EXPECT_TRUE(coin->visible());
        }
    }
};

TEST_F(ConsultationTest, SixChangingLinesCastStandstill) {
    showWindow();
    // ScriptedRandom.cast turns each 6 into three draws of 0.25 and each 9 into three of 0.75,
    // eighteen draws for six presses.
    fake.random.cast({6, 6, 6, 9, 9, 9});
    const char* faces[6] = {"toss-again", "toss-again", "toss-again",
                            "toss-again", "toss-again", "show-result"};
    for (int press = 1; press <= 6; ++press) {
        toss();
        EXPECT_EQ(w->state.TossCount, press);
        EXPECT_EQ(face(), QString::fromLatin1(faces[press - 1])) << press;
        // The first press only draws the bottom line of each figure.
        if (press == 1) {
            // Label 6 is the bottom of the primary figure and label 7 the bottom of the derived
            // one. The changing broken line comes out solid in the derived figure.
            EXPECT_EQ(caption(6), q(MarkBrokenChanging));
            EXPECT_EQ(caption(7), q(MarkSolid));
            EXPECT_EQ(caption(5), QString());
            EXPECT_EQ(w->lblJudgement->caption(), QStringLiteral("Judgement"));
        }
    }
    // For k = 1 the labels are 6, 7, 3 and 10; for k = 3 they are 4, 9, 1 and 12. The primary
    // figure runs upward from label 6 and the derived one from label 7.
    for (int k = 1; k <= 3; ++k) {
        EXPECT_EQ(caption(7 - k), q(MarkBrokenChanging)) << k; // primary, lower half
        EXPECT_EQ(caption(6 + k), q(MarkSolid)) << k;          // derived, lower half
        EXPECT_EQ(caption(4 - k), q(MarkSolidChanging)) << k;  // primary, upper half
        EXPECT_EQ(caption(9 + k), q(MarkBroken)) << k;         // derived, upper half
    }
    EXPECT_EQ(flags(), (std::array<bool, 6>{true, true, true, true, true, true}));
    EXPECT_EQ(w->state.LineValues, (std::array<LineValue, 6>{6, 6, 6, 9, 9, 9}));
    // "000111" is hexagram 12.
    EXPECT_EQ(w->lblJudgement->caption(), QStringLiteral("Standstill (Stagnation)"));
    // Index 11 holds hexagram 12, since the table is zero-based.
    EXPECT_EQ(w->txtJudgement->text().toStdString(), modIching::HexagramJudgements[11]);
    std::string lines;
    for (int k = 0; k < 6; ++k) {
        // Six changing-line texts per hexagram, so hexagram 12's texts begin at 11 * 6 = 66. Every
        // one is followed by "\r\n", the last included.
        lines += modIching::ChangingLineTexts[static_cast<std::size_t>(11 * 6 + k)] + "\r\n";
    }
    EXPECT_EQ(w->txtChangeLines->text().toStdString(), lines);

    const auto valuesBefore = w->state.LineValues;
    fake.random.cast({9}); // the seventh press tosses too
    toss();
    // The seventh press draws and shows coins but leaves the count at six and the lines unchanged.
    EXPECT_EQ(w->state.TossCount, 6);
    EXPECT_EQ(w->state.LineValues, valuesBefore);
    EXPECT_EQ(w->picCoin[0]->picture().key, QStringLiteral("coin-2"));
    EXPECT_EQ(w->picCoinCopy[2]->picture().key, QStringLiteral("coin-set-2"));
    expectResultLayout();
    const QString reading = w->RTB->text();
    EXPECT_TRUE(reading.startsWith(QStringLiteral("The Judgement: Standstill (Stagnation)\r\n")));
    EXPECT_TRUE(reading.endsWith(QString::fromStdString(lines)));
    // One reseed per press, seven in all, the seventh included.
    EXPECT_EQ(fake.random.reseeds, 7);
}

TEST_F(ConsultationTest, NoChangingLineCastsAfterCompletion) {
    showWindow();
    fake.random.cast({7, 8, 7, 8, 7, 8});
    toss(6);
    for (int k = 1; k <= 6; ++k) {
        // Odd k gives 7, a solid line, and even k gives 8, a broken one. Neither changes, so both
        // figures show the same marks.
        const QString mark = q(k % 2 ? MarkSolid : MarkBroken);
        EXPECT_EQ(caption(7 - k), mark) << k;
        EXPECT_EQ(caption(6 + k), mark) << k;
    }
    EXPECT_EQ(flags(), (std::array<bool, 6>{}));
    EXPECT_EQ(w->lblJudgement->caption(), QStringLiteral("After Completion"));
    EXPECT_EQ(w->txtChangeLines->text(), QString());
    toss();
    expectResultLayout();
    EXPECT_TRUE(w->RTB->text().endsWith(
        QStringLiteral("\r\n\r\nChanging Line(s)\r\nThere is No Changing Lines.")));
}

TEST_F(ConsultationTest, StartAgainClearsAndASecondCastEndsTheSame) {
    showWindow();
    // Six 9s give the all-solid figure the first reading is checked against; the second cast of 8s
    // must give a different reading.
    fake.random.cast({9, 9, 9, 9, 9, 9});
    toss(7);
    w->picStartAgain->onClick();
    EXPECT_EQ(w->state.TossCount, 0);
    EXPECT_EQ(w->state.LineValues, (std::array<LineValue, 6>{}));
    EXPECT_EQ(flags(), (std::array<bool, 6>{}));
    for (int k = 1; k <= 12; ++k) {
        EXPECT_EQ(caption(k), QString()) << k;
    }
    for (Control* field :
         {static_cast<Control*>(w->txtJudgement.get()), static_cast<Control*>(w->txtImage.get()),
          static_cast<Control*>(w->txtChangeLines.get())}) {
        EXPECT_EQ(static_cast<TextBox*>(field)->text(), QString());
    }
    EXPECT_EQ(w->lblJudgement->caption(), QString());
    EXPECT_EQ(face(), QStringLiteral("start-tossing-coin"));
    EXPECT_TRUE(w->picTossCoin->visible() && w->picTossCoin->enabled());
    EXPECT_FALSE(w->picStartAgain->visible());
    EXPECT_TRUE(w->cmdToss->enabled());
    EXPECT_FALSE(w->cmdStartAgain->enabled());
    EXPECT_EQ(w->picTop->height(), 5850);
    EXPECT_EQ(w->Picture5->top(), 3360);
    EXPECT_TRUE(w->picTop2->visible());
    // The large coins keep the last toss's faces; the old reading stays, covered.
    EXPECT_EQ(w->picCoinCopy[0]->picture().key, QStringLiteral("coin-set"));
    EXPECT_TRUE(w->RTB->text().startsWith(QStringLiteral("The Judgement: The Creative")));

    fake.random.cast({8, 8, 8, 8, 8, 8});
    toss(7);
    expectResultLayout();
    EXPECT_TRUE(w->RTB->text().startsWith(QStringLiteral("The Judgement: The Receptive")));
    // The second reading replaces the first rather than being added to it.
    EXPECT_FALSE(w->RTB->text().contains(QStringLiteral("Creative")));
}

TEST_F(ConsultationTest, KeysAndTheTossPictureTossUntilTheResultShows) {
    // Alt+T comes by the X server in the end-to-end test.
    showWindow();
    // Space and Return on the focused button each count as a press, as does a click on the toss
    // picture.
    QTest::keyClick(w->cmdToss->widget(), Qt::Key_Space);
    EXPECT_EQ(w->state.TossCount, 1);
    QTest::keyClick(w->cmdToss->widget(), Qt::Key_Return);
    EXPECT_EQ(w->state.TossCount, 2);
    QTest::mouseClick(w->picTossCoin->widget(), Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(w->state.TossCount, 3);
    // Four more presses make seven, which hides the toss picture.
    toss(4);
    ASSERT_FALSE(w->picTossCoin->visible());
    const QString reading = w->RTB->text();
    const int reseeds = fake.random.reseeds;
    QTest::keyClick(w->cmdToss->widget(), Qt::Key_Space);
    QTest::mouseClick(w->picTossCoin->widget(), Qt::LeftButton, {}, QPoint(10, 10));
    // An unchanged reseed count shows that neither the key nor the click on the hidden picture ran
    // a toss.
    EXPECT_EQ(fake.random.reseeds, reseeds);
    EXPECT_EQ(w->RTB->text(), reading);
}
