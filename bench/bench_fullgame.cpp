// SPDX-License-Identifier: GPL-3.0-or-later
// Complete headless games per second: four players, six columns, random legal
// play through the same handlers a person uses. With "decisions" the player
// also announces, writes by hand and undoes now and then.
//   bench_fullgame [games per run] [decisions]
#include "AutoPlayer.h"
#include "BenchSupport.h"
#include "HeadlessGame.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>

namespace {

bool playOneGame(quint32 seed, bool decisions)
{
    HeadlessGame headless(seed, 4, 2);
    AutoPlayer bot(headless.game, seed, {decisions, decisions});
    return bot.playToEnd();
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int gamesPerRun = argc > 1 ? std::max(1, atoi(argv[1])) : 2000;
    const bool decisions = argc > 2 && qstrcmp(argv[2], "decisions") == 0;
    const int runs = 7;
    Bench::printMachine();
    QList<double> rates;
    quint32 seed = 1;
    // one run untimed first: the first second after a quiet spell runs slow
    // (the processor and the allocator warm up), and would skew the median
    for (int i = 0; i < gamesPerRun; ++i)
        if (!playOneGame(seed++, decisions)) {
            std::fprintf(stderr, "game %u did not finish\n", seed - 1);
            return 1;
        }
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        for (int i = 0; i < gamesPerRun; ++i)
            if (!playOneGame(seed++, decisions)) {
                std::fprintf(stderr, "game %u did not finish\n", seed - 1);
                return 1;
            }
        const double seconds = double(timer.nsecsElapsed()) / 1e9;
        rates << gamesPerRun / seconds;
        std::printf("run %d: %d games in %.3f s = %.0f games/s\n", run + 1, gamesPerRun, seconds, rates.last());
    }
    std::printf("median: %.0f complete 4-player 6-column games per second (one core)%s\n", Bench::median(rates),
                decisions ? ", with announcements, writes by hand and undos" : "");
    return 0;
}
