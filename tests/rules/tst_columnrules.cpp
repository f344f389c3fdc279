// SPDX-License-Identifier: GPL-3.0-or-later
#include "GameFixture.h"
#include "play/Decisions.h"
#include "play/TurnFlow.h"
#include "rules/ColumnRules.h"

#include <QTest>

// Which cells each column kind accepts, given what the column already holds.
class ColumnRulesTest : public QObject {
    Q_OBJECT

private:
    // Builds a grid of noc columns in which only the listed rows of column col hold a number (5);
    // every other cell is empty.
    static Grid gridWith(int noc, int col, const QList<int> &filledRows)
    {
        Grid grid;
        grid.Cols = noc;
        for (int row : filledRows)
            grid.at(row, col) = Cell::number(5);
        return grid;
    }

    // The rows of the column that the rule accepts now.
    static QList<int> accepted(const Grid &grid, int noc, int col, Announcement announcement = {}, int throwNumber = 2)
    {
        // A row counts only when both IsCellWritable and columnRule agree, so filled cells and sum
        // rows drop out before the column's own rule applies. The default throwNumber 2 is what
        // the game's ThrowNumber reads after one throw.
        QList<int> rows;
        for (int row = 0; row < SheetRows; ++row)
            if (IsCellWritable(grid, row, col)
                && columnRule(grid, noc, row, col, announcement, throwNumber) == ClickOutcome::Write)
                rows << row;
        return rows;
    }

private Q_SLOTS:
    void acceptedRows_data()
    {
        QTest::addColumn<int>("noc");
        QTest::addColumn<int>("col");
        QTest::addColumn<QList<int>>("filled");
        QTest::addColumn<QList<int>>("expected");

        // Rows 6, 9, 14 and 15 are never writable (see the test below). That is why the "free"
        // case lists every row except those four and the filled 3 and 11.
        const QList<int> upperDone{0, 1, 2, 3, 4, 5, 6};
        QTest::newRow("down: empty column takes only Ones") << 4 << 0 << QList<int>{} << QList<int>{0};
        QTest::newRow("down: Max after the upper sum") << 4 << 0 << upperDone << QList<int>{7};
        QTest::newRow("down: Straight after the difference")
            << 6 << 0 << QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9} << QList<int>{10};
        QTest::newRow("free: any empty player row") << 4 << 1 << QList<int>{3, 11}
                                                   << QList<int>{0, 1, 2, 4, 5, 7, 8, 10, 12, 13};
        QTest::newRow("up: empty column takes only Zarn") << 4 << 2 << QList<int>{} << QList<int>{13};
        // Up fills from Zarn (13) upward. With 10..13 filled, its next row is Min (8), stepping
        // over row 9.
        QTest::newRow("up: Min once Straight is filled, over the empty difference")
            << 4 << 2 << QList<int>{10, 11, 12, 13} << QList<int>{8};
        QTest::newRow("up: Sixes once Max is filled") << 4 << 2 << QList<int>{7, 8, 10, 11, 12, 13} << QList<int>{5};
        // Middle (column 3 of 6) starts at Sixes (5) or Max (7), then extends one row outward on
        // each side, stepping over rows 6 and 9.
        QTest::newRow("middle: starts at Sixes or Max") << 6 << 3 << QList<int>{} << QList<int>{5, 7};
        QTest::newRow("middle: grows both ways") << 6 << 3 << QList<int>{5, 7} << QList<int>{4, 8};
        QTest::newRow("middle: Straight follows Min over the difference")
            << 6 << 3 << QList<int>{5, 7, 8} << QList<int>{4, 10};
        // Column 3 of four and column 5 of six take a write in any empty player row at throw 2.
        QTest::newRow("announce: a hand write anywhere after one throw")
            << 4 << 3 << QList<int>{0} << QList<int>{1, 2, 3, 4, 5, 7, 8, 10, 11, 12, 13};
        QTest::newRow("hand: anywhere after one throw") << 6 << 5 << QList<int>{13} << QList<int>{0, 1, 2, 3, 4, 5, 7, 8, 10, 11, 12};
    }

    void acceptedRows()
    {
        QFETCH(int, noc);
        QFETCH(int, col);
        QFETCH(QList<int>, filled);
        QFETCH(QList<int>, expected);
        QCOMPARE(accepted(gridWith(noc, col, filled), noc, col), expected);
    }

    // At ThrowNumber 3 or 4, the announce columns (3 of 4, 4 of 6) and the hand column (5 of 6)
    // accept no row, even when empty.
    void laterThrowsCloseTheHandColumns()
    {
        QVERIFY(accepted(gridWith(4, 3, {}), 4, 3, {}, 3).isEmpty());
        QVERIFY(accepted(gridWith(6, 4, {}), 6, 4, {}, 4).isEmpty());
        QVERIFY(accepted(gridWith(6, 5, {}), 6, 5, {}, 3).isEmpty());
    }

    // Both an armed announcement and one made on row 4 close columns 0..3, and the hand column
    // closes while armed. Clicking Min in the announce column while armed yields Announce, not
    // Write.
    void anAnnouncementClosesEveryOtherColumn()
    {
        for (Announcement announced : {Announcement::armed(), Announcement::of(4)}) {
            for (int col : {0, 1, 2, 3})
                QVERIFY2(accepted(gridWith(6, col, {}), 6, col, announced).isEmpty(), qPrintable(QString::number(col)));
        }
        QVERIFY(accepted(gridWith(6, 5, {}), 6, 5, Announcement::armed()).isEmpty());
        // while armed, a click in the announce column announces instead of writing
        QCOMPARE(columnRule(gridWith(6, 4, {}), 6, 8, 4, Announcement::armed(), 2), ClickOutcome::Announce);
    }

    // In Free, the filled rows 0 and 13 and the sum rows 6, 9, 14 and 15 all refuse writing.
    void filledCellsAndSumRowsAreNeverWritable()
    {
        const Grid grid = gridWith(6, 1, {0, 13});
        for (int row : {0, 13, 6, 9, 14, 15})
            QVERIFY(!IsCellWritable(grid, row, 1));
    }

    // The same rules through the game: a refused click beeps and changes nothing.
    void refusedClickBeepsAndChangesNothing()
    {
        // After three throws of six 1s, the sheet opens by itself. Each refused click adds one
        // beep and leaves the cell, the player and the open sheet as they were. Ones in Down then
        // writes 5, because only five dice count for a number row.
        GameFixture f(1, 1);
        f.throwDice({1, 1, 1, 1, 1, 1});
        f.throwDice({1, 1, 1, 1, 1, 1});
        f.throwDice({1, 1, 1, 1, 1, 1});
        QVERIFY(f.grid().Enabled);
        f.click(1, 0); // Down: Twos before Ones
        QCOMPARE(f.ui.beeps, 1);
        QCOMPARE(f.cell(1, 0), QString());
        QCOMPARE(f.game.state.CurrentPlayer, 1);
        QVERIFY(f.grid().Enabled);
        f.click(3, 3); // announce column after the third throw
        QCOMPARE(f.ui.beeps, 2);
        f.click(6, 1); // a sum row
        QCOMPARE(f.ui.beeps, 3);
        f.click(0, 0);
        QCOMPARE(f.cell(0, 0), QStringLiteral("5"));
        QCOMPARE(f.ui.beeps, 3);
    }

    // The cursor is put on Twos in Free. 'A' is ignored, and key 13 writes 4 from the two 2s.
    void enterActsOnTheCurrentCell()
    {
        GameFixture f(1, 1);
        f.throwDice({2, 2, 3, 4, 5, 6});
        f.game.decisions.cmdWrite_Click();
        f.grid().Row = 1;
        f.grid().Col = 1;
        f.game.turn.sheetKeyPress(1, 'A'); // other keys do nothing
        QCOMPARE(f.cell(1, 1), QString());
        f.game.turn.sheetKeyPress(1, 13);
        QCOMPARE(f.cell(1, 1), QStringLiteral("4"));
    }
};

QTEST_GUILESS_MAIN(ColumnRulesTest)
#include "tst_columnrules.moc"
