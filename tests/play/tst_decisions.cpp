// SPDX-License-Identifier: GPL-3.0-or-later
#include "GameFixture.h"
#include "play/Decisions.h"
#include "rules/ColumnRules.h"

#include <QTest>

namespace {

// Completes column `col` of the current player's sheet so that it counts as finished.
void completeColumn(GameFixture &f, int col)
{
    for (int r = 0; r < SheetRows; ++r)
        f.fill(r, col, QStringLiteral("1"));
}

} // namespace

// Announcing, writing now, writing by hand, and the forced decisions.
class DecisionsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The Assign button only arms the announcement and hands the sheet to the player. The dice
    // window stays disabled until a cell in the announce column is clicked, and that click picks
    // the announced row.
    void announceArmsThenChoosesTheRow()
    {
        // One player and columns option 1. In this layout column 3 takes the announcement, and a
        // click in any other column is refused with a beep.
        GameFixture f(1, 1);
        const DiceWindow &w = f.game.frmDices;
        f.throwDice({1, 2, 3, 4, 5, 6});
        f.game.decisions.cmdAssign_Click();
        QVERIFY(f.game.state.announcement.isArmed());
        QVERIFY(!w.enabled && !w.cmdWrite.enabled);
        QCOMPARE(w.lblTalk, QStringLiteral("Assign What?"));
        QVERIFY(f.grid().Enabled);

        f.click(Twos, 1); // outside the announce column: refused, still armed
        QCOMPARE(f.ui.beeps, 1);
        QVERIFY(f.game.state.announcement.isArmed());

        // Once the row is chosen, the cell shows "A!" and the grid locks again. Throwing and
        // writing reopen, but Assign stays off, and lastDecision keeps the kind and the cell of
        // this choice.
        f.click(Full, 3);
        QVERIFY(f.game.state.announcement == Announcement::of(Full));
        QCOMPARE(f.cell(Full, 3), QStringLiteral("A!"));
        QVERIFY(!f.grid().Enabled);
        QVERIFY(w.enabled && w.cmdThrow.enabled && w.cmdWrite.enabled && !w.cmdAssign.enabled);
        QCOMPARE(w.lblTalk, QStringLiteral("Choose dices to keep!"));
        QVERIFY(f.sheet().cmdUndo.visible);
        QVERIFY(!f.sheet().cmdCheck.visible);
        QCOMPARE(int(f.game.state.lastDecision.kind), int(LastDecision::Kind::Announced));
        QCOMPARE(f.game.state.lastDecision.row, int(Full));
        QCOMPARE(f.game.state.lastDecision.col, 3);

        // The first throw after the announcement removes Undo, so only the announcement itself can
        // be taken back.
        f.throwDice({6, 6, 6, 5, 5, 1});
        QVERIFY(!f.sheet().cmdUndo.visible);
        QVERIFY(!w.cmdAssign.enabled);
        // The third throw ends the turn. The announcement clears, and the write is checked on
        // player 1's sheet.
        f.throwDice({1, 1, 1, 1, 1, 1});
        // after the third throw the dice go into the announced cell by themselves
        QCOMPARE(f.cell(Full, 3, 1), QStringLiteral("///"));
        QVERIFY(f.game.state.announcement.isNone());
        QVERIFY(!f.sheet(1).cmdUndo.visible);
    }

    // Columns option 0 plays five dice. Announcing Sixes keeps every die already showing a six,
    // here positions 0, 1 and 4, and leaves 2 and 3 free.
    void announcedNumberKeepsItsFaces()
    {
        GameFixture f(1, 0);
        f.throwDice({6, 6, 2, 3, 6});
        f.game.decisions.cmdAssign_Click();
        f.click(Sixes, 3);
        for (int i : {0, 1, 4})
            QVERIFY(f.game.state.KeptDice[i]);
        QVERIFY(!f.game.state.KeptDice[2]);
        // The throw fills only the two free dice, in order, so position 2 gets the 6 and position
        // 3 gets the 1.
        f.throwDice({6, 1});
        QVERIFY(f.game.state.KeptDice[2]); // the new 6 is kept at once
        QVERIFY(!f.game.state.KeptDice[3]);
        // After an announcement, Write skips the "where" question. Four sixes give 4 × 6 = 24 in
        // the announced cell.
        f.game.decisions.cmdWrite_Click(); // writes into the announced cell at once
        QCOMPARE(f.cell(Sixes, 3, 1), QStringLiteral("24"));
    }

    // Pressing Write asks for a cell: the dice window disables and the grid takes the click. With
    // 2, 2 showing, Twos scores 4 even in the announce column.
    void writeNowThenAnyLegalCell()
    {
        GameFixture f(1, 1);
        f.throwDice({2, 2, 3, 4, 5, 6});
        f.game.decisions.cmdWrite_Click();
        const DiceWindow &w = f.game.frmDices;
        QCOMPARE(w.lblTalk, QStringLiteral("Where to write?"));
        QVERIFY(!w.enabled && !w.cmdThrow.enabled && !w.cmdWrite.enabled);
        QVERIFY(f.grid().Enabled);
        QVERIFY(f.sheet().cmdUndo.visible);
        QCOMPARE(int(f.game.state.lastDecision.kind), int(LastDecision::Kind::WritePressed));
        f.click(Twos, 3); // a write by hand into the announce column
        QCOMPARE(f.cell(Twos, 3), QStringLiteral("4"));
    }

    // With the announce column full, Assign is refused and disabled, and nothing is armed.
    // Throwing still runs on normally, up to throw number 3.
    void youCantAssignWhenTheAnnounceColumnIsComplete()
    {
        GameFixture f(1, 1);
        completeColumn(f, 3);
        f.throwDice({1, 2, 3, 4, 5, 6});
        f.game.decisions.cmdAssign_Click();
        QCOMPARE(f.game.frmDices.lblTalk, QStringLiteral("You can't assign"));
        QVERIFY(!f.game.frmDices.cmdAssign.enabled);
        QVERIFY(f.game.state.announcement.isNone());
        f.throwDice({1, 2, 3, 4, 5, 6});
        QCOMPARE(f.game.state.ThrowNumber, 3);
    }

    // After the first throw, the rows check message and buttons against which columns are full. In
    // the four-column layout column 3 takes announcements. In the six-column layout column 4 takes
    // announcements and column 5 takes hand writes.
    void forcedDecisions_data()
    {
        QTest::addColumn<int>("columnsOption");
        QTest::addColumn<QList<int>>("completeColumns");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("throwEnabled");
        QTest::addColumn<bool>("assignEnabled");

        QTest::newRow("4 columns, only announce left") << 1 << QList<int>{0, 1, 2} << "You must assign" << false << true;
        QTest::newRow("4 columns, two left: no force") << 1 << QList<int>{0, 1} << "Choose dices to keep" << true << true;
        QTest::newRow("6 columns, announce and hand left") << 2 << QList<int>{0, 1, 2, 3} << "Assign or hand ?" << false << true;
        QTest::newRow("6 columns, only hand left") << 2 << QList<int>{0, 1, 2, 3, 4} << "You must hand" << false << false;
        QTest::newRow("6 columns, only announce left") << 2 << QList<int>{0, 1, 2, 3, 5} << "You must assign" << false << true;
        QTest::newRow("6 columns, middle open: no force") << 2 << QList<int>{0, 1, 2, 4} << "Choose dices to keep" << true << true;
    }

    // When only announce and hand columns are left, the turn is forced, so Throw disables. Write
    // stays enabled in every row.
    void forcedDecisions()
    {
        QFETCH(int, columnsOption);
        QFETCH(QList<int>, completeColumns);
        QFETCH(QString, message);
        QFETCH(bool, throwEnabled);
        QFETCH(bool, assignEnabled);
        GameFixture f(1, columnsOption);
        for (int col : completeColumns)
            completeColumn(f, col);
        f.throwDice({1, 2, 3, 4, 5, 6});
        const DiceWindow &w = f.game.frmDices;
        QCOMPARE(w.lblTalk, message);
        QCOMPARE(w.cmdThrow.enabled, throwEnabled);
        QCOMPARE(w.cmdAssign.enabled, assignEnabled);
        QVERIFY(w.cmdWrite.enabled);
    }

    // The forced assign first turns Throw off. Choosing the announced cell then reopens it, and
    // the turn goes on to its third throw.
    void announcingAfterAForcedDecisionReopensThrowing()
    {
        GameFixture f(1, 1);
        for (int col : {0, 1, 2})
            completeColumn(f, col);
        f.throwDice({1, 2, 3, 4, 5, 6});
        QVERIFY(!f.game.frmDices.cmdThrow.enabled);
        f.game.decisions.cmdAssign_Click();
        f.click(Straight, 3);
        QVERIFY(f.game.frmDices.cmdThrow.enabled && f.game.frmDices.cmdWrite.enabled);
        f.throwDice({1, 1, 1, 1, 1, 1});
        QCOMPARE(f.game.state.ThrowNumber, 3);
    }

    // The hand column, 5, accepts only the dice of the first throw. After a second throw the click
    // beeps and leaves the cell empty, while column 1 still takes the write.
    void handColumnTakesOnlyTheFirstThrow()
    {
        GameFixture f(1, 2);
        f.throwDice({5, 5, 5, 5, 5, 1});
        f.throwDice({5, 5, 5, 5, 5, 1});
        f.game.decisions.cmdWrite_Click();
        f.click(ZarnRow, 5);
        QCOMPARE(f.ui.beeps, 1);
        QCOMPARE(f.cell(ZarnRow, 5), QString());
        f.click(ZarnRow, 1);
        QCOMPARE(f.cell(ZarnRow, 1), QStringLiteral("85"));
    }

    // A two-player network game records each outgoing message. Throw, announcement and write each
    // send one message, in that order. Fives with two fives scores 10.
    void announcementIsSentWithItsCell()
    {
        GameFixture f(2, 2);
        RecordingNetLink link(1, true);
        f.game.Network = &link;
        f.game.state.NetworkGame = true;
        f.throwDice({5, 5, 1, 2, 3, 4});
        f.game.decisions.cmdAssign_Click();
        f.click(Fives, 4);
        f.game.decisions.cmdWrite_Click();
        QCOMPARE(link.sent, (QStringList{"thr551234", "ass4c4", "wri4c4"}));
        QCOMPARE(f.cell(Fives, 4, 1), QStringLiteral("10"));
    }
};

// Runs the tests with a core application only, so no windowing system is needed.
QTEST_GUILESS_MAIN(DecisionsTest)
#include "tst_decisions.moc"
