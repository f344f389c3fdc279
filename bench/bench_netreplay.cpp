// SPDX-License-Identifier: GPL-3.0-or-later
// Network replay: two and four copies of the game in one process, joined over
// loopback sockets as in a real network game. Each action of the player whose
// turn it is (a throw, a die kept, a write) is timed from the moment it is
// made on that player's copy until every other copy shows the same dice, the
// same kept dice, the same turn and the same sheet. Whole 6-column games;
// after every write all copies are compared in full.
#include "BenchSupport.h"
#include "LegalCells.h"
#include "NetHarness.h"
#include "play/Decisions.h"
#include "play/DiceFlow.h"
#include "play/TurnFlow.h"

#include <QRandomGenerator>

namespace {

// The part of the state an action changes, cheap enough to compare while timing.
QString quickState(const Game &g)
{
    const GameState &s = g.state;
    QString out = QStringLiteral("%1/%2/%3:").arg(s.CurrentPlayer).arg(s.ThrowNumber).arg(s.GameOver);
    for (int i = 0; i < s.dice(); ++i) {
        out += QChar(u'0' + s.DiceValues[i]);
        out += QChar(s.KeptDice[i] ? u'1' : u'0');
    }
    if (s.CurrentPlayer >= 1 && s.CurrentPlayer <= int(g.Sheets.size())) {
        const SheetWindow &sheet = *g.Sheets.at(size_t(s.CurrentPlayer - 1));
        out += sheet.resultText();
    }
    return out;
}

struct Replay {
    QList<double> throwMs, keepMs, writeMs;
};

class Timing {
public:
    Timing(NetTable &table, quint32 seed, Replay &out) : t(table), m_random(seed), r(out) {}

    bool playToEnd()
    {
        for (int i = 0; i < 20000; ++i) {
            if (t.copy(1).game.state.GameOver)
                return true;
            if (!step())
                return false;
        }
        return false;
    }

private:
    bool chance(int percent) { return int(m_random.bounded(100)) < percent; }

    // Runs the action on `actor`, then the event loop until every copy agrees on the quick state.
    bool timed(NetCopy &actor, const std::function<void()> &action, QList<double> &into)
    {
        QElapsedTimer clock;
        clock.start();
        action();
        const QString expected = quickState(actor.game);
        const bool reached = waitUntil([&] {
            for (auto &c : t.copies)
                if (quickState(c->game) != expected)
                    return false;
            return true;
        });
        into << double(clock.nsecsElapsed()) / 1e6;
        return reached;
    }

    bool throwDice(NetCopy &c)
    {
        Game &g = c.game;
        for (int i = 0; i < g.state.dice(); ++i)
            if (!g.state.KeptDice[i])
                c.dice.push({int(m_random.bounded(6)) + 1});
        return timed(c, [&] { g.dice.cmdThrow_Click(); }, r.throwMs);
    }

    bool step()
    {
        NetCopy &c = t.current();
        Game &g = c.game;
        GameState &s = g.state;
        const DiceWindow &w = g.frmDices;
        const Grid &grid = g.currentSheet().griMain;
        if (grid.Enabled) {
            const QList<QPair<int, int>> cells = legalCells(g);
            if (cells.isEmpty())
                return false;
            const auto cell = cells.at(int(m_random.bounded(int(cells.size()))));
            const int player = s.CurrentPlayer;
            if (!timed(c, [&] { g.turn.clickCell(player, cell.first, cell.second); }, r.writeMs))
                return false;
            return t.agree(); // the whole of every sheet, outside the timing
        }
        if (!w.loaded || !w.enabled)
            return false;
        if (s.ThrowNumber == 1)
            return throwDice(c);
        if (w.cmdThrow.enabled && chance(90)) {
            for (int i = 0; i < s.dice(); ++i)
                if (chance(30) && !timed(c, [&] { g.dice.User_Dice_Click(i); }, r.keepMs))
                    return false;
            return throwDice(c);
        }
        if (w.cmdWrite.enabled) {
            g.decisions.cmdWrite_Click();
            return t.agree();
        }
        return false;
    }

    NetTable &t;
    QRandomGenerator m_random;
    Replay &r;
};

void print(int copies, const char *what, const QList<double> &ms)
{
    std::printf("%d copies, %-22s median %6.3f ms, 90th %6.3f ms, 99th %6.3f ms over %lld actions\n", copies, what,
                Bench::median(ms), Bench::quantile(ms, 0.9), Bench::quantile(ms, 0.99), qlonglong(ms.size()));
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int games = argc > 1 ? std::max(1, atoi(argv[1])) : 3;
    Bench::printMachine();
    for (int copies : {2, 4}) {
        Replay replay;
        for (int i = 0; i < games; ++i) {
            NetTable table(copies, 2);
            QStringList names;
            for (int p = 1; p <= copies; ++p)
                names << QStringLiteral("Player %1").arg(p);
            if (!table.connectAll() || !table.enterNames(names)) {
                std::fprintf(stderr, "%d copies could not start a game over loopback\n", copies);
                return 1;
            }
            Timing timing(table, quint32(100 * copies + i), replay);
            if (!timing.playToEnd()) {
                std::fprintf(stderr, "%d copies: game %d got stuck or the copies disagree\n", copies, i + 1);
                return 1;
            }
        }
        QList<double> all = replay.throwMs + replay.keepMs + replay.writeMs;
        std::printf("%d copies over loopback, %d complete 6-column games, every copy identical after every write\n",
                    copies, games);
        print(copies, "throw replayed:", replay.throwMs);
        print(copies, "die kept replayed:", replay.keepMs);
        print(copies, "write replayed:", replay.writeMs);
        print(copies, "any action replayed:", all);
        std::printf("%d copies: median replay %.3f ms (target < 2 ms)\n", copies, Bench::median(all));
    }
    return 0;
}
