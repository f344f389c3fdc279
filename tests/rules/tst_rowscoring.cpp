// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/RowScoring.h"
#include "rules/SheetLayout.h"
#include "rules/SheetRows.h"

#include <QTest>

#include <algorithm>
#include <climits>

// The value of a throw in every player row; 0 in a combination row is written "///".
class RowScoringTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Max of 1..6 drops the 1 (2+3+4+5+6=20) and Min drops the 6 (1+2+3+4+5=15). Six 4s score
    // Fours as five dice: 5×4=20.
    void scores_data()
    {
        QTest::addColumn<QList<int>>("dice");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("expected");

        // Five 6s give Sixes, Max and Min 30 each, since all five dice count: 5×6.
        const QList<int> fiveSixes{6, 6, 6, 6, 6};
        QTest::newRow("five 6s Zarn") << fiveSixes << int(ZarnRow) << 90;
        QTest::newRow("five 6s Poker") << fiveSixes << int(Poker) << 74;
        QTest::newRow("five 6s Full") << fiveSixes << int(Full) << 0;
        QTest::newRow("five 6s Sixes") << fiveSixes << int(Sixes) << 30;
        QTest::newRow("five 6s Max") << fiveSixes << int(Max) << 30;
        QTest::newRow("five 6s Min") << fiveSixes << int(Min) << 30;

        const QList<int> allFaces{1, 2, 3, 4, 5, 6};
        QTest::newRow("1..6 Straight") << allFaces << int(Straight) << 50;
        QTest::newRow("1..6 Max leaves out the 1") << allFaces << int(Max) << 20;
        QTest::newRow("1..6 Min leaves out the 6") << allFaces << int(Min) << 15;

        QTest::newRow("6,6,2,2,2 Full") << QList<int>{6, 6, 2, 2, 2} << int(Full) << 58;

        const QList<int> sixFours{4, 4, 4, 4, 4, 4};
        QTest::newRow("six 4s Fours count five") << sixFours << int(Fours) << 20;
        QTest::newRow("six 4s Poker") << sixFours << int(Poker) << 66;
        QTest::newRow("six 4s Zarn") << sixFours << int(ZarnRow) << 80;
        QTest::newRow("six 4s Full") << sixFours << int(Full) << 0;
        QTest::newRow("six 4s Max") << sixFours << int(Max) << 20;
        QTest::newRow("six 4s Min") << sixFours << int(Min) << 20;

        // A straight scores 45 for 1..5 and 50 for 2..6. With six dice one extra die is left out,
        // so 5,1,2,3,4,5 gives 45. Five different faces that include both 1 and 6 are no straight.
        QTest::newRow("small straight 1..5") << QList<int>{1, 2, 3, 4, 5} << int(Straight) << 45;
        QTest::newRow("big straight 2..6") << QList<int>{2, 3, 4, 5, 6} << int(Straight) << 50;
        QTest::newRow("six dice 1,2,3,4,6,6 no straight") << QList<int>{1, 2, 3, 4, 6, 6} << int(Straight) << 0;
        QTest::newRow("six dice 1..5 plus a 5: small straight") << QList<int>{5, 1, 2, 3, 4, 5} << int(Straight) << 45;
        QTest::newRow("five faces with 1 and 6 is no straight") << QList<int>{1, 2, 3, 5, 6, 6} << int(Straight) << 0;

        // In a Full with two triples, the second triple counts as the pair. Three pairs, five of a
        // kind, and four of a kind without a pair all score 0.
        QTest::newRow("two triples: second is the pair") << QList<int>{5, 5, 5, 3, 3, 3} << int(Full) << 61;
        QTest::newRow("three pairs are no full") << QList<int>{6, 6, 5, 5, 1, 1} << int(Full) << 0;
        QTest::newRow("four of a kind and no pair") << QList<int>{3, 3, 3, 3, 6} << int(Full) << 0;
        QTest::newRow("four of a kind and a pair") << QList<int>{3, 3, 3, 3, 6, 6} << int(Full) << 61;
        QTest::newRow("triple with two pairs takes the higher pair") << QList<int>{2, 2, 2, 5, 5, 4} << int(Full) << 56;
        QTest::newRow("five of a kind is no full") << QList<int>{2, 2, 2, 2, 2, 1} << int(Full) << 0;
        QTest::newRow("five of a kind scores poker") << QList<int>{2, 2, 2, 2, 2, 1} << int(Poker) << 58;
        QTest::newRow("four of a kind is no zarn") << QList<int>{2, 2, 2, 2, 1, 1} << int(ZarnRow) << 0;

        QTest::newRow("no die of the face scores 0") << QList<int>{2, 3, 4, 5, 6} << int(Ones) << 0;
        QTest::newRow("three 3s") << QList<int>{3, 3, 3, 1, 2} << int(Threes) << 9;
        QTest::newRow("five dice Max is the sum") << QList<int>{1, 2, 2, 5, 6} << int(Max) << 16;
        QTest::newRow("five dice Min is the sum") << QList<int>{1, 2, 2, 5, 6} << int(Min) << 16;
        // With six dice, Max sums the five highest (6+5+4+3+1=19) and Min the five lowest
        // (1+1+3+4+6=15).
        QTest::newRow("six dice Max drops one low die of a pair") << QList<int>{6, 5, 4, 3, 1, 1} << int(Max) << 19;
        QTest::newRow("six dice Min drops one high die of a pair") << QList<int>{6, 6, 4, 3, 1, 1} << int(Min) << 15;
    }

    void scores()
    {
        QFETCH(QList<int>, dice);
        QFETCH(int, row);
        QFETCH(int, expected);
        // scoreRow receives only the face counts, so the order of the dice cannot change a score.
        const FaceCounts counts = countFaces(dice.constData(), int(dice.size()));
        QCOMPARE(scoreRow(counts, row), expected);
    }

    // Over every throw of five and of six dice, a written row's values stay in
    // the row's range, and its best is the highest value reached (for Min, the lowest).
    void rowTableAgreesWithScoring_data()
    {
        QTest::addColumn<int>("diceCount");
        QTest::addColumn<int>("row");
        // Only rows marked written in sheetRow get a case, once for five dice and once for six.
        for (int diceCount : {5, 6})
            for (int row = 0; row < SheetRows; ++row)
                if (sheetRow(row).written)
                    QTest::newRow(qPrintable(QStringLiteral("%1 dice, row %2").arg(diceCount).arg(row)))
                        << diceCount << row;
    }

    void rowTableAgreesWithScoring()
    {
        QFETCH(int, diceCount);
        QFETCH(int, row);
        // The array starts zeroed, and each throw sets only its first diceCount entries.
        int dice[MaxDice] = {};
        // Starting at INT_MAX and INT_MIN lets the first score set both extremes.
        int lowest = INT_MAX, highest = INT_MIN;
        // throws becomes 6^diceCount: 7776 for five dice, 46656 for six.
        int throws = 1;
        for (int i = 0; i < diceCount; ++i)
            throws *= 6;
        for (int n = 0; n < throws; ++n) {
            // n is read in base 6, one digit per die. With five dice, n=7 gives 2,2,1,1,1: 7%6=1
            // makes 2, then 1%6=1 makes 2, and the zero digits make 1s.
            for (int i = 0, rest = n; i < diceCount; ++i, rest /= 6)
                dice[i] = 1 + rest % 6;
            const int value = scoreRow(countFaces(dice, diceCount), row);
            lowest = std::min(lowest, value);
            highest = std::max(highest, value);
        }
        const RowInfo &info = sheetRow(row);
        // Both extremes must fall inside the row's declared range.
        QVERIFY(info.range.contains(lowest));
        QVERIFY(info.range.contains(highest));
        // Min's best is its lowest score; every other written row's best is its highest.
        QCOMPARE(info.best, row == Min ? lowest : highest);
    }
};

// QTEST_APPLESS_MAIN creates no application object; scoring needs none.
QTEST_APPLESS_MAIN(RowScoringTest)
#include "tst_rowscoring.moc"
