// SPDX-License-Identifier: GPL-3.0-or-later
// What the statistics cost the window's thread: the end of a 4-player
// 6-column game written to the database (the review runs beside it on its own
// thread, as in the program), and Results > Statistics read and summed up
// from a database of many games.
//   bench_statistics [games] [rows]
#include "AutoPlayer.h"
#include "BenchSupport.h"
#include "HeadlessGame.h"
#include "play/StatisticsModel.h"
#include "store/StatisticsDatabase.h"
#include "store/StatisticsRecorder.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int games = argc > 1 ? std::max(1, atoi(argv[1])) : 20;
    const int rows = argc > 2 ? std::max(1, atoi(argv[2])) : 10000;
    Bench::printMachine();
    // on the disk the program's data folder is on, not a memory file system
    QTemporaryDir dir(QDir::current().filePath(QStringLiteral("bench-statistics-XXXXXX")));

    HeadlessGame headless(1, 4, 2);
    StatisticsRecorder recorder(headless.game);
    recorder.keepIn(dir.path());
    QList<double> times;
    for (int g = 0; g < games; ++g) {
        headless.game.newGame.NewGame();
        AutoPlayer bot(headless.game, quint32(g + 1), {});
        bot.playToEnd();
        QElapsedTimer timer;
        timer.start();
        recorder.recordFinishedGame();
        times << double(timer.nsecsElapsed()) / 1e6;
        std::printf("game %d: recorded in %.2f ms\n", g + 1, times.last());
    }
    recorder.finishReviews();
    std::printf("end of a game, 4 seats written: median %.2f ms, slowest %.2f ms\n", Bench::median(times),
                *std::max_element(times.begin(), times.end()));

    // a long history: `rows` seats more, then the window's reading timed
    {
        StatisticsDatabase db(recorder.path());
        QList<PlayedGame> many;
        for (int i = 0; i < rows; ++i) {
            PlayedGame game;
            game.finished = QDateTime::currentDateTimeUtc().addSecs(-60 * i);
            game.player = QStringLiteral("Player %1").arg(i % 12);
            game.variant = AllVariants[i % 3];
            game.total = 800 + i % 900;
            game.computer = i % 5 == 0;
            game.pointsLost = i % 4 ? std::optional<double>(i % 300) : std::nullopt;
            many << game;
        }
        QList<qint64> ids;
        if (db.add(many, ids)) {
            std::fprintf(stderr, "the history could not be written\n");
            return 1;
        }
    }
    QList<double> opening;
    int lines = 0;
    for (int run = 0; run < 7; ++run) {
        QElapsedTimer timer;
        timer.start();
        const StatisticsRecorder::Reading reading = recorder.read();
        const StatisticsModel model(reading.games);
        opening << double(timer.nsecsElapsed()) / 1e6;
        lines = int(model.lines().size());
    }
    std::printf("Results > Statistics over %d seats (%d lines): read and summed in median %.1f ms, slowest %.1f ms\n",
                rows + 4 * games, lines, Bench::median(opening), *std::max_element(opening.begin(), opening.end()));
    return 0;
}
