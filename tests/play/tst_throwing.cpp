// SPDX-License-Identifier: GPL-3.0-or-later
#include "GameFixture.h"
#include "play/Decisions.h"
#include "play/DiceFlow.h"
#include "play/NewGameFlow.h"

#include <QTest>

// Throwing, keeping dice by click and key, and the states of a turn.
class ThrowingTest : public QObject {
    Q_OBJECT

private:
    // Reads the shown faces of as many dice as the variant uses, five or six.
    static QList<int> faces(const GameFixture &f)
    {
        QList<int> values;
        for (int i = 0; i < f.game.state.dice(); ++i)
            values << f.game.state.DiceValues[i];
        return values;
    }

private Q_SLOTS:
    void turnStates()
    {
        GameFixture f(1, 1);
        const DiceWindow &w = f.game.frmDices;
        // Six dice make the dice window 8000 wide; five dice make it 6900.
        QCOMPARE(w.geometry.width, 8000);
        QVERIFY(w.cmdThrow.enabled && !w.cmdAssign.enabled && !w.cmdWrite.enabled);

        f.throwDice({1, 2, 3, 4, 5, 6});
        // ThrowNumber names the next throw, so after the first throw it is 2.
        QCOMPARE(f.game.state.ThrowNumber, 2);
        QCOMPARE(f.game.state.LastThrowNumber, 2);
        QVERIFY(w.cmdThrow.enabled && w.cmdAssign.enabled && w.cmdWrite.enabled);
        QVERIFY(w.lblTalkVisible);
        QCOMPARE(w.lblTalk, QStringLiteral("Choose dices to keep"));
        QVERIFY(f.sheet().cmdCheck.visible);
        for (int i = 0; i < 6; ++i)
            QVERIFY(w.User_Dice[i].enabled);

        f.throwDice({1, 2, 3, 4, 5, 6});
        QCOMPARE(f.game.state.ThrowNumber, 3);
        // After the second throw the assign button goes off, while writing and throwing stay on.
        QVERIFY(w.cmdThrow.enabled && !w.cmdAssign.enabled && w.cmdWrite.enabled);

        f.throwDice({1, 2, 3, 4, 5, 6});
        QCOMPARE(f.game.state.ThrowNumber, 4);
        // After the third throw ThrowNumber is 4, the dice window is disabled and the grid takes
        // the write.
        QVERIFY(!w.cmdThrow.enabled && !w.cmdWrite.enabled && !w.enabled);
        QCOMPARE(w.lblTalk, QStringLiteral("Where to write?"));
        QVERIFY(f.grid().Enabled);

        f.throwDice({6, 6, 6, 6, 6, 6}); // a fourth throw cannot happen
        QCOMPARE(faces(f), (QList<int>{1, 2, 3, 4, 5, 6}));
    }

    void keptDiceStayWhileTheOthersAreThrown()
    {
        GameFixture f(1, 0);
        QCOMPARE(f.game.frmDices.geometry.width, 6900);
        f.throwDice({3, 5, 1, 2, 6});
        // Die 0 is kept by a click and die 1 by the key '2', so the three new faces fill dice 2, 3
        // and 4.
        f.game.dice.User_Dice_Click(0);
        f.game.dice.Form_KeyPress('2');
        f.throwDice({4, 4, 4});
        QCOMPARE(faces(f), (QList<int>{3, 5, 4, 4, 4}));
        // Each key toggles, so dice 0 and 1 are freed and dice 2 to 4 are kept; the following '1'
        // keeps die 0 again.
        for (int key : {'1', '2', '3', '4', '5'})
            f.game.dice.Form_KeyPress(key);
        f.game.dice.Form_KeyPress('1');
        f.throwDice({2}); // only die 1 is free now
        QCOMPARE(faces(f), (QList<int>{3, 2, 4, 4, 4}));
        QCOMPARE(f.game.state.ThrowNumber, 4);
    }

    void aThrowWithEveryDieKeptStillCounts()
    {
        GameFixture f(2, 0);
        RecordingNetLink link(1, true);
        f.game.Network = &link;
        f.game.state.NetworkGame = true;
        f.throwDice({3, 5, 1, 2, 6});
        for (int key : {'1', '2', '3', '4', '5'})
            f.game.dice.Form_KeyPress(key);
        // With every die kept the throw draws nothing, yet it still advances ThrowNumber and sends
        // the unchanged faces over the link.
        f.throwDice({});
        QCOMPARE(faces(f), (QList<int>{3, 5, 1, 2, 6}));
        QCOMPARE(f.game.state.ThrowNumber, 3);
        QCOMPARE(link.sent.last(), QStringLiteral("thr35126"));
    }

    void digitKeys_data()
    {
        QTest::addColumn<int>("columnsOption");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("die"); // -1: nothing toggles
        QTest::newRow("1 toggles die 0") << 1 << int('1') << 0;
        QTest::newRow("6 toggles die 5 with six dice") << 1 << int('6') << 5;
        QTest::newRow("6 does nothing with five dice") << 0 << int('6') << -1;
        QTest::newRow("0 does nothing") << 1 << int('0') << -1;
        QTest::newRow("7 does nothing") << 1 << int('7') << -1;
        QTest::newRow("a letter does nothing") << 1 << int('a') << -1;
    }

    // Columns option 1 gives six dice and option 0 gives five; a key from '1' up keeps the die one
    // below it, but only among the dice in play, and the loop checks that exactly that die, or
    // none, is kept.
    void digitKeys()
    {
        QFETCH(int, columnsOption);
        QFETCH(int, key);
        QFETCH(int, die);
        GameFixture f(1, columnsOption);
        f.throwDice({1, 2, 3, 4, 5, 6});
        f.game.dice.Form_KeyPress(key);
        for (int i = 0; i < 6; ++i) {
            QCOMPARE(f.game.state.KeptDice[i], i == die);
        }
    }

    void nothingIsKeptBeforeTheFirstThrow()
    {
        GameFixture f(2, 1);
        // Before any throw the key is ignored.
        f.game.dice.Form_KeyPress('1');
        QVERIFY(!f.game.state.KeptDice[0]);
        f.throwDice({1, 1, 1, 1, 1, 1});
        f.game.dice.Form_KeyPress('1');
        f.game.decisions.cmdWrite_Click();
        f.click(Ones, 1);
        // the next player cannot carry the kept die into his turn
        QVERIFY(!f.game.state.KeptDice[0]);
        // Player 2 has not thrown yet, so both the key and the click are refused.
        f.game.dice.Form_KeyPress('1');
        f.game.dice.User_Dice_Click(2);
        QVERIFY(!f.game.state.KeptDice[0]);
        QVERIFY(!f.game.state.KeptDice[2]);
    }

    void nothingMovesWhileTheNamesAreAsked()
    {
        FakeUi ui;
        ScriptedDiceSource dice;
        Game game(ui, dice);
        game.state.PendingPlayerCount = 2;
        game.newGame.NewGame();
        game.frmNames.cmdOk_Click(); // the dice window is there, the second name is not
        QVERIFY(game.frmDices.loaded && game.frmNames.visible);
        dice.push({1, 2, 3, 4, 5, 6});
        game.dice.cmdThrow_Click();
        game.decisions.cmdAssign_Click();
        // The throw and the assign are ignored: all six scripted faces stay queued, ThrowNumber
        // stays 1 and nothing is announced.
        QCOMPARE(dice.pending(), 6);
        QCOMPARE(game.state.ThrowNumber, 1);
        QVERIFY(game.state.announcement.isNone());
        game.frmNames.cmdOk_Click();
        game.dice.cmdThrow_Click();
        QCOMPARE(game.state.ThrowNumber, 2);
    }

    void theSixthDieCannotBeClickedWithFiveDice()
    {
        GameFixture f(1, 0);
        f.throwDice({1, 2, 3, 4, 5});
        // With five dice the sixth die stays disabled, and a click on it changes nothing.
        QVERIFY(!f.game.frmDices.User_Dice[5].enabled);
        f.game.dice.User_Dice_Click(5);
        QVERIFY(!f.game.state.KeptDice[5]);
    }

    void networkCopySendsThrowsAndKeeps()
    {
        GameFixture f(2, 0);
        RecordingNetLink link(1, true);
        f.game.Network = &link;
        f.game.state.NetworkGame = true;
        f.throwDice({3, 5, 1, 2, 6});
        f.game.dice.User_Dice_Click(4);
        f.throwDice({4, 4, 4, 4});
        // Each throw sends every face after it, and a keep sends the die index: die 4 keeps its 6
        // while the four new fours fill dice 0 to 3.
        QCOMPARE(link.sent, (QStringList{"thr35126", "mar4", "thr44446"}));
    }

    void showFacesTakesOneFacePerDie()
    {
        GameFixture f(1, 0);
        const int thrown[] = {3, 5, 1, 2, 6};
        // showFaces takes one face per die in play, here five, and makes those dice visible.
        f.game.dice.showFaces(thrown);
        QCOMPARE(faces(f), (QList<int>{3, 5, 1, 2, 6}));
        QVERIFY(f.game.frmDices.User_Dice[4].visible);
    }
};

QTEST_GUILESS_MAIN(ThrowingTest)
#include "tst_throwing.moc"
