// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop program under X, built as src/main.cpp builds it, with the
// computer playing every seat: how long a whole 4-player 6-column game takes
// at Instant speed in the real window, by the wall clock, and how many times
// the sheets were painted meanwhile. Needs an X display (scripts/bench starts
// Xvfb).
#include "BenchSupport.h"

#include "play/DiceSource.h"
#include "play/Game.h"
#include "play/MainMenu.h"
#include "shell/NamesDialogView.h"
#include "shell/Pictures.h"
#include "shell/SheetView.h"
#include "shell/ShellUi.h"
#include "shell/ZarnApp.h"
#include "shell/ZarnWindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cstdlib>

namespace {

// Counts the paint events of the sheets.
class SheetPaints : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && qobject_cast<SheetView *>(watched))
            ++paints;
        return false;
    }
};

// Runs the event loop until `done` holds or `ms` have passed; false on the timeout.
bool runUntil(const std::function<bool()> &done, int ms)
{
    QElapsedTimer t;
    t.start();
    while (!done()) {
        if (t.elapsed() > ms)
            return false;
        QApplication::processEvents(QEventLoop::AllEvents, 5);
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}

// A new 4-player 6-column game with the computer on every seat.
void newComputerGame(Game &game, ZarnWindow &window, ComputerSpeed speed)
{
    game.state.ColumnsOption = Variant::SixSix;
    game.state.PendingPlayerCount = 4;
    for (int p = 1; p <= MaxPlayers; ++p)
        game.computerChoice[p] = true;
    window.mainMenu().mnuSpeed_Click(speed);
    window.mainMenu().mnuGameNew_Click();
}

} // namespace

int main(int argc, char **argv)
{
    const int games = argc > 1 ? std::max(1, atoi(argv[1])) : 7;
    Bench::printMachine();
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        std::printf("skipped: no X display (run it through scripts/bench, which starts Xvfb)\n");
        return 0;
    }

    // as src/main.cpp, with a fixed seed and the files in a folder of its own
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zarn"));
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setWindowIcon(Pictures::appIcon());
    QTemporaryDir dir;
    ShellUi ui;
    RandomDiceSource dice(20261219);
    ZarnApp zarn(ui, dice);
    Game &game = zarn.game;
    ZarnWindow &window = zarn.window;
    zarn.start(dir.path());
    if (!QTest::qWaitForWindowExposed(&window)) {
        std::fprintf(stderr, "the main window was not shown\n");
        return 1;
    }
    // the first game of the run asks a name
    QTest::keyClicks(window.namesDialog()->txtName(), QStringLiteral("Ana"));
    QTest::mouseClick(window.namesDialog()->cmdOK(), Qt::LeftButton);
    // the end of a game may bring a message box that waits for a person: answer it
    QTimer boxes;
    QObject::connect(&boxes, &QTimer::timeout, &boxes, [] {
        if (QWidget *modal = QApplication::activeModalWidget())
            modal->close();
    });
    boxes.start(100);
    SheetPaints paints;
    app.installEventFilter(&paints);

    QList<double> ms;
    QList<double> painted;
    for (int i = 0; i <= games; ++i) {
        if (!runUntil([] { return !QApplication::activeModalWidget(); }, 5000)) {
            std::fprintf(stderr, "a window waits for an answer\n");
            return 1;
        }
        const int before = paints.paints;
        QElapsedTimer t;
        t.start();
        newComputerGame(game, window, ComputerSpeed::Instant);
        if (!runUntil([&game] { return game.state.GameOver; }, 20000)) {
            std::fprintf(stderr, "game %d did not end\n", i);
            return 1;
        }
        const double took = double(t.nsecsElapsed()) / 1e6;
        if (i == 0)
            continue; // the first game warms the caches and the window up
        ms << took;
        painted << double(paints.paints - before);
        std::printf("instant game %d: %.1f ms, %d sheet paints\n", i, took, paints.paints - before);
    }
    std::printf("all-computer 4-player 6-column game at Instant, real window: median %.1f ms (min %.1f, max %.1f) "
                "over %lld games, median %.0f sheet paints a game (target: well under 500 ms)\n",
                Bench::median(ms), Bench::quantile(ms, 0), Bench::quantile(ms, 1), qlonglong(ms.size()),
                Bench::median(painted));
    return 0;
}
