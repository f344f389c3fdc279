// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/FramePacer.h"

#include <QElapsedTimer>
#include <QTest>

// The window's refresh while the computer plays: at most once a frame, and
// never a change left unshown.
class TestFramePacer : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void manyRequestsRunOnceAFrameAndTheLastAlwaysRuns()
    {
        int requests = 0;
        int runs = 0;
        int seenAtLastRun = -1; // the requests made before the action last ran
        FramePacer pacer([&] {
            ++runs;
            seenAtLastRun = requests;
        });
        QElapsedTimer clock;
        clock.start();
        ++requests;
        pacer.request();
        QCOMPARE(runs, 1); // at once: nothing ran in the frame before it
        for (int i = 0; i < 200; ++i) {
            ++requests;
            pacer.request();
        }
        QVERIFY(seenAtLastRun < requests);
        QTRY_VERIFY(!pacer.pending());
        // however slow the machine, no more than one run a frame
        QVERIFY(runs <= 2 + clock.elapsed() / FramePacer::FrameMs);
        QCOMPARE(seenAtLastRun, requests);
        const int settled = runs;
        QTest::qWait(3 * FramePacer::FrameMs);
        QCOMPARE(runs, settled); // nothing more was asked for
    }

    void runNowTakesTheFramesRunAlong()
    {
        int runs = 0;
        FramePacer pacer([&] { ++runs; });
        pacer.request();
        pacer.request();
        QVERIFY(pacer.pending());
        pacer.runNow(); // a person's input shows at once, with the computer's last change
        QCOMPARE(runs, 2);
        QVERIFY(!pacer.pending());
        QTest::qWait(3 * FramePacer::FrameMs);
        QCOMPARE(runs, 2);
    }
};

QTEST_GUILESS_MAIN(TestFramePacer)
#include "tst_framepacer.moc"
