// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop program under X, built as src/main.cpp builds it: peak resident
// memory after start-up, after the first and after the tenth complete
// 4-player 6-column game of one run (against minimal_window started beside
// it), and the time from a player's input (Throw!, a die, a cell) until the
// windows have repainted. The games are played through the widgets: button
// and cell clicks, as a person plays. Needs an X display (scripts/bench
// starts Xvfb).
#include "BenchSupport.h"
#include "DesktopProgram.h"
#include "LegalCells.h"
#include "XLaunch.h"

#include "play/DiceSource.h"
#include "play/Game.h"
#include "rules/ColumnRules.h"
#include "shell/DiceView.h"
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
#include <QRandomGenerator>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>
#include <QTimer>

#include <cstring>

namespace {

// Counts the paint events of every widget, to know when a repaint is over.
class PaintCounter : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

// Runs the event loop for a while. The program's own loop (exec) also deletes
// the widgets closed meanwhile; processEvents alone never does.
void settle(int ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) {
        QApplication::processEvents(QEventLoop::AllEvents, 20);
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Latency samples are written to a scratch file, not kept in memory: the
// resident size of this process is what the benchmark watches from game to
// game, and thousands of samples a game would grow it by themselves.
class SampleLog {
public:
    SampleLog() { m_file.open(); }

    SampleLog &operator<<(double ms)
    {
        m_file.write(reinterpret_cast<const char *>(&ms), sizeof ms);
        return *this;
    }

    // Every sample so far, read back once the measuring is over.
    QList<double> values()
    {
        m_file.flush();
        const qint64 end = m_file.pos();
        m_file.seek(0);
        const QByteArray bytes = m_file.readAll();
        m_file.seek(end);
        QList<double> samples(bytes.size() / qsizetype(sizeof(double)));
        std::memcpy(samples.data(), bytes.constData(), size_t(samples.size()) * sizeof(double));
        return samples;
    }

private:
    QTemporaryFile m_file;
};

// Plays through the widgets and times every input until the repaint it caused is done.
class WidgetPlayer {
public:
    WidgetPlayer(Game &game, ZarnWindow &window, PaintCounter &counter, quint32 seed)
        : g(game), w(window), m_paints(counter), m_random(seed)
    {
    }

    SampleLog throwMs, dieMs, cellMs;

    bool playToEnd()
    {
        for (int i = 0; i < 20000 && !g.state.GameOver; ++i)
            if (!step())
                return false;
        return g.state.GameOver;
    }

private:
    bool chance(int percent) { return int(m_random.bounded(100)) < percent; }

    // The input, then the event loop until no further paint follows.
    double timed(const std::function<void()> &input)
    {
        QElapsedTimer t;
        t.start();
        input();
        qint64 end = t.nsecsElapsed();
        for (int idle = 0; idle < 2;) {
            const int before = m_paints.paints;
            QApplication::processEvents();
            if (m_paints.paints != before) {
                end = t.nsecsElapsed();
                idle = 0;
            } else {
                ++idle;
            }
        }
        return double(end) / 1e6;
    }

    void click(QWidget *widget, const QPoint &at = {})
    {
        QTest::mouseClick(widget, Qt::LeftButton, {}, at.isNull() ? widget->rect().center() : at);
    }

    bool step()
    {
        GameState &s = g.state;
        const DiceWindow &dw = g.frmDices;
        const Grid &grid = g.currentSheet().griMain;
        if (grid.Enabled && !s.announcement.isArmed()) {
            const QList<QPair<int, int>> cells = legalCells(g);
            if (cells.isEmpty())
                return false;
            const auto cell = cells.at(int(m_random.bounded(int(cells.size()))));
            SheetView *view = w.sheetViews().value(s.CurrentPlayer - 1);
            const QPoint at = view->cellGeometry(cell.first, cell.second).center();
            cellMs << timed([&] { click(view, at); });
            return true;
        }
        if (!dw.loaded || !dw.enabled || !w.diceView())
            return false;
        DiceView *dice = w.diceView();
        if (s.ThrowNumber == 1) {
            throwMs << timed([&] { click(dice->cmdThrow()); });
        } else if (dw.cmdThrow.enabled && chance(90)) {
            for (int i = 0; i < s.dice(); ++i)
                if (chance(30))
                    dieMs << timed([&] { QTest::mousePress(dice->die(i), Qt::LeftButton); });
            throwMs << timed([&] { click(dice->cmdThrow()); });
        } else if (dw.cmdWrite.enabled) {
            click(dice->cmdWrite());
            QApplication::processEvents();
        } else {
            return false;
        }
        return true;
    }

    Game &g;
    ZarnWindow &w;
    PaintCounter &m_paints;
    QRandomGenerator m_random;
};

void enterNames(ZarnWindow &window, int players)
{
    for (int p = 1; p <= players; ++p) {
        QApplication::processEvents();
        QLineEdit *edit = window.namesDialog()->txtName();
        edit->selectAll();
        QTest::keyClicks(edit, QStringLiteral("Player %1").arg(p));
        QTest::mouseClick(window.namesDialog()->cmdOK(), Qt::LeftButton);
    }
    QApplication::processEvents();
}

void printLatency(const char *what, const QList<double> &ms)
{
    std::printf("shell latency, %-34s median %6.3f ms, 90th %6.3f ms, 99th %6.3f ms over %lld inputs\n", what,
                Bench::median(ms), Bench::quantile(ms, 0.9), Bench::quantile(ms, 0.99), qlonglong(ms.size()));
}

} // namespace

int main(int argc, char **argv)
{
    const int games = argc > 1 ? std::max(2, atoi(argv[1])) : 10;
    Bench::printMachine();
    QTemporaryDir dir;
    double minimalPeak = 0;
    {
        XLaunch x;
        if (!x.connected()) {
            std::printf("skipped: no X display (run it through scripts/bench, which starts Xvfb)\n");
            return 0;
        }
        QList<double> peaks;
        x.run(QStringLiteral(MINIMAL_PATH), dir.path(), 0);
        for (int i = 0; i < 5; ++i)
            peaks << Bench::mib(x.run(QStringLiteral(MINIMAL_PATH), dir.path(), 1000).peakKb);
        minimalPeak = Bench::median(peaks);
    }

    // as src/main.cpp, with a fixed seed and the files in a folder of its own
    QApplication app(argc, argv);
    DesktopProgram program(20261205);
    Game &game = program.zarn.game;
    ZarnWindow &window = program.zarn.window;
    if (!program.start(dir.path()))
        return 1;
    enterNames(window, 1);
    settle(1000);
    const long startupPeak = Bench::statusKb(0, "VmHWM");

    // a message box would wait for a person: answer it
    QTimer boxes;
    QObject::connect(&boxes, &QTimer::timeout, &boxes, [] {
        if (QWidget *modal = QApplication::activeModalWidget())
            modal->close();
    });
    boxes.start(200);

    PaintCounter counter;
    app.installEventFilter(&counter);
    WidgetPlayer player(game, window, counter, 7);
    QList<long> peakAfter, residentAfter;
    for (int i = 1; i <= games; ++i) {
        game.state.ColumnsOption = Variant::SixSix;
        game.state.PendingPlayerCount = 4;
        window.mainMenu().mnuGameNew_Click();
        enterNames(window, 4);
        if (!player.playToEnd()) {
            std::fprintf(stderr, "game %d got stuck\n", i);
            return 1;
        }
        settle(300);
        peakAfter << Bench::statusKb(0, "VmHWM");
        residentAfter << Bench::statusKb(0, "VmRSS");
        std::printf("game %2d: peak RSS %ld kB, resident %ld kB\n", i, peakAfter.last(), residentAfter.last());
    }

    std::printf("minimal_window peak RSS after start-up (median of 5): %.1f MiB\n", minimalPeak);
    std::printf("peak RSS after start-up: %.1f MiB, ratio %.2fx the minimal program (target <= 1.2x)\n",
                Bench::mib(startupPeak), Bench::mib(startupPeak) / minimalPeak);
    std::printf("peak RSS after the first complete 4-player 6-column game: %.1f MiB, ratio %.2fx (target <= 1.2x)\n",
                Bench::mib(peakAfter.first()), Bench::mib(peakAfter.first()) / minimalPeak);
    std::printf("growth from game 1 to game %d: peak RSS %+ld kB, resident %+ld kB (target: none)\n", games,
                peakAfter.last() - peakAfter.first(), residentAfter.last() - residentAfter.first());
    printLatency("Throw! to repainted:", player.throwMs.values());
    printLatency("click on a die to repainted:", player.dieMs.values());
    printLatency("click on a cell to repainted:", player.cellMs.values());
    return 0;
}
