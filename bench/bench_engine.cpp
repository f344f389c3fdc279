// SPDX-License-Identifier: GPL-3.0-or-later
// Strength and speed of the engine: seeded one-player games in every variant
// for three players side by side (the tests' random legal player, a greedy
// player, the engine), and the time of every engine decision by the thread's
// processor time and by the wall clock.
//   bench_engine [GAMES [SETS [FIRST]]]
// plays GAMES games per variant from each of SETS seed sets, FIRST the first
// (default 500 games from sets 1 to 4). Set 0 holds the seeds published in the
// first figures; the sets from 1 on were never played while the engine and its
// row-worth table were tuned (the table's generator uses seeds below 300,000).
#include "AutoPlayer.h"
#include "BenchSupport.h"
#include "HeadlessGame.h"
#include "play/ComputerPlayer.h"
#include "play/Decisions.h"
#include "play/DiceFlow.h"
#include "play/TurnFlow.h"
#include "rules/CellText.h"
#include "rules/ColumnRules.h"

#include <QCoreApplication>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>

namespace {

// The processor time of this thread: the machine is shared, and a decision
// should not be charged for the time others had the processor.
double threadMilliseconds()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

double wallMilliseconds()
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// The seed of game `i` of a variant in a seed set. Set 0 is the published one.
quint32 seedOf(int set, int option, int i) { return quint32(1000000 * set + 1000 * option + i + 1); }

int finalTotal(Game &g) { return g.sheet(1).result.value_or(0); }

// Writes the legal cell that scores most now (the first of equals).
void writeBest(Game &g)
{
    const Grid &grid = g.currentSheet().griMain;
    const FaceCounts counts = countFaces(g.state.DiceValues, g.state.dice());
    int bestRow = -1, bestCol = -1, best = -1;
    for (int col = 0; col < g.state.columns(); ++col)
        for (int row = 0; row <= ZarnRow; ++row)
            if (IsCellWritable(grid, row, col)
                && columnRule(grid, g.state.columns(), row, col, g.state.announcement, g.state.ThrowNumber) == ClickOutcome::Write
                && scoreRow(counts, row) > best) {
                best = scoreRow(counts, row);
                bestRow = row;
                bestCol = col;
            }
    g.turn.clickCell(g.state.CurrentPlayer, bestRow, bestCol);
}

// Greedy: keeps the dice of its most frequent face (the higher of equals),
// throws three times and writes where the dice score most; it never announces,
// and writes by hand when the game allows nothing else.
bool playGreedy(Game &g)
{
    for (int steps = 0; steps < 100000 && !g.state.GameOver; ++steps) {
        DiceWindow &w = g.frmDices;
        if (g.currentSheet().griMain.Enabled) {
            writeBest(g);
        } else if (g.state.ThrowNumber == 1) {
            g.dice.cmdThrow_Click();
        } else if (w.cmdThrow.enabled) {
            const FaceCounts counts = countFaces(g.state.DiceValues, g.state.dice());
            int face = 6;
            for (int f = 6; f >= 1; --f)
                if (counts[f] > counts[face])
                    face = f;
            for (int i = 0; i < g.state.dice(); ++i)
                if (g.state.KeptDice[i] != (g.state.DiceValues[i] == face))
                    g.dice.User_Dice_Click(i);
            g.dice.cmdThrow_Click();
        } else if (w.cmdWrite.enabled) {
            g.decisions.cmdWrite_Click();
        } else {
            return false;
        }
    }
    return g.state.GameOver;
}

struct Figures {
    QList<double> totals;
    double mean() const
    {
        double m = 0;
        for (double t : totals)
            m += t;
        return m / double(totals.size());
    }
    // The sample standard deviation of the totals.
    double spread() const
    {
        const double m = mean();
        double var = 0;
        for (double t : totals)
            var += (t - m) * (t - m);
        return totals.size() > 1 ? std::sqrt(var / double(totals.size() - 1)) : 0;
    }
    // The standard error of the mean: how far the mean of other seeds may
    // fall from this one by chance.
    double standardError() const { return spread() / std::sqrt(double(totals.size())); }
    void print(const char *player, int noc) const
    {
        std::printf("| %-7s | %7.1f | %4.1f | %7.1f | %6.1f | %5.0f | %5.0f | %5.1f%% |\n", player, mean(),
                    standardError(), Bench::quantile(totals, 0.5), spread(), Bench::quantile(totals, 0.1),
                    Bench::quantile(totals, 0.9), 100 * mean() / (noc * 542.0));
    }
};

struct DecisionTimes {
    std::vector<double> processor, wall;
    double processorStart = 0, wallStart = 0;
    void print(const char *clock, const std::vector<double> &times) const
    {
        QList<double> all(times.begin(), times.end());
        std::printf("engine decisions by %s: %zu, median %.3f ms, 99%% %.3f ms, maximum %.3f ms (targets 5, 50 and 200 ms)\n",
                    clock, times.size(), Bench::quantile(all, 0.5), Bench::quantile(all, 0.99),
                    *std::max_element(times.begin(), times.end()));
    }
};

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int games = argc > 1 ? std::max(1, atoi(argv[1])) : 500;
    const int sets = argc > 2 ? std::max(1, atoi(argv[2])) : 4;
    const int firstSet = argc > 3 ? std::max(0, atoi(argv[3])) : 1;
    Bench::printMachine();
    std::printf("seed sets %d to %d, %d games each per variant%s\n", firstSet, firstSet + sets - 1, games,
                firstSet == 0 ? " (set 0: the published seeds)" : "");
    DecisionTimes times;
    bool allMet = true;
    for (int option = 0; option < 3; ++option) {
        Figures random, greedy, engine;
        QList<double> engineSetMeans;
        int noc = 4;
        for (int set = firstSet; set < firstSet + sets; ++set) {
            Figures engineOfSet;
            for (int i = 0; i < games; ++i) {
                const quint32 seed = seedOf(set, option, i);
                {
                    HeadlessGame h(seed, 1, option);
                    noc = h.game.state.columns();
                    AutoPlayer bot(h.game, seed, {true, false});
                    if (!bot.playToEnd())
                        return std::fprintf(stderr, "random game %u stuck\n", seed), 1;
                    random.totals << finalTotal(h.game);
                }
                {
                    HeadlessGame h(seed, 1, option);
                    if (!playGreedy(h.game))
                        return std::fprintf(stderr, "greedy game %u stuck\n", seed), 1;
                    greedy.totals << finalTotal(h.game);
                }
                {
                    HeadlessGame h(seed, 1, option);
                    ComputerPlayer player(h.game);
                    player.beforeDecision = [&times] {
                        times.processorStart = threadMilliseconds();
                        times.wallStart = wallMilliseconds();
                    };
                    player.afterDecision = [&times] {
                        times.wall.push_back(wallMilliseconds() - times.wallStart);
                        times.processor.push_back(threadMilliseconds() - times.processorStart);
                    };
                    while (!h.game.state.GameOver)
                        if (!player.playTurn())
                            return std::fprintf(stderr, "engine game %u stuck\n", seed), 1;
                    engine.totals << finalTotal(h.game);
                    engineOfSet.totals << finalTotal(h.game);
                }
            }
            engineSetMeans << engineOfSet.mean();
        }
        std::printf("\nvariant %d (%d games each): final totals; se is the standard error of the mean\n\n", option + 1,
                    int(engine.totals.size()));
        std::printf("| player  |    mean |   se |  median | spread |  10%%  |  90%%  | of max |\n");
        std::printf("|---------|---------|------|---------|--------|-------|-------|--------|\n");
        random.print("random", noc);
        greedy.print("greedy", noc);
        engine.print("engine", noc);
        std::printf("\nengine mean of each seed set:");
        for (double m : engineSetMeans)
            std::printf(" %.1f", m);
        const double lead = engine.mean() / greedy.mean() - 1;
        std::printf("\nengine over greedy: %+.1f%% (target more than +20%%)\n", 100 * lead);
        allMet = allMet && lead > 0.20;
    }
    std::printf("\n");
    times.print("processor time of the thread", times.processor);
    times.print("wall clock", times.wall);
    for (const std::vector<double> *clock : {&times.processor, &times.wall}) {
        QList<double> all(clock->begin(), clock->end());
        allMet = allMet && Bench::quantile(all, 0.5) < 5 && Bench::quantile(all, 0.99) < 50
                 && *std::max_element(clock->begin(), clock->end()) < 200;
    }
    std::printf("%s\n", allMet ? "every target met" : "a target was missed");
    return 0;
}
