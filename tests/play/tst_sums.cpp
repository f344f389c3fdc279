// SPDX-License-Identifier: GPL-3.0-or-later
#include "GameFixture.h"

#include <QTest>

// Section sums, the bonus, the difference and the running total, written
// through real turns of a one-player game.
class SumsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Three of each face in the rows Ones to Sixes gives 3 × 21 = 63; with the bonus of 30 the
    // section sum shows 93, and it stays empty until all six rows are written.
    void upperSectionWithBonus()
    {
        GameFixture f(1, 1);
        const QList<QList<int>> throws = {
            {1, 1, 1, 2, 3, 4}, {2, 2, 2, 1, 3, 4}, {3, 3, 3, 1, 2, 4},
            {4, 4, 4, 1, 2, 3}, {5, 5, 5, 1, 2, 3}, {6, 6, 6, 1, 2, 3}};
        for (int row = 0; row < 6; ++row) {
            QCOMPARE(f.cell(UpperSum, 1), QString());
            f.writeTurn(row, 1, throws[row]);
        }
        QCOMPARE(f.cell(UpperSum, 1), QStringLiteral("93"));
        QCOMPARE(f.sheet().resultText(), QStringLiteral("93")); // 63 written + 30 bonus
    }

    // 59 earns no bonus: the section sum and the sheet's total are both the plain 59.
    void upperSectionJustBelowTheBonus()
    {
        GameFixture f(1, 1);
        // 5 + 6 + 9 + 12 + 15 + 12 = 59
        const QList<QPair<int, QList<int>>> writes = {
            {0, {1, 1, 1, 1, 1, 2}}, {1, {2, 2, 2, 1, 1, 3}}, {2, {3, 3, 3, 1, 1, 2}},
            {3, {4, 4, 4, 1, 1, 2}}, {4, {5, 5, 5, 1, 1, 2}}, {5, {6, 6, 1, 1, 2, 3}}};
        for (const auto &w : writes)
            f.writeTurn(w.first, 1, w.second);
        QCOMPARE(f.cell(UpperSum, 1), QStringLiteral("59"));
        QCOMPARE(f.sheet().resultText(), QStringLiteral("59"));
    }

    // The difference is (Max − Min) × Ones: (10 − 25) × 2 = −30, and it is shown only once all
    // three of those cells are written.
    void negativeDifferenceLowersTheTotals()
    {
        GameFixture f(1, 1);
        f.writeTurn(Max, 1, {1, 2, 2, 2, 2, 2});  // 10 (six dice, the 1 left out)
        f.writeTurn(Min, 1, {5, 5, 5, 5, 5, 6});  // 25
        QCOMPARE(f.cell(Difference, 1), QString()); // Ones still missing
        QCOMPARE(f.sheet().resultText(), QString()); // Max and Min are never added themselves
        f.writeTurn(Ones, 1, {1, 1, 2, 3, 4, 5}); // 2
        QCOMPARE(f.cell(Difference, 1), QStringLiteral("-30"));
        QCOMPARE(f.sheet().resultText(), QStringLiteral("-28")); // 2 for Ones, -30 for the difference
    }

    // With Ones at 0 the difference is (30 − 9) × 0 = 0, shown as 0 rather than left empty.
    void onesOfZeroZeroesTheDifference()
    {
        GameFixture f(1, 1);
        f.writeTurn(Ones, 1, {2, 3, 4, 5, 6, 6});
        QCOMPARE(f.cell(Ones, 1), QStringLiteral("0"));
        f.writeTurn(Max, 1, {6, 6, 6, 6, 6, 5});
        f.writeTurn(Min, 1, {1, 2, 2, 2, 2, 6});
        QCOMPARE(f.cell(Difference, 1), QStringLiteral("0"));
    }

    // The dice 1, 1, 2, 2, 3, 4 make none of the four combinations, so each row is crossed as ///
    // and counts as zero in the lower sum.
    void crossedCombinationsStillSum()
    {
        GameFixture f(1, 1);
        for (int row : {Straight, Full, Poker, ZarnRow})
            f.writeTurn(row, 1, {1, 1, 2, 2, 3, 4});
        for (int row : {Straight, Full, Poker, ZarnRow})
            QCOMPARE(f.cell(row, 1), QStringLiteral("///"));
        QCOMPARE(f.cell(LowerSum, 1), QStringLiteral("0"));
    }

    // In an Up column Ones comes last: one write completes the upper section with
    // its bonus, the difference and the column total together.
    void lastWriteOfAnUpColumnCompletesEverything()
    {
        GameFixture f(1, 1);
        // Column 2 is the Up column; its rows are written from the bottom up, lower section first.
        const int up = 2;
        f.writeTurn(ZarnRow, up, {6, 6, 6, 6, 6, 1}); // 90
        f.writeTurn(Poker, up, {5, 5, 5, 5, 1, 2});   // 70
        f.writeTurn(Full, up, {4, 4, 4, 2, 2, 1});    // 56
        f.writeTurn(Straight, up, {1, 2, 3, 4, 5, 6}); // 50
        // 90 + 70 + 56 + 50 = 266 once the four combinations are in.
        QCOMPARE(f.cell(LowerSum, up), QStringLiteral("266"));
        f.writeTurn(Min, up, {1, 1, 1, 2, 2, 6});     // 7
        f.writeTurn(Max, up, {6, 6, 6, 6, 5, 1});     // 29
        f.writeTurn(Sixes, up, {6, 6, 6, 6, 1, 2});   // 24
        f.writeTurn(Fives, up, {5, 5, 5, 5, 1, 2});   // 20
        f.writeTurn(Fours, up, {4, 4, 4, 1, 2, 3});   // 12
        f.writeTurn(Threes, up, {3, 3, 3, 1, 2, 4});  // 9
        f.writeTurn(Twos, up, {2, 2, 2, 1, 3, 4});    // 6
        // before already holds the lower section and the upper cells written so far; the last
        // write adds Ones, the bonus and the difference at once.
        const int before = f.sheet().result.value_or(0);
        f.writeTurn(Ones, up, {1, 1, 1, 2, 3, 4});    // 3: upper 74 + 30, difference 22 * 3
        QCOMPARE(f.cell(UpperSum, up), QStringLiteral("104"));
        QCOMPARE(f.cell(Difference, up), QStringLiteral("66"));
        // 104 upper + 66 difference + 266 lower = 436; Max and Min are not added themselves.
        QCOMPARE(f.cell(ColumnTotal, up), QStringLiteral("436"));
        QCOMPARE(f.sheet().result.value_or(0), before + 3 + 30 + 66);
    }
};

QTEST_GUILESS_MAIN(SumsTest)
#include "tst_sums.moc"
