// SPDX-License-Identifier: GPL-3.0-or-later
#include "GameFixture.h"
#include "Snapshot.h"
#include "play/Decisions.h"
#include "play/DiceFlow.h"
#include "play/TurnFlow.h"
#include "play/UndoFlow.h"

#include <QTest>

// Taking back a press of Write, an announcement, or the last write.
class UndoTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // After one throw, which leaves ThrowNumber at 2, die 2 is kept and Write is pressed. Taking
    // that back must restore the throwing state: the dice window and its three buttons are
    // enabled, the sheet is closed to clicks, Undo is hidden, and the throw count and the kept die
    // are unchanged.
    void writeTakenBack()
    {
        GameFixture f(1, 1);
        f.throwDice({1, 2, 3, 4, 5, 6});
        f.game.dice.User_Dice_Click(2);
        f.game.decisions.cmdWrite_Click();
        f.game.undo.cmdUndo_Click(1);
        const DiceWindow &w = f.game.frmDices;
        QVERIFY(w.enabled && w.cmdThrow.enabled && w.cmdWrite.enabled && w.cmdAssign.enabled);
        QVERIFY(!f.grid().Enabled);
        QVERIFY(!f.sheet().cmdUndo.visible);
        QCOMPARE(f.game.state.ThrowNumber, 2);
        QVERIFY(f.game.state.KeptDice[2]);
        QCOMPARE(w.lblTalk, QStringLiteral("Changed decision!"));
    }

    // Announcing Fours in column 3 keeps the two fours. Undo clears the cell and the announcement
    // but leaves those dice kept and the turn open. A later Write of Ones in Down then gives "1",
    // from the single 1 among the dice.
    void announcementTakenBack()
    {
        GameFixture f(1, 1);
        f.throwDice({4, 4, 1, 2, 3, 5});
        f.game.decisions.cmdAssign_Click();
        f.click(Fours, 3);
        f.game.undo.cmdUndo_Click(1);
        QCOMPARE(f.cell(Fours, 3), QString());
        QVERIFY(f.game.state.announcement.isNone());
        const DiceWindow &w = f.game.frmDices;
        QVERIFY(w.enabled && w.cmdThrow.enabled && w.cmdWrite.enabled && w.cmdAssign.enabled);
        QVERIFY(f.game.state.KeptDice[0]); // kept by the announcement, still kept
        QVERIFY(f.game.state.KeptDice[1]);
        QVERIFY(!f.sheet().cmdCheck.visible);
        // the turn goes on as if Assign had not been pressed
        f.game.decisions.cmdWrite_Click();
        f.click(Ones, 0);
        QCOMPARE(f.cell(Ones, 0), QStringLiteral("1"));
    }

    // With two players, three throws use up the throwing, and writing Threes in Free hands the
    // turn to player 2. Undo gives the turn back and restores player 1's sheet to the snapshot
    // taken before any throw. Only the sheet opens, since no throw is left, so the same dice can
    // go into another cell.
    void writeTakenBackAfterTheThirdThrow()
    {
        GameFixture f(2, 1);
        const QStringList before = sheetSnapshot(f.game, 1);
        f.throwDice({3, 3, 3, 1, 2, 4});
        f.throwDice({3, 3, 3, 1, 2, 4});
        f.throwDice({3, 3, 3, 1, 2, 4});
        f.click(Threes, 1);
        QCOMPARE(f.game.state.CurrentPlayer, 2);
        f.game.undo.cmdUndo_Click(1);
        QCOMPARE(f.game.state.CurrentPlayer, 1);
        QCOMPARE(sheetSnapshot(f.game, 1), before);
        QVERIFY(!f.game.frmDices.enabled);
        QVERIFY(f.grid(1).Enabled);
        // The caption is compared whole, trailing spaces included.
        QCOMPARE(f.game.frmDices.caption, QStringLiteral("P1                  "));
        f.click(Ones, 1); // same dice, another cell
        QCOMPARE(f.cell(Ones, 1, 1), QStringLiteral("1"));
    }

    // ThrowNumber reads 2 after the undo, so the write came after one throw. Taken back,
    // RoundNumber returns to 0, Check and all six dice are usable again, and one more throw takes
    // ThrowNumber to 3.
    void writeTakenBackAfterWriteNowReturnsToThrowing()
    {
        GameFixture f(1, 1);
        f.writeTurn(Sixes, 1, {6, 6, 1, 2, 3, 4});
        QCOMPARE(f.game.state.RoundNumber, 1);
        f.game.undo.cmdUndo_Click(1);
        QCOMPARE(f.game.state.RoundNumber, 0);
        QCOMPARE(f.game.state.ThrowNumber, 2);
        const DiceWindow &w = f.game.frmDices;
        QVERIFY(w.enabled && w.cmdThrow.enabled && w.cmdWrite.enabled && w.cmdAssign.enabled);
        QVERIFY(f.sheet().cmdCheck.visible && f.sheet().cmdCheck.enabled);
        for (int i = 0; i < 6; ++i)
            QVERIFY(w.User_Dice[i].enabled);
        f.throwDice({6, 6, 6, 6, 6, 6});
        QCOMPARE(f.game.state.ThrowNumber, 3);
    }

    // Every kind of write is taken back to exactly the texts and figures it found,
    // including the Ones write that completes two sections and the column at once.
    void undoRestoresExactly_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("col");
        QTest::addColumn<QList<int>>("dice");
        QTest::newRow("Ones completing upper with bonus and middle") << int(Ones) << 1 << QList<int>{1, 1, 1, 2, 3, 4};
        QTest::newRow("Max completing a negative middle") << int(Max) << 5 << QList<int>{1, 1, 1, 1, 1, 2};
        QTest::newRow("crossed Zarn completing the lower sum") << int(ZarnRow) << 1 << QList<int>{1, 2, 3, 4, 5, 6};
        QTest::newRow("Zarn in an empty Up column") << int(ZarnRow) << 2 << QList<int>{6, 6, 6, 6, 6, 1};
        QTest::newRow("Sixes starting a Middle column") << int(Sixes) << 3 << QList<int>{6, 6, 1, 2, 3, 4};
    }

    void undoRestoresExactly()
    {
        QFETCH(int, row);
        QFETCH(int, col);
        QFETCH(QList<int>, dice);
        GameFixture f(2, 2);
        // Real writes first, so that every label has a history: the Free column
        // lacks only Ones and Zarn, the Hand column holds Min and Ones.
        const QList<QPair<int, int>> cells = {
            {Min, 5}, {Ones, 5}, {Max, 1}, {Min, 1}, {Twos, 1}, {Threes, 1}, {Fours, 1}, {Fives, 1}, {Sixes, 1},
            {Straight, 1}, {Full, 1}, {Poker, 1}};
        // Each pair of writes goes player 1 then player 2, so CurrentPlayer alternates 2, 1 and
        // both sheets fill the same cells. Player 1 gets strong dice: for a number row, five of
        // the face plus a 1 (Threes, row 2, face 3, gives {3,3,3,3,3,1}), otherwise {5,5,5,6,6,1}.
        // Player 2 always gets {2,2,3,3,3,6}.
        for (const auto &cell : cells) {
            const int face = cell.first + 1;
            const QList<int> good = isNumberRow(cell.first) ? QList<int>{face, face, face, face, face, 1}
                                                            : QList<int>{5, 5, 5, 6, 6, 1};
            f.writeTurn(cell.first, cell.second, good); // player 1
            QCOMPARE(f.game.state.CurrentPlayer, 2);
            f.writeTurn(cell.first, cell.second, {2, 2, 3, 3, 3, 6}); // player 2
            QCOMPARE(f.game.state.CurrentPlayer, 1);
        }
        const QStringList before = sheetSnapshot(f.game, 1);
        const QStringList other = sheetSnapshot(f.game, 2);
        f.writeTurn(row, col, dice);
        QCOMPARE(f.game.state.CurrentPlayer, 2);
        // This guards against a write that changed nothing, which would let the restore
        // comparisons below pass trivially.
        QVERIFY(sheetSnapshot(f.game, 1) != before);
        f.game.undo.cmdUndo_Click(1);
        QCOMPARE(sheetSnapshot(f.game, 1), before);
        // Player 2's sheet is compared too: undoing player 1's write must leave every other sheet
        // as it was.
        QCOMPARE(sheetSnapshot(f.game, 2), other);
    }

    // The write completed the last ordinary column, so the next turn would be a
    // forced one; taken back, that column is open again and the writer throws on.
    void undoReopensTheLastOrdinaryColumn_data()
    {
        QTest::addColumn<int>("columnsOption");
        QTest::newRow("4 columns") << 1;
        QTest::newRow("6 columns") << 2;
    }

    void undoReopensTheLastOrdinaryColumn()
    {
        QFETCH(int, columnsOption);
        GameFixture f(1, columnsOption);
        // With option 2 the ordinary columns are 0..3, with option 1 they are 0..2. Every cell of
        // them, sum rows included, gets "2".
        const int ordinary = columnsOption == 2 ? 4 : 3;
        for (int c = 0; c < ordinary; ++c)
            for (int r = 0; r < SheetRows; ++r)
                f.fill(r, c, QStringLiteral("2"));
        // Clearing Zarn and the two sums below it in Free leaves Zarn as the only open cell of the
        // ordinary columns, so writing it completes the last one.
        f.fill(ZarnRow, 1, QString());
        f.fill(LowerSum, 1, QString());
        f.fill(ColumnTotal, 1, QString());

        // 1..6 is no Zarn, so the cell is written crossed out, and the column total fills in.
        f.writeTurn(ZarnRow, 1, {1, 2, 3, 4, 5, 6});
        QVERIFY(f.grid().filled(ColumnTotal, 1));
        f.game.undo.cmdUndo_Click(1);

        QCOMPARE(f.cell(ZarnRow, 1), QString());
        QCOMPARE(f.cell(ColumnTotal, 1), QString());
        const DiceWindow &w = f.game.frmDices;
        QVERIFY(w.enabled && w.cmdThrow.enabled && w.cmdWrite.enabled && w.cmdAssign.enabled);
        QCOMPARE(w.lblTalk, QStringLiteral("Changed decision!"));
        // ThrowNumber 3 after this throw shows the turn resumed at its second throw rather than
        // starting a fresh one.
        f.throwDice({6, 6, 6, 6, 6, 1});
        QCOMPARE(f.game.state.ThrowNumber, 3);
    }

    // A Check armed or on show holds the turn as it is: Undo does nothing
    // until the preview is gone.
    void undoWaitsForACheck_data()
    {
        QTest::addColumn<bool>("shown");
        QTest::newRow("armed") << false;
        QTest::newRow("shown") << true;
    }

    // Check is pressed after Write. In the shown case, a click on Sixes in Free previews 18 (three
    // 6s) through shownCell. Either way, Undo must leave the sheet, the message and the Undo
    // button as they were, and the last decision must stay WritePressed.
    void undoWaitsForACheck()
    {
        QFETCH(bool, shown);
        GameFixture f(1, 1);
        f.throwDice({6, 6, 6, 1, 2, 3});
        f.game.decisions.cmdWrite_Click();
        QVERIFY(f.sheet().cmdUndo.visible);
        f.game.turn.cmdCheck_Click();
        QCOMPARE(f.game.state.CheckMode, 1);
        if (shown) {
            f.click(Sixes, 1);
            QCOMPARE(cellText(f.sheet().shownCell(Sixes, 1)), QStringLiteral("18"));
        }
        const QStringList before = sheetSnapshot(f.game, 1);
        const QString talk = f.game.frmDices.lblTalk;
        f.game.undo.cmdUndo_Click(1);
        QCOMPARE(sheetSnapshot(f.game, 1), before);
        QCOMPARE(f.game.frmDices.lblTalk, talk);
        QVERIFY(f.sheet().cmdUndo.visible);
        QCOMPARE(int(f.game.state.lastDecision.kind), int(LastDecision::Kind::WritePressed));
    }

    // Player 1's Undo outlives the write itself but is hidden by player 2's first throw. A click
    // after that leaves the turn with player 2 and Ones still at "1".
    void undoIsGoneOnceTheNextPlayerThrows()
    {
        GameFixture f(2, 1);
        f.writeTurn(Ones, 0, {1, 2, 3, 4, 5, 6});
        QVERIFY(f.sheet(1).cmdUndo.visible);
        f.throwDice({1, 2, 3, 4, 5, 6});
        QVERIFY(!f.sheet(1).cmdUndo.visible);
        f.game.undo.cmdUndo_Click(1); // a stray click changes nothing
        QCOMPARE(f.game.state.CurrentPlayer, 2);
        QCOMPARE(f.cell(Ones, 0, 1), QStringLiteral("1"));
    }

    // With four columns, column 3 is Announce. A write of Fives there after one throw, without
    // announcing, scores 10 from the two 5s and offers no Undo. A click on Undo then changes
    // neither the cell nor the turn.
    void aHandWriteIntoTheAnnounceColumnCannotBeUndone()
    {
        GameFixture f(2, 1);
        f.writeTurn(Fives, 3, {5, 5, 1, 2, 3, 4});
        QVERIFY(!f.sheet(1).cmdUndo.visible);
        f.game.undo.cmdUndo_Click(1);
        QCOMPARE(f.cell(Fives, 3, 1), QStringLiteral("10"));
        QCOMPARE(f.game.state.CurrentPlayer, 2);
    }

    // Only local actions are recorded: the throw with its faces, each undo, and the cell write
    // "wri0c0". The two Write presses add nothing. A replayed UndoDecision(0) adds no message, so
    // the count stays 4.
    void undoIsSentFromTheUndoingCopyOnly()
    {
        GameFixture f(2, 1);
        RecordingNetLink link(1, true);
        f.game.Network = &link;
        f.game.state.NetworkGame = true;
        f.throwDice({1, 2, 3, 4, 5, 6});
        f.game.decisions.cmdWrite_Click();
        f.game.undo.cmdUndo_Click(1);
        f.game.decisions.cmdWrite_Click();
        f.click(Ones, 0);
        f.game.undo.cmdUndo_Click(1);
        QCOMPARE(link.sent, (QStringList{"thr123456", "und1", "wri0c0", "und0"}));
        f.game.undo.UndoDecision(0); // a replayed undo sends nothing back
        QCOMPARE(link.sent.size(), 4);
    }
};

// QTEST_GUILESS_MAIN runs the tests under a QCoreApplication, without widgets.
QTEST_GUILESS_MAIN(UndoTest)
#include "tst_undo.moc"
