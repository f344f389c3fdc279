// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop program under X, built as src/main.cpp builds it, with the
// computer playing every seat of a 4-player 6-column game at Instant speed:
// how long a whole game takes in the real window, by the wall clock, and how
// many times the sheets were painted meanwhile; and how long the Window menu
// takes to open when the player asks for it while the engine decides, with
// the engine on its own thread (as the program runs) and, for comparison, on
// the window's. Needs an X display (scripts/bench starts Xvfb).
#include "BenchSupport.h"
#include "DesktopProgram.h"

#include "play/ComputerPlayer.h"
#include "play/ComputerTurns.h"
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
#include <QMenu>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <thread>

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

double nowMs()
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Opens the Window menu as a player's click would, at the moment the engine
// starts a decision (on whichever thread it decides), and times it until the
// menu has painted; then closes it. One menu at a time.
class MenuProbe : public QObject {
public:
    explicit MenuProbe(QMenu *menu) : m_menu(menu) { menu->installEventFilter(this); }

    QList<double> ms;
    int wanted = 0;

    // The engine begins a decision: the player clicks now.
    void decisionStarts()
    {
        if (int(ms.size()) + (m_asked ? 1 : 0) >= wanted || m_asked.exchange(true))
            return;
        m_askedAt = nowMs();
        // the click reaches the window through its event queue, as X input does
        QMetaObject::invokeMethod(
            m_menu, [this] { m_menu->popup(m_menu->parentWidget()->mapToGlobal(QPoint(40, 40))); },
            Qt::QueuedConnection);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && m_asked && !m_painted) {
            m_painted = true;
            ms << nowMs() - m_askedAt;
            QMetaObject::invokeMethod(
                m_menu,
                [this] {
                    m_menu->hide();
                    m_painted = false;
                    m_asked = false;
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    QMenu *m_menu;
    std::atomic<bool> m_asked = false;
    bool m_painted = false;
    std::atomic<double> m_askedAt = 0;
};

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
    QTemporaryDir dir;
    DesktopProgram program(20261219);
    Game &game = program.zarn.game;
    ZarnWindow &window = program.zarn.window;
    if (!program.start(dir.path()))
        return 1;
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

    // the games alternate: the engine on its own thread (as the program runs
    // it), and on the window's thread
    QList<double> ms[2];
    QList<double> painted[2];
    for (int i = 0; i <= 2 * games; ++i) {
        const bool background = i % 2 == 0;
        game.computers.setBackground(background);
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
        ms[background] << took;
        painted[background] << double(paints.paints - before);
        std::printf("instant game %d, engine %s: %.1f ms, %d sheet paints\n", i,
                    background ? "on its own thread" : "on the window's", took, paints.paints - before);
    }
    for (const bool background : {true, false})
        std::printf("all-computer 4-player 6-column game at Instant, real window, engine %s: median %.1f ms "
                    "(min %.1f, max %.1f) over %lld games, median %.0f sheet paints a game (target: well under 500 ms)\n",
                    background ? "on its own thread" : "on the window's  ", Bench::median(ms[background]),
                    Bench::quantile(ms[background], 0), Bench::quantile(ms[background], 1),
                    qlonglong(ms[background].size()), Bench::median(painted[background]));

    // The Window menu asked for as decisions start: the engine as it is, and
    // slowed by 100 ms a decision (what a loaded machine made of the slowest).
    QMenu *windowMenu = window.menu(MainMenu::mnuWindow);
    ComputerPlayer &player = game.computers.player();
    for (const int slowMs : {0, 100}) {
        for (const bool background : {false, true}) {
            runUntil([] { return !QApplication::activeModalWidget(); }, 5000);
            game.computers.setBackground(background);
            MenuProbe probe(windowMenu);
            probe.wanted = 60;
            player.beforeDecision = [&probe, slowMs] {
                probe.decisionStarts();
                if (slowMs > 0)
                    std::this_thread::sleep_for(std::chrono::milliseconds(slowMs));
            };
            newComputerGame(game, window, ComputerSpeed::Instant);
            runUntil([&] { return probe.ms.size() >= probe.wanted || game.state.GameOver; }, 30000);
            player.beforeDecision = nullptr;
            runUntil([] { return false; }, 300); // the last menu closes
            std::printf("Window menu opened during a decision, engine %s, decisions slowed by %3d ms: median %.1f ms, "
                        "90th %.1f ms, max %.1f ms over %lld openings (target: within 50 ms)\n",
                        background ? "on its own thread " : "on the window's   ", slowMs, Bench::median(probe.ms),
                        Bench::quantile(probe.ms, 0.9), Bench::quantile(probe.ms, 1), qlonglong(probe.ms.size()));
        }
    }
    game.computers.setBackground(true);
    return 0;
}
