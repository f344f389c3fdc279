// SPDX-License-Identifier: GPL-3.0-or-later
// How long Game > Review takes to weigh every decision of a 4-player
// 6-column game, on one thread as the review's worker runs it. Two kinds of
// game: random legal play with announcements, writes by hand and undos (many
// moves the engine would not make, each weighed over every outcome of its
// throw), and the computer on all four seats.
//   bench_review [games]
#include "AutoPlayer.h"
#include "BenchSupport.h"
#include "HeadlessGame.h"
#include "play/GameReview.h"
#include "play/NewGameFlow.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <cstdio>

namespace {

GameRecord playedGame(quint32 seed, bool computers)
{
    HeadlessGame headless(seed, 4, 2);
    if (computers) {
        for (int p = 1; p <= 4; ++p)
            headless.game.computerChoice[p] = true;
        headless.game.newGame.NewGame();
    }
    AutoPlayer bot(headless.game, seed, {true, true});
    bot.playToEnd();
    return headless.game.record;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int games = argc > 1 ? std::max(1, atoi(argv[1])) : 7;
    Bench::printMachine();
    for (const bool computers : {false, true}) {
        QList<double> times;
        double worst = 0;
        reviewGame(playedGame(1000, computers), {}); // one unmeasured: tables and allocator warm up
        for (int g = 0; g < games; ++g) {
            const GameRecord record = playedGame(quint32(1 + g), computers);
            QElapsedTimer timer;
            timer.start();
            const std::optional<GameReview> review = reviewGame(record, {}, [](int, int) { return true; });
            const double ms = double(timer.nsecsElapsed()) / 1e6;
            if (!review || !review->over) {
                std::fprintf(stderr, "game %d was not reviewed whole\n", g + 1);
                return 1;
            }
            times << ms;
            worst = std::max(worst, ms);
            std::printf("%s game %d: %zu decisions, %d entries, %.0f ms\n", computers ? "computer" : "random", g + 1,
                        review->decisions.size(), record.size(), ms);
        }
        std::printf("%s play, 4 players, 6 columns: review median %.0f ms, slowest %.0f ms (target: within 2000 ms)\n",
                    computers ? "computer" : "random", Bench::median(times), worst);
    }
    return 0;
}
