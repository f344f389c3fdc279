// SPDX-License-Identifier: GPL-3.0-or-later
// A hostile peer floods the server at full speed for a fixed time, from a
// thread of its own, while the server's player keeps using his dice (see
// tests/support/HostilePeer.h). Measured: how fast the server reads the
// flood, and the longest time its event loop ever stood still (a 5 ms timer
// ticks through the flood; the gap between two ticks is the pause).
#include "BenchSupport.h"
#include "HostilePeer.h"

#include <QElapsedTimer>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int seconds = argc > 1 ? std::max(1, atoi(argv[1])) : 2;
    Bench::printMachine();
    for (bool hostileHasTheTurn : {true, false}) {
        HostileTable t;
        QString failure;
        if (!t.setUp(hostileHasTheTurn, failure)) {
            std::fprintf(stderr, "the game could not be set up: %s\n", qPrintable(failure));
            return 1;
        }
        QElapsedTimer sinceTick;
        sinceTick.start();
        qint64 longestGapMs = 0;
        QTimer tick;
        QObject::connect(&tick, &QTimer::timeout, &tick, [&] {
            longestGapMs = std::max(longestGapMs, sinceTick.elapsed());
            sinceTick.restart();
        });
        const long residentBefore = Bench::statusKb(0, "VmRSS");
        long residentPeak = residentBefore;
        tick.start(5);
        if (!t.startFlood(hostileHasTheTurn ? 1 : 2)) {
            std::fprintf(stderr, "the hostile peer's socket could not be shared\n");
            return 1;
        }
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < seconds * 1000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
            residentPeak = std::max(residentPeak, Bench::statusKb(0, "VmRSS"));
            t.ownInput();
        }
        const double elapsed = double(clock.elapsed()) / 1000.0;
        t.stopFlood();
        tick.stop();
        const double mibPerSecond = double(t.received()) / elapsed / (1024.0 * 1024.0);
        std::printf("flood %s: %.1f MiB sent, %.1f MiB read by the server in %.1f s (%.1f MiB/s); %d own inputs; "
                    "resident memory %+ld kB; longest pause of the event loop %lld ms (target < 500 ms)\n",
                    hostileHasTheTurn ? "in the hostile peer's turn" : "out of turn",
                    double(t.sent()) / (1024.0 * 1024.0), double(t.received()) / (1024.0 * 1024.0), elapsed,
                    mibPerSecond, t.ownInputs, residentPeak - residentBefore, qlonglong(longestGapMs));
    }
    return 0;
}
