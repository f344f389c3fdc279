// Complete headless games per second: four players, six columns, random legal
// play through the same handlers a person uses.
#include "AutoPlayer.h"
#include "FakeUi.h"
#include "dice/DiceSource.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QSysInfo>
#include <QThread>

#include <algorithm>
#include <cstdio>

namespace {

bool playOneGame(quint32 seed)
{
    FakeUi ui;
    RandomDiceSource dice(seed);
    Game game(ui, dice);
    game.menu.optionsStatistics = true; // no names dialog
    game.state.PendingPlayerCount = 4;
    game.state.ColumnsOption = 2;
    game.newGame.NewGame();
    AutoPlayer bot(game, seed, {});
    return bot.playToEnd();
}

QString cpuModel()
{
    QFile cpuinfo(QStringLiteral("/proc/cpuinfo"));
    if (cpuinfo.open(QIODevice::ReadOnly))
        for (const QByteArray &line : cpuinfo.readAll().split('\n'))
            if (line.startsWith("model name"))
                return QString::fromLatin1(line.mid(line.indexOf(':') + 1).trimmed());
    return QStringLiteral("unknown");
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int gamesPerRun = argc > 1 ? std::max(1, atoi(argv[1])) : 2000;
    const int runs = 7;
    std::printf("machine: %s, %d cores, %s\n", qPrintable(cpuModel()), QThread::idealThreadCount(),
                qPrintable(QSysInfo::prettyProductName()));
    QList<double> rates;
    quint32 seed = 1;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        for (int i = 0; i < gamesPerRun; ++i)
            if (!playOneGame(seed++)) {
                std::fprintf(stderr, "game %u did not finish\n", seed - 1);
                return 1;
            }
        const double seconds = double(timer.nsecsElapsed()) / 1e9;
        rates << gamesPerRun / seconds;
        std::printf("run %d: %d games in %.3f s = %.0f games/s\n", run + 1, gamesPerRun, seconds, rates.last());
    }
    std::sort(rates.begin(), rates.end());
    std::printf("median: %.0f complete 4-player 6-column games per second (one core)\n", rates.at(runs / 2));
    return 0;
}
