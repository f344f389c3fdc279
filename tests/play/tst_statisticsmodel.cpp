// SPDX-License-Identifier: GPL-3.0-or-later
#include "play/StatisticsModel.h"

#include <QTest>
#include <QTimeZone>

namespace {

// Builds one finished game at noon UTC on the given day of one fixed month, so only the day orders
// games; an empty lost means the game was never reviewed.
PlayedGame game(int day, const QString &player, Variant variant, int total, bool computer = false,
                std::optional<double> lost = {})
{
    PlayedGame g;
    g.finished = QDateTime(QDate(2026, 12, day), QTime(12, 0), QTimeZone::utc());
    g.player = player;
    g.variant = variant;
    g.total = total;
    g.computer = computer;
    g.pointsLost = lost;
    return g;
}

} // namespace

class TestStatisticsModel : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Lines per name and variant, people before the computer's seats (a
    // person named like the computer stays a person), figures over each
    // line's own games, and the totals in the order played whatever the
    // order kept.
    void aggregatesPerPlayerAndVariant()
    {
        // Ana's three SixSix games are listed out of day order (3, 1, 2), so her line's totals
        // must come back sorted by time; Zarn appears once as the computer and once as a person.
        const QList<PlayedGame> games = {
            game(3, QStringLiteral("Ana"), Variant::SixSix, 1300, false, 40.0),
            game(1, QStringLiteral("Ana"), Variant::SixSix, 1100),
            game(2, QStringLiteral("Ana"), Variant::SixSix, 1240, false, 20.0),
            game(2, QStringLiteral("Ana"), Variant::FourFive, 600),
            game(2, QStringLiteral("Zarn"), Variant::SixSix, 2100, true, 0.0),
            game(4, QStringLiteral("Zarn"), Variant::SixSix, 1900, false),
            game(1, QStringLiteral("bora"), Variant::SixSix, 700),
        };
        const StatisticsModel model(games);
        const QList<StatisticsModel::Line> &lines = model.lines();
        // Five lines: Ana splits by variant, Zarn splits into a person line and a computer line,
        // and bora gets one.
        QCOMPARE(lines.size(), 5);
        // Computer lines follow every person's line, so the only one, Zarn's, starts at index 4.
        QCOMPARE(model.firstComputerLine(), 4);

        struct Expected {
            QString player;
            Variant variant;
            bool computer;
            int games;
            double mean;
            int best;
            int reviewed;
            double lost;
            QList<int> totals;
        };
        // bora before Zarn shows that names are not ordered by raw character code, where a capital
        // Z would come before a lowercase b.
        const QList<Expected> expected = {
            {QStringLiteral("Ana"), Variant::FourFive, false, 1, 600, 600, 0, 0, {600}},
            {QStringLiteral("Ana"), Variant::SixSix, false, 3, 1213.33, 1300, 2, 30, {1100, 1240, 1300}},
            {QStringLiteral("bora"), Variant::SixSix, false, 1, 700, 700, 0, 0, {700}},
            {QStringLiteral("Zarn"), Variant::SixSix, false, 1, 1900, 1900, 0, 0, {1900}},
            {QStringLiteral("Zarn"), Variant::SixSix, true, 1, 2100, 2100, 1, 0, {2100}},
        };
        for (int i = 0; i < expected.size(); ++i) {
            const StatisticsModel::Line &line = lines[i];
            const Expected &e = expected[i];
            QCOMPARE(line.player, e.player);
            QCOMPARE(line.variant, e.variant);
            QCOMPARE(line.computer, e.computer);
            QCOMPARE(line.games, e.games);
            // The SixSix mean is 3640 / 3, about 1213.33, so it is checked within 0.01 rather than
            // exactly.
            QVERIFY2(qAbs(line.meanTotal - e.mean) < 0.01, qPrintable(QString::number(line.meanTotal)));
            QCOMPARE(line.bestTotal, e.best);
            QCOMPARE(line.reviewed, e.reviewed);
            // Points lost are averaged over reviewed games only: Ana's 40 and 20 give 30, and her
            // unreviewed game is ignored; the computer's reviewed 0.0 gives 0.
            QCOMPARE(line.meanPointsLost, e.lost);
            QCOMPARE(line.totals, e.totals);
            QCOMPARE(line.when.size(), line.totals.size());
            // when runs parallel to totals in ascending order, which puts Ana's 1100, 1240, 1300
            // in the order of days 1, 2, 3.
            QVERIFY(std::is_sorted(line.when.begin(), line.when.end()));
        }
    }
};

QTEST_GUILESS_MAIN(TestStatisticsModel)
#include "tst_statisticsmodel.moc"
