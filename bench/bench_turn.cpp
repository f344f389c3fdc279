// SPDX-License-Identifier: GPL-3.0-or-later
// Turn latency in the core: from a player's input (Throw!, a click on a die,
// a click on a cell) until the handler has returned with every model
// updated — sheets, sums, percentages, dice window. Complete 4-player
// 6-column games with random legal play; every input is timed on its own.
#include "BenchSupport.h"
#include "HeadlessGame.h"
#include "LegalCells.h"
#include "play/Decisions.h"
#include "play/DiceFlow.h"
#include "play/Game.h"
#include "play/TurnFlow.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>

namespace {

// Samples in microseconds, one list per kind of input; playGame appends to the same lists for
// every game, so the figures printed in main cover all games together.
struct Latencies {
    QList<double> throwUs, dieUs, cellUs;
};

template <typename F>
double timedUs(F &&input)
{
    QElapsedTimer t;
    t.start();
    input();
    // Only the time until the handler returns is counted; dividing nanoseconds by 1e3 gives
    // microseconds, so 250000 ns becomes 250.0 us.
    return double(t.nsecsElapsed()) / 1e3;
}

bool playGame(quint32 seed, Latencies &out)
{
    HeadlessGame headless(seed, 4, 2);
    Game &game = headless.game;
    QRandomGenerator random(seed);
    GameState &s = game.state;
    // The step cap bounds a game that stops making progress; if it is reached before GameOver,
    // playGame returns false.
    for (int step = 0; step < 100000 && !s.GameOver; ++step) {
        const DiceWindow &w = game.frmDices;
        const Grid &grid = game.currentSheet().griMain;
        // An enabled grid means the turn waits for a cell, so a random legal cell is clicked; an
        // empty list means the game is stuck.
        if (grid.Enabled) {
            const QList<QPair<int, int>> cells = legalCells(game);
            if (cells.isEmpty())
                return false;
            const auto cell = cells.at(int(random.bounded(int(cells.size()))));
            // The player is read before the timed call, so the lambda uses the seat that was
            // current at the click.
            const int player = s.CurrentPlayer;
            out.cellUs << timedUs([&] { game.turn.clickCell(player, cell.first, cell.second); });
        } else if (!w.loaded || !w.enabled) {
            return false;
        } else if (s.ThrowNumber == 1) {
            out.throwUs << timedUs([&] { game.dice.cmdThrow_Click(); });
        } else if (w.cmdThrow.enabled && random.bounded(100) < 90) {
            for (int i = 0; i < s.dice(); ++i)
                if (random.bounded(100) < 30)
                    out.dieUs << timedUs([&] { game.dice.User_Dice_Click(i); });
            out.throwUs << timedUs([&] { game.dice.cmdThrow_Click(); });
        } else if (w.cmdWrite.enabled) {
            // Writing through the write button is not timed; only Throw!, die and cell clicks are
            // measured.
            game.decisions.cmdWrite_Click();
        } else {
            return false;
        }
    }
    return s.GameOver;
}

void print(const char *what, const QList<double> &us)
{
    // A quantile of 1.0 gives the largest sample, printed as max.
    std::printf("core latency, %-28s median %7.2f us, 90th %7.2f us, 99th %7.2f us, max %8.2f us over %lld inputs\n",
                what, Bench::median(us), Bench::quantile(us, 0.9), Bench::quantile(us, 0.99),
                Bench::quantile(us, 1.0), qlonglong(us.size()));
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // Seeds run from 1000 upward, so repeated runs play the same games.
    const int games = argc > 1 ? std::max(1, atoi(argv[1])) : 200;
    Bench::printMachine();
    Latencies all;
    for (int i = 0; i < games; ++i)
        if (!playGame(quint32(1000 + i), all)) {
            std::fprintf(stderr, "game %d did not finish\n", i);
            return 1;
        }
    std::printf("%d complete 4-player 6-column games (target: every median under 1 ms = 1000 us)\n", games);
    print("Throw! to models updated:", all.throwUs);
    print("die click to models updated:", all.dieUs);
    print("cell click to models updated:", all.cellUs);
    return 0;
}
