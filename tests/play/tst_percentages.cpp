// SPDX-License-Identifier: GPL-3.0-or-later
#include "GameFixture.h"
#include "play/Percentages.h"

#include <QLocale>
#include <QTest>

// The achieved and still-possible labels of the four sections.
class PercentagesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Each test starts in the C locale, so the decimal separator is a dot. cleanup restores the
    // system locale so the German setting of one test does not leak into the next.
    void init() { QLocale::setDefault(QLocale::c()); }
    void cleanup() { QLocale::setDefault(QLocale::system()); }

    // A label is the figure followed by the ratio times 100, with one decimal, in parentheses. For
    // example, 45 / 135 = 0.333 gives "33.3%", and -8 / 125 = -0.064 gives "-6.4%".
    void labelText_data()
    {
        QTest::addColumn<int>("figure");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<QString>("expected");
        QTest::newRow("a third") << 45 << 135 << "45 (33.3%)";
        QTest::newRow("full") << 68 << 68 << "68 (100.0%)";
        QTest::newRow("negative") << -8 << 125 << "-8 (-6.4%)";
        QTest::newRow("nothing") << 0 << 50 << "0 (0.0%)";
    }

    void labelText()
    {
        QFETCH(int, figure);
        QFETCH(int, maximum);
        QFETCH(QString, expected);
        // The ratio is computed here as a float; label only formats the value it is given.
        QCOMPARE(Percentages::label(figure, float(figure) / float(maximum)), expected);
    }

    void decimalSeparatorFollowsTheLocale()
    {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        QCOMPARE(Percentages::label(45, 45.0f / 135.0f), QStringLiteral("45 (33,3%)"));
        GameFixture f(1, 1);
        f.writeTurn(Straight, 1, {1, 2, 3, 4, 5, 5});
        // In the German locale a comma replaces the dot. 45 shown as 90% means a maximum of 50.
        // The 1123 possible is 5 below the 1128 of a perfect game, and 1123 / 1128 = 0.9956, shown
        // as "99,6%".
        QCOMPARE(f.game.percent.achievedLabel(1, 2), QStringLiteral("45 (90,0%)"));
        QCOMPARE(f.game.percent.possibleLabel(1, 2), QStringLiteral("1123 (99,6%)"));
    }

    // Whatever figures and separator come in, a label stays a label.
    void extremeInputsStayWellFormed()
    {
        // Out-of-range ratios are capped in magnitude at 1e11 percent. The lowest int is still
        // printed in full.
        QCOMPARE(Percentages::label(-2147483647 - 1, -1e30f, u","), QStringLiteral("-2147483648 (-100000000000,0%)"));
        QCOMPARE(Percentages::label(7, 3e38f, u"."), QStringLiteral("7 (100000000000.0%)"));
        const QString longSeparator(200, u'#');
        // A 200-character separator is not used: the label falls back to the dot.
        QCOMPARE(Percentages::label(45, 45.0f / 135.0f, longSeparator), QStringLiteral("45 (33.3%)"));
    }

    // A game with nothing lost can still reach 1128. Crossing Zarn loses 90 of it (1038, 92.0%),
    // and a small straight loses 5.
    void firstLowerWrites_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QList<int>>("dice");
        QTest::addColumn<QString>("achieved");
        QTest::addColumn<QString>("possible");
        QTest::newRow("a perfect Full") << int(Full) << QList<int>{6, 6, 6, 5, 5, 1} << "68 (100.0%)" << "1128 (100.0%)";
        QTest::newRow("a crossed Zarn") << int(ZarnRow) << QList<int>{1, 2, 3, 4, 5, 6} << "0 (0.0%)" << "1038 (92.0%)";
        QTest::newRow("a small straight") << int(Straight) << QList<int>{1, 2, 3, 4, 5, 5} << "45 (90.0%)" << "1123 (99.6%)";
    }

    void firstLowerWrites()
    {
        QFETCH(int, row);
        QFETCH(QList<int>, dice);
        QFETCH(QString, achieved);
        QFETCH(QString, possible);
        GameFixture f(1, 1);
        QCOMPARE(f.game.percent.achievedLabel(1, 2), QString()); // empty until the section is first updated
        f.writeTurn(row, 1, dice);
        QCOMPARE(f.game.percent.achievedLabel(1, 2), achieved);
        QCOMPARE(f.game.percent.possibleLabel(1, 2), possible);
        // After a single lower write, index 3 shows the same label as index 2. Index 0 stays empty
        // because no upper row has been written.
        QCOMPARE(f.game.percent.achievedLabel(1, 3), achieved);
        QCOMPARE(f.game.percent.achievedLabel(1, 0), QString());
    }

    // The possible total starts at 540. Twelve in Sixes is 18 short, giving 522 (96.7%). A 0 in
    // Fives takes 25 more, giving 497. A 0 in Fours takes 20 plus the bonus of 30 that can no
    // longer be reached, giving 447.
    void upperShortfallCountsALostBonus()
    {
        GameFixture f(1, 1);
        f.writeTurn(Sixes, 1, {6, 6, 1, 2, 3, 4}); // 12: 18 short
        QCOMPARE(f.game.percent.possibleLabel(1, 0), QStringLiteral("522 (96.7%)"));
        // A refused write leaves the label unchanged.
        f.writeTurn(Sixes, 2, {1, 1, 1, 2, 3, 4}); // Up column: Sixes needs Max first, refused
        QCOMPARE(f.game.percent.possibleLabel(1, 0), QStringLiteral("522 (96.7%)"));
        f.click(Fives, 1); // the same dice into Fives: 0, 25 short, the bonus still reachable (62)
        QCOMPARE(f.game.percent.possibleLabel(1, 0), QStringLiteral("497 (92.0%)"));
        f.writeTurn(Fours, 1, {1, 1, 1, 2, 3, 5}); // 0: the column can reach 42 only, so 20 + the bonus short
        QCOMPARE(f.game.percent.possibleLabel(1, 0), QStringLiteral("447 (82.8%)"));
    }

    void negativeDifferenceShowsNegativeFigures()
    {
        GameFixture f(1, 1);
        f.writeTurn(Min, 1, {5, 5, 5, 5, 6, 6});  // 26
        f.writeTurn(Max, 1, {1, 2, 2, 2, 2, 6});  // 14
        f.writeTurn(Ones, 1, {1, 2, 3, 4, 5, 6}); // 1: (14 - 26) * 1 = -12
        QCOMPARE(f.cell(Difference, 1), QStringLiteral("-12"));
        // -12 out of a maximum of 125 is -0.096, shown as "-9.6%".
        QCOMPARE(f.game.percent.achievedLabel(1, 1), QStringLiteral("-12 (-9.6%)"));
    }
};

QTEST_GUILESS_MAIN(PercentagesTest)
#include "tst_percentages.moc"
