// SPDX-License-Identifier: GPL-3.0-or-later
#include "AutoPlayer.h"
#include "FakeUi.h"
#include "GameFixture.h"
#include "HeadlessGame.h"
#include "play/ComputerPlayer.h"
#include "engine/Engine.h"
#include "engine/MoveAppraisal.h"
#include "engine/RowWorth.h"
#include "engine/WritingOrder.h"
#include "rules/CellText.h"
#include "rules/ColumnRules.h"
#include "rules/RowScoring.h"

#include <QSet>
#include <QTest>

#include <algorithm>
#include <functional>
#include <map>

using engine::Action;

namespace {

// Why the game would refuse `a` now; empty when it would take it.
QString whyIllegal(const Game &g, const Action &a)
{
    const GameState &s = g.state;
    const DiceWindow &w = g.frmDices;
    const Grid &grid = g.Sheets.at(size_t(s.CurrentPlayer - 1))->griMain;
    const bool window = w.loaded && w.enabled;
    switch (a.kind) {
    case Action::Kind::None:
        return QStringLiteral("no action");
    case Action::Kind::Throw:
        if (!window || !w.cmdThrow.enabled || s.ThrowNumber > 3)
            return QStringLiteral("Throw is not possible");
        if (s.ThrowNumber > 1 && isNumberRow(s.announcement.row()))
            for (int i = 0; i < s.dice(); ++i)
                if (s.DiceValues[i] == s.announcement.row() + 1 && !a.keep[size_t(i)])
                    return QStringLiteral("releases a die the announcement keeps");
        return {};
    case Action::Kind::Announce:
        if (!s.announcement.isArmed() && !(window && w.cmdAssign.enabled))
            return QStringLiteral("Assign is not possible");
        if (a.col != announceColumn(s.columns()) || !IsCellWritable(grid, a.row, a.col))
            return QStringLiteral("announces a cell that cannot be announced");
        return {};
    case Action::Kind::Write:
        if (s.announcement.hasRow()) {
            if (a.row != s.announcement.row() || a.col != announceColumn(s.columns()))
                return QStringLiteral("writes elsewhere than the announced cell");
            return window && w.cmdWrite.enabled ? QString() : QStringLiteral("Write is not possible");
        }
        if (!(window && w.cmdWrite.enabled) && !grid.Enabled)
            return QStringLiteral("neither Write nor the sheet is open");
        if (!IsCellWritable(grid, a.row, a.col)
            || columnRule(grid, s.columns(), a.row, a.col, s.announcement, s.ThrowNumber) != ClickOutcome::Write)
            return QStringLiteral("the column rules refuse cell %1,%2").arg(a.row).arg(a.col);
        return {};
    }
    return QStringLiteral("unknown action");
}

// An independent reckoning of the best play for one row: every ordered
// outcome of the free dice, every subset of dice kept, memoised on the dice
// sorted. It returns the expected value of that row with `throwsLeft` throws.
struct BruteForce {
    int row;
    std::map<std::pair<std::vector<int>, int>, double> memo;
    // what stopping with these dice is worth, when more than the row's score
    std::function<double(const std::vector<int> &)> stop = {};

    static int score(const std::vector<int> &dice, int row)
    {
        return scoreRow(countFaces(dice.data(), int(dice.size())), row);
    }

    // The expected value of keeping the dice of `mask` and throwing the rest once.
    double afterThrow(const std::vector<int> &dice, int mask, int throwsLeft)
    {
        std::vector<int> free;
        std::vector<int> kept;
        for (size_t i = 0; i < dice.size(); ++i)
            (mask >> i & 1 ? kept : free).push_back(dice[i]);
        int outcomes = 1;
        for (size_t i = 0; i < free.size(); ++i)
            outcomes *= 6;
        double sum = 0;
        for (int o = 0; o < outcomes; ++o) {
            std::vector<int> next = kept;
            for (int rest = o, i = 0; i < int(free.size()); ++i, rest /= 6)
                next.push_back(rest % 6 + 1);
            sum += best(next, throwsLeft - 1);
        }
        return sum / outcomes;
    }

    double best(std::vector<int> dice, int throwsLeft)
    {
        std::sort(dice.begin(), dice.end());
        const auto key = std::make_pair(dice, throwsLeft);
        if (auto it = memo.find(key); it != memo.end())
            return it->second;
        double value = stop ? stop(dice) : score(dice, row);
        if (throwsLeft > 0)
            for (int mask = 0; mask < 1 << dice.size(); ++mask)
                value = std::max(value, afterThrow(dice, mask, throwsLeft));
        memo[key] = value;
        return value;
    }
};

// The mean of f over every ordered outcome of `nod` dice.
double overFirstThrow(int nod, const std::function<double(const std::vector<int> &)> &f)
{
    int outcomes = 1;
    for (int i = 0; i < nod; ++i)
        outcomes *= 6;
    double sum = 0;
    for (int o = 0; o < outcomes; ++o) {
        std::vector<int> dice;
        for (int rest = o, i = 0; i < nod; ++i, rest /= 6)
            dice.push_back(rest % 6 + 1);
        sum += f(dice);
    }
    return sum / outcomes;
}

// Every move the game takes now, found by trying every cell, row and keep
// against the rules; throws that throw no die left out, and throws that keep
// the same faces counted once.
std::vector<Action> everyLegalMove(const Game &g)
{
    const GameState &s = g.state;
    std::vector<Action> moves;
    auto tryMove = [&](const Action &a) {
        if (whyIllegal(g, a).isEmpty())
            moves.push_back(a);
    };
    for (int row = 0; row <= ZarnRow; ++row) {
        if (isSumRow(row))
            continue;
        for (int col = 0; col < s.columns(); ++col) {
            Action write;
            write.kind = Action::Kind::Write;
            write.row = row;
            write.col = col;
            tryMove(write);
        }
        Action announce;
        announce.kind = Action::Kind::Announce;
        announce.row = row;
        announce.col = announceColumn(s.columns());
        tryMove(announce);
    }
    QSet<QList<int>> keptFaces;
    const int masks = s.ThrowNumber <= 1 ? 1 : (1 << s.dice()) - 1;
    for (int mask = 0; mask < masks; ++mask) {
        Action a;
        a.kind = Action::Kind::Throw;
        QList<int> faces;
        for (int i = 0; i < s.dice(); ++i)
            if ((a.keep[size_t(i)] = mask >> i & 1))
                faces << s.DiceValues[i];
        std::sort(faces.begin(), faces.end());
        if (!keptFaces.contains(faces)) {
            keptFaces.insert(faces);
            tryMove(a);
        }
    }
    return moves;
}

// The same move: the same cell or row, or a throw keeping the same faces.
bool sameMove(const Game &g, const Action &a, const Action &b)
{
    if (a.kind != b.kind)
        return false;
    if (a.kind != Action::Kind::Throw)
        return a.row == b.row && a.col == b.col;
    std::array<int, 7> ca{}, cb{};
    for (int i = 0; i < g.state.dice(); ++i) {
        ca[size_t(g.state.DiceValues[i])] += a.keep[size_t(i)];
        cb[size_t(g.state.DiceValues[i])] += b.keep[size_t(i)];
    }
    return ca == cb;
}

} // namespace

class EngineTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void neverProposesWhatTheRulesRefuse_data()
    {
        QTest::addColumn<int>("columnsOption");
        for (int option = 0; option < 3; ++option)
            QTest::addRow("variant %d", option + 1) << option;
    }

    // Random games with announcements, hand writes and undos reach every kind
    // of position; at each one the engine's advice must be something the game
    // takes, and the same advice each time it is asked.
    void neverProposesWhatTheRulesRefuse()
    {
        QFETCH(int, columnsOption);
        int positions = 0;
        for (quint32 seed = 1; seed <= 3; ++seed) {
            HeadlessGame h(seed, 2, columnsOption);
            AutoPlayer random(h.game, seed, {true, true});
            ComputerPlayer advisor(h.game);
            engine::Engine second;
            while (!h.game.state.GameOver) {
                const Action a = advisor.advise();
                const QString why = whyIllegal(h.game, a);
                QVERIFY2(why.isEmpty(), qPrintable(QStringLiteral("seed %1, throw %2, announced %3: %4")
                                                       .arg(seed).arg(h.game.state.ThrowNumber)
                                                       .arg(h.game.state.announcement.row()).arg(why)));
                QVERIFY(second.decide(currentPosition(h.game)) == a);
                ++positions;
                random.playToEnd(1);
            }
        }
        QVERIFY(positions > 500);
    }

    void computerPlayersFinishTheirGames_data()
    {
        neverProposesWhatTheRulesRefuse_data();
    }

    // Four players played by the engine alone: no click refused, every sheet complete.
    void computerPlayersFinishTheirGames()
    {
        QFETCH(int, columnsOption);
        HeadlessGame h(99, 4, columnsOption);
        ComputerPlayer computer(h.game);
        int turns = 0;
        while (!h.game.state.GameOver) {
            QVERIFY2(computer.playTurn(), qPrintable(QStringLiteral("stuck in turn %1").arg(turns)));
            ++turns;
        }
        QCOMPARE(h.ui.beeps, 0);
        QCOMPARE(turns, 4 * 12 * h.game.state.columns());
        for (int p = 1; p <= 4; ++p)
            for (int col = 0; col < h.game.state.columns(); ++col)
                QVERIFY(h.game.sheet(p).griMain.filled(ColumnTotal, col));
    }

    void oneCellLeft_data()
    {
        QTest::addColumn<int>("columnsOption");
        QTest::addColumn<int>("row");
        QTest::addColumn<QList<int>>("dice");
        QTest::addColumn<int>("throws"); // made so far
        QTest::addRow("Poker, two throws left") << 0 << int(Poker) << QList<int>{3, 3, 3, 5, 6} << 1;
        QTest::addRow("Full, two throws left") << 0 << int(Full) << QList<int>{2, 2, 5, 5, 6} << 1;
        QTest::addRow("Straight, two throws left") << 0 << int(Straight) << QList<int>{1, 1, 3, 4, 6} << 1;
        QTest::addRow("Zarn, one throw left") << 0 << int(ZarnRow) << QList<int>{6, 6, 6, 6, 1} << 2;
        QTest::addRow("Straight made, one throw left") << 0 << int(Straight) << QList<int>{1, 2, 3, 4, 5} << 2;
        QTest::addRow("six dice, Full, one throw left") << 1 << int(Full) << QList<int>{4, 4, 4, 1, 2, 2} << 2;
        QTest::addRow("six dice, Straight, one throw left") << 1 << int(Straight) << QList<int>{1, 2, 3, 3, 5, 6} << 2;
    }

    // The last cell of a sheet: the engine's choice must be worth what brute
    // force finds best for that row, and the final total it expects must be
    // the sheet's plus that.
    void oneCellLeft()
    {
        QFETCH(int, columnsOption);
        QFETCH(int, row);
        QFETCH(QList<int>, dice);
        QFETCH(int, throws);
        GameFixture f(1, columnsOption);
        const int noc = f.game.state.columns(), nod = f.game.state.dice();
        for (int col = 0; col < noc; ++col)
            f.fillColumn(col, col == 1 ? QList<int>{row} : QList<int>{});
        for (int t = 0; t < throws; ++t)
            f.throwDice(t == throws - 1 ? dice : QList<int>(nod, 1));

        const Action a = ComputerPlayer(f.game).advise();
        QCOMPARE(whyIllegal(f.game, a), QString());
        BruteForce brute{row, {}};
        const std::vector<int> now(dice.begin(), dice.end());
        const int throwsLeft = 3 - throws;
        const double mean = 0; // the last cell: nothing comes after this turn
        const double best = brute.best(now, throwsLeft) - mean;
        QVERIFY2(std::abs(a.expectedGain - best) < 1e-3, qPrintable(QStringLiteral("engine %1, brute force %2").arg(a.expectedGain).arg(best)));
        QVERIFY(std::abs(a.expectedTotal - (GameFixture::FilledColumn * noc + best)) < 1e-3);
        double chosen;
        if (a.kind == Action::Kind::Write) {
            QCOMPARE(a.row, row);
            chosen = BruteForce::score(now, row) - mean;
        } else {
            QCOMPARE(a.kind, Action::Kind::Throw);
            int mask = 0;
            for (int i = 0; i < nod; ++i)
                mask |= a.keep[size_t(i)] << i;
            chosen = brute.afterThrow(now, mask, throwsLeft) - mean;
        }
        QVERIFY2(std::abs(chosen - best) < 1e-3, qPrintable(QStringLiteral("chosen %1, best %2").arg(chosen).arg(best)));
    }

    void onlyTheAnnounceColumnLeft_data()
    {
        QTest::addColumn<QList<int>>("dice");
        QTest::addRow("a straight to write now") << QList<int>{2, 3, 4, 5, 6};
        QTest::addRow("four of a kind") << QList<int>{5, 5, 5, 5, 2};
        QTest::addRow("nothing yet") << QList<int>{1, 2, 2, 4, 6};
        QTest::addRow("a pair and a triple") << QList<int>{3, 3, 3, 6, 6};
    }

    // Throw is disabled after the first throw: the engine must announce or
    // write by hand, and pick what brute force over the remaining turns
    // (three cells, each turn forced the same way) shows to be best.
    void onlyTheAnnounceColumnLeft()
    {
        QFETCH(QList<int>, dice);
        GameFixture f(1, 0);
        const QList<int> open{Straight, Full, ZarnRow};
        for (int col = 0; col < 3; ++col)
            f.fillColumn(col);
        f.fillColumn(3, open);
        f.throwDice(dice);
        QVERIFY(!f.game.frmDices.cmdThrow.enabled); // the game's forced decision

        const Action a = ComputerPlayer(f.game).advise();
        QCOMPARE(whyIllegal(f.game, a), QString());
        QVERIFY(a.kind == Action::Kind::Announce || a.kind == Action::Kind::Write);
        QCOMPARE(a.col, 3);
        QVERIFY(open.contains(a.row));
        // a turn for one row: written by hand or announced and played out
        static std::map<int, BruteForce> rows;
        auto turnFor = [](int row, const std::vector<int> &d) -> double {
            auto it = rows.try_emplace(row, BruteForce{row, {}}).first;
            return it->second.best(d, 2);
        };
        auto alone = [&](int row) { return overFirstThrow(5, [&](const std::vector<int> &d) { return turnFor(row, d); }); };
        auto pair = [&](int x, int y) {
            const double vx = alone(x), vy = alone(y);
            return overFirstThrow(5, [&](const std::vector<int> &d) { return std::max(turnFor(x, d) + vy, turnFor(y, d) + vx); });
        };
        const std::vector<int> now(dice.begin(), dice.end());
        double best = -1e9, chosen = 0;
        for (int row : open) {
            QList<int> others = open;
            others.removeOne(row);
            const double rest = pair(others[0], others[1]);
            const double announced = turnFor(row, now) + rest;
            const double written = BruteForce::score(now, row) + rest;
            best = std::max({best, announced, written});
            if (row == a.row)
                chosen = a.kind == Action::Kind::Write ? written : announced;
        }
        QVERIFY2(std::abs(chosen - best) < 1e-3, qPrintable(QStringLiteral("chosen %1, best %2").arg(chosen).arg(best)));
        QVERIFY(std::abs(a.expectedGain - best) < 1e-3);
    }

    // Six columns with only the hand column left: the one choice is the cell,
    // and the right one depends on what the two turns after it bring.
    void onlyTheHandColumnLeft()
    {
        GameFixture f(1, 2);
        const QList<int> open{Straight, Poker, ZarnRow};
        for (int col = 0; col < 5; ++col)
            f.fillColumn(col);
        f.fillColumn(5, open);
        const QList<int> dice{4, 4, 4, 4, 1, 2};
        f.throwDice(dice);
        QVERIFY(!f.game.frmDices.cmdThrow.enabled && !f.game.frmDices.cmdAssign.enabled);

        const Action a = ComputerPlayer(f.game).advise();
        QCOMPARE(whyIllegal(f.game, a), QString());
        QCOMPARE(a.kind, Action::Kind::Write);
        QCOMPARE(a.col, 5);
        auto alone = [](int row) { return overFirstThrow(6, [row](const std::vector<int> &d) { return double(BruteForce::score(d, row)); }); };
        auto pair = [&](int x, int y) {
            const double vx = alone(x), vy = alone(y);
            return overFirstThrow(6, [&](const std::vector<int> &d) {
                return std::max(BruteForce::score(d, x) + vy, BruteForce::score(d, y) + vx);
            });
        };
        const std::vector<int> now(dice.begin(), dice.end());
        int bestRow = -1;
        double best = -1e9;
        for (int row : open) {
            QList<int> others = open;
            others.removeOne(row);
            const double value = BruteForce::score(now, row) + pair(others[0], others[1]);
            if (value > best)
                best = value, bestRow = row;
        }
        QCOMPARE(a.row, bestRow);
        QVERIFY(std::abs(a.expectedGain - best) < 1e-3);
        QVERIFY(std::abs(a.expectedTotal - (GameFixture::FilledColumn * 6 + best)) < 1e-3);
    }

    void adviceNamesTheBestOtherMove_data()
    {
        neverProposesWhatTheRulesRefuse_data();
    }

    // The advice beside the choice is the best of every other move the game
    // takes (a throw of no die aside), each valued as the engine values moves
    // after the fact: made, and the turn played on. Its total is that value,
    // and with one move possible there is none.
    void adviceNamesTheBestOtherMove()
    {
        QFETCH(int, columnsOption);
        HeadlessGame h(21, 1, columnsOption);
        AutoPlayer random(h.game, 21, {true, true});
        engine::Engine eng;
        engine::MoveAppraiser appraiser;
        int compared = 0, single = 0;
        // every position of a game played at random, announcements and undos included
        for (int step = 0; !h.game.state.GameOver; ++step, random.playToEnd(1)) {
            const engine::Position pos = currentPosition(h.game);
            const engine::Advice advice = eng.advise(pos);
            const Action decided = eng.decide(pos);
            QVERIFY(advice.best == decided && advice.best.expectedTotal == decided.expectedTotal);
            const QString where = QStringLiteral("step %1, throw %2").arg(step).arg(h.game.state.ThrowNumber);
            double bestOther = -1e9;
            int others = 0;
            for (const Action &move : everyLegalMove(h.game)) {
                if (sameMove(h.game, move, advice.best))
                    continue;
                bestOther = std::max(bestOther, appraiser.appraise(pos, move).madeTotal);
                ++others;
            }
            QVERIFY2(advice.alternative.has_value() == (others > 0), qPrintable(where));
            if (!advice.alternative) {
                ++single;
                continue;
            }
            const Action &alt = *advice.alternative;
            QVERIFY2(!sameMove(h.game, alt, advice.best), qPrintable(where));
            QVERIFY2(whyIllegal(h.game, alt).isEmpty(), qPrintable(where));
            QVERIFY2(alt.expectedTotal <= advice.best.expectedTotal + 1e-3, qPrintable(where));
            const double valued = appraiser.appraise(pos, alt).madeTotal;
            QVERIFY2(std::abs(alt.expectedTotal - valued) < 1e-2,
                     qPrintable(QStringLiteral("%1: says %2, valued %3").arg(where).arg(alt.expectedTotal).arg(valued)));
            QVERIFY2(std::abs(alt.expectedTotal - bestOther) < 1e-2,
                     qPrintable(QStringLiteral("%1: says %2, best other %3").arg(where).arg(alt.expectedTotal).arg(bestOther)));
            ++compared;
        }
        QVERIFY(compared > 100);
        QVERIFY(single >= 12 * h.game.state.columns()); // every first throw of a turn, at least
    }

    // The engine looks at the turns to come on its own sheet: the cells it
    // takes as open by the writing orders must be those the rules open, at the
    // start of every turn of random games in every variant.
    void writingOrdersAgreeWithTheRules()
    {
        int turns = 0;
        for (int option = 0; option < 3; ++option) {
            HeadlessGame h(7 + quint32(option), 1, option);
            AutoPlayer random(h.game, 7, {true, true});
            while (!h.game.state.GameOver) {
                if (h.game.state.ThrowNumber == 1 && h.game.state.announcement.isNone()) {
                    const engine::Position pos = currentPosition(h.game);
                    std::array<std::uint16_t, 6> first{}, later{};
                    engine::writableCells(pos.sheet, first, later);
                    QVERIFY2(first == pos.writableFirst && later == pos.writableLater,
                             qPrintable(QStringLiteral("variant %1, turn %2").arg(option + 1).arg(turns)));
                    ++turns;
                }
                random.playToEnd(1);
            }
        }
        QVERIFY(turns >= 3 * 48);
    }
};

QTEST_GUILESS_MAIN(EngineTest)
#include "tst_engine.moc"
