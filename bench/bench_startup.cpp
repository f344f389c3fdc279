// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up of the game against a minimal Qt Widgets program (minimal_window:
// a menu bar and an MDI area holding one 16 x 4 table), side by side in one
// run under the same X server: time from the start of the process until its
// main window is mapped, and the peak resident memory once it has settled.
// Needs an X display (scripts/bench starts Xvfb).
#include "BenchSupport.h"
#include "XLaunch.h"

#include <QCoreApplication>
#include <QTemporaryDir>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(3, atoi(argv[1])) : 15;
    const int settleMs = 1000;
    Bench::printMachine();

    XLaunch x;
    if (!x.connected()) {
        std::printf("skipped: no X display (run it through scripts/bench, which starts Xvfb)\n");
        return 0;
    }
    QTemporaryDir dir; // the game keeps its files where it starts
    const QString programs[2] = {QStringLiteral(MINIMAL_PATH), QStringLiteral(ZARN_PATH)};
    const char *names[2] = {"minimal", "zarn"};

    // one unmeasured start of each, so that both find the libraries in the page cache
    for (const QString &program : programs)
        x.run(program, dir.path(), 0);

    QList<double> mapMs[2], peakMib[2];
    for (int i = 0; i < runs; ++i) {
        for (int k = 0; k < 2; ++k) {
            const XLaunch::Run r = x.run(programs[k], dir.path(), settleMs);
            if (!r.mapped) {
                std::fprintf(stderr, "%s: no window mapped\n", names[k]);
                return 1;
            }
            mapMs[k] << r.mapMs;
            peakMib[k] << Bench::mib(r.peakKb);
            std::printf("run %2d %-8s mapped after %7.1f ms, peak RSS %6.1f MiB\n", i + 1, names[k], r.mapMs,
                        Bench::mib(r.peakKb));
        }
    }
    const double t0 = Bench::median(mapMs[0]), t1 = Bench::median(mapMs[1]);
    const double m0 = Bench::median(peakMib[0]), m1 = Bench::median(peakMib[1]);
    std::printf("median of %d: start-up to main window mapped: minimal %.1f ms, zarn %.1f ms, ratio %.2fx (target <= 1.25x)\n",
                runs, t0, t1, t1 / t0);
    std::printf("median of %d: peak RSS after start-up: minimal %.1f MiB, zarn %.1f MiB, ratio %.2fx (target <= 1.2x)\n",
                runs, m0, m1, m1 / m0);
    return 0;
}
