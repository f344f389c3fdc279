// SPDX-License-Identifier: GPL-3.0-or-later
// The engine against exact optima. The yardsticks (bench/exact) are built
// from the rules alone and share nothing with the engine's valuation:
//  - a lone column (Free in every variant, Middle in the 6-column one, Down
//    and Up as a check) played alone for its twelve turns, solved exactly by
//    dynamic programming;
//  - endgames: positions of one-player games the engine played, taken when k
//    empty cells are left, each solved exactly to the end of the game.
// The engine plays the same positions; at each of its decisions the exact
// solution says what the best choice was worth and what the engine's choice
// was worth. The sum of those differences over a game is the engine's loss
// in that game: its mean is the engine's expected shortfall exactly (it is
// zero when every choice is exact), and its spread is far smaller than that
// of the totals themselves. The totals the engine reached are shown beside.
//   bench_yardstick [GAMES [POSITIONS [PLAYOUTS]]]
// GAMES lone-column games per column (default 1000; 0 leaves them out); POSITIONS endgame
// positions per variant and number of empty cells (default 100), each played
// out PLAYOUTS times (default 10). Seeds start at 7,000,000: never used in tuning.
#include "BenchSupport.h"
#include "engine/Engine.h"
#include "exact/ExactSheet.h"
#include "rules/SheetLayout.h"

#include <QCoreApplication>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <random>

using namespace exact;

namespace {

struct Stat {
    double n = 0, sum = 0, sq = 0;
    void add(double x)
    {
        ++n;
        sum += x;
        sq += x * x;
    }
    double mean() const { return n ? sum / n : 0; }
    double se() const { return n > 1 ? std::sqrt(std::max(0.0, (sq - sum * sum / n) / (n - 1)) / n) : 0; }
};

Kind kindOf(int noc, int col)
{
    switch (columnKind(noc, col)) {
    case ColumnKind::Down: return Kind::Down;
    case ColumnKind::Free: return Kind::Free;
    case ColumnKind::Up: return Kind::Up;
    case ColumnKind::Middle: return Kind::Middle;
    case ColumnKind::Announce: return Kind::Announce;
    case ColumnKind::Hand: return Kind::Hand;
    }
    return Kind::Free;
}

const char *nameOf(Kind k)
{
    static const char *names[] = {"Down", "Free", "Up", "Middle", "Announce", "Hand"};
    return names[int(k)];
}

// A game in progress as both sides see it: the exact solution's state and the
// engine's sheet, column `engineCol[c]` of the engine's sheet being column c
// of the exact one (a lone column sits in its place on a sheet whose other
// columns are complete).
struct Table {
    ExactSheet &exact;
    const Dice &dice;
    int noc;
    std::vector<int> engineCol;
    ExactSheet::State state{};
    engine::Sheet sheet;
    double points = 0; // certain so far

    int exactCol(int col) const
    {
        for (size_t c = 0; c < engineCol.size(); ++c)
            if (engineCol[c] == col)
                return int(c);
        return -1;
    }
    bool over() const
    {
        for (int c = 0; c < exact.columns(); ++c)
            if (!state[size_t(c)].complete())
                return false;
        return true;
    }
    int empty() const
    {
        int n = 0;
        for (int c = 0; c < exact.columns(); ++c)
            n += __builtin_popcount(PlayerRows & ~state[size_t(c)].filled);
        return n;
    }
    void write(int col, int row, int score)
    {
        int p = 0;
        state[size_t(col)] = state[size_t(col)].write(row, score, p);
        points += p;
        sheet.columns[size_t(engineCol[size_t(col)])].set(row, score);
    }
};

int positionOf(const Dice &d, const std::array<int, 6> &dice)
{
    std::array<int, 7> c{};
    for (int i = 0; i < d.nod(); ++i)
        ++c[size_t(dice[size_t(i)])];
    return d.positionOf(c);
}

int keptSet(const Dice &d, const std::array<int, 6> &dice, const std::array<bool, 6> &keep)
{
    // the multiset index of the kept dice: walk the sets by adding faces
    std::array<int, 7> c{};
    for (int i = 0; i < d.nod(); ++i)
        if (keep[size_t(i)])
            ++c[size_t(dice[size_t(i)])];
    int set = d.empty();
    for (int f = 1; f <= 6; ++f)
        for (int n = 0; n < c[size_t(f)]; ++n)
            set = d.add(set, f);
    return set;
}

// The wall-clock time of every engine decision since it was last cleared, in ms.
std::vector<double> decisionTimes;

double seconds(std::chrono::steady_clock::time_point since)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// One turn played by the engine. With `judge`, each decision is weighed by
// the exact solution and the difference to the best choice added to `loss`.
bool engineTurn(engine::Engine &eng, Table &t, std::mt19937 &rng, bool judge, double &loss)
{
    const Dice &d = t.dice;
    std::uniform_int_distribution<int> face(1, 6);
    const std::vector<Target> targets = t.exact.targets(t.state);
    const bool forced = t.exact.mustAnnounceOrHand(t.state);
    Turn turn;
    if (judge)
        turn = t.exact.turn(t.state);
    engine::Position pos;
    pos.sheet = t.sheet;
    pos.nod = d.nod();
    for (const Target &x : targets) {
        const size_t col = size_t(t.engineCol[size_t(x.col)]);
        if (x.first)
            pos.writableFirst[col] |= std::uint16_t(1u << x.row);
        if (x.later)
            pos.writableLater[col] |= std::uint16_t(1u << x.row);
    }
    for (int i = 0; i < d.nod(); ++i)
        pos.dice[size_t(i)] = face(rng);
    pos.throwNumber = 2;
    int announcedIndex = -1;
    for (int steps = 0; steps < 20; ++steps) {
        const bool announced = pos.announcement.hasRow();
        pos.canThrow = pos.throwNumber <= 3 && (announced || !forced || pos.throwNumber > 2);
        pos.canAssign = pos.throwNumber == 2 && !announced;
        pos.canWrite = true;
        const int p = positionOf(d, pos.dice);
        if (announced && pos.throwNumber == 4) { // written by itself
            t.write(t.exact.announceColumn(), pos.announcement.row(), d.score(p, pos.announcement.row()));
            return true;
        }
        const auto asked = std::chrono::steady_clock::now();
        const engine::Action a = eng.decide(pos);
        decisionTimes.push_back(seconds(asked) * 1e3);
        double best = Never, chosen = Never;
        if (judge) {
            if (announced) {
                const size_t i = size_t(announcedIndex);
                best = turn.announcedStop[i][size_t(p)];
                const auto &keeps = pos.throwNumber == 2 ? turn.announcedKeepFirst[i] : turn.announcedKeepSecond[i];
                best = std::max(best, d.bestKeep(keeps)[size_t(p)]);
                if (a.kind == engine::Action::Kind::Write)
                    chosen = turn.announcedStop[i][size_t(p)];
                else if (a.kind == engine::Action::Kind::Throw)
                    chosen = keeps[size_t(keptSet(d, pos.dice, a.keep))];
            } else {
                const bool first = pos.throwNumber == 2;
                best = first ? turn.firstStop[size_t(p)] : turn.laterStop[size_t(p)];
                const auto &keeps = first ? turn.keepFirst : turn.keepSecond;
                if (pos.canThrow)
                    best = std::max(best, d.bestKeep(keeps)[size_t(p)]);
                if (first)
                    for (const auto &ann : turn.announcedAfterFirst)
                        best = std::max(best, ann[size_t(p)]);
                if (a.kind == engine::Action::Kind::Write)
                    chosen = t.exact.worth(t.state, a.row, t.exactCol(a.col), d.score(p, a.row));
                else if (a.kind == engine::Action::Kind::Throw)
                    chosen = keeps[size_t(keptSet(d, pos.dice, a.keep))];
                else if (a.kind == engine::Action::Kind::Announce)
                    for (size_t i = 0; i < turn.announceRows.size(); ++i)
                        if (turn.announceRows[i] == a.row)
                            chosen = turn.announcedAfterFirst[i][size_t(p)];
            }
            if (!(chosen > Never))
                return false;
            loss += best - chosen;
        }
        switch (a.kind) {
        case engine::Action::Kind::Write:
            if (announced)
                t.write(t.exact.announceColumn(), pos.announcement.row(), d.score(p, pos.announcement.row()));
            else
                t.write(t.exactCol(a.col), a.row, d.score(p, a.row));
            return true;
        case engine::Action::Kind::Announce:
            pos.announcement = Announcement::of(a.row);
            for (size_t i = 0; i < turn.announceRows.size(); ++i)
                if (turn.announceRows[i] == a.row)
                    announcedIndex = int(i);
            break;
        case engine::Action::Kind::Throw:
            for (int i = 0; i < d.nod(); ++i) {
                pos.kept[size_t(i)] = a.keep[size_t(i)];
                if (!a.keep[size_t(i)])
                    pos.dice[size_t(i)] = face(rng);
            }
            ++pos.throwNumber;
            break;
        case engine::Action::Kind::None:
            return false;
        }
    }
    return false;
}

// A sheet of `noc` columns whose columns other than `col` are complete.
engine::Sheet othersComplete(int noc, int col)
{
    engine::Sheet s;
    s.noc = noc;
    for (int c = 0; c < noc; ++c)
        if (c != col)
            for (int row = 0; row <= 13; ++row)
                if (row != 6 && row != 9)
                    s.columns[size_t(c)].set(row, 0);
    return s;
}

void loneColumns(int games)
{
    std::printf("\n## Lone columns\n\n");
    std::printf("| variant | column | exact optimum | states | solved in | engine (exact less its loss) | se | engine's "
                "totals | se | of optimum |\n|---|---|---|---|---|---|---|---|---|---|\n");
    struct Case {
        int option;
        int col;
    };
    const Case cases[] = {{0, 1}, {1, 1}, {2, 1}, {2, 3}, {0, 0}, {0, 2}, {2, 0}, {2, 2}};
    const Dice five(5), six(6);
    // a lone column with six dice is the same game in both variants that have them
    std::map<std::pair<int, Kind>, std::pair<std::unique_ptr<ExactSheet>, double>> solved;
    for (const Case &c : cases) {
        const int noc = c.option == 2 ? 6 : 4, nod = c.option == 0 ? 5 : 6;
        const Dice &dice = nod == 5 ? five : six;
        const Kind kind = kindOf(noc, c.col);
        auto &[solution, took] = solved[{nod, kind}];
        if (!solution) {
            solution = std::make_unique<ExactSheet>(dice, std::vector<Kind>{kind});
            const auto start = std::chrono::steady_clock::now();
            solution->value({});
            took = seconds(start);
        }
        ExactSheet &exactSheet = *solution;
        const double optimum = exactSheet.value({});
        engine::Engine eng;
        Stat loss, totals;
        for (int g = 0; g < games; ++g) {
            std::mt19937 rng(7000000u + 10000u * unsigned(c.option) + 1000u * unsigned(c.col) + unsigned(g));
            Table t{exactSheet, dice, noc, {c.col}, {}, othersComplete(noc, c.col), 0};
            double l = 0;
            while (!t.over())
                if (!engineTurn(eng, t, rng, true, l)) {
                    std::fprintf(stderr, "the engine's turn failed\n");
                    return;
                }
            loss.add(l);
            totals.add(t.points);
        }
        const double value = optimum - loss.mean();
        std::printf("| %d/%d | %s | %.1f | %zu | %.1f s | %.1f | %.2f | %.1f | %.1f | %.1f%% ± %.1f |\n", noc, nod,
                    nameOf(kind), optimum, exactSheet.solvedStates(), took, value, loss.se(), totals.mean(),
                    totals.se(), 100 * value / optimum, 100 * loss.se() / optimum);
        std::fflush(stdout);
    }
}

void endgames(int positions, int playouts)
{
    std::printf("\n## Endgames\n\n");
    std::printf("| variant | empty cells | positions x playouts | still to come (exact) | engine's mean loss | se | "
                "of what is to come | playouts with a loss | exact solve, mean / max | engine's decisions: median / 99%% / max |\n|---|---|---|---|---|---|---|---|---|---|\n");
    const Dice five(5), six(6);
    for (int option = 0; option < 3; ++option) {
        const int noc = option == 2 ? 6 : 4, nod = option == 0 ? 5 : 6;
        const Dice &dice = nod == 5 ? five : six;
        std::vector<Kind> kinds;
        std::vector<int> cols;
        for (int c = 0; c < noc; ++c) {
            kinds.push_back(kindOf(noc, c));
            cols.push_back(c);
        }
        for (int empty : {2, 4, 6}) {
            Stat loss, toCome, lossyGames, solve;
            double slowest = 0;
            std::vector<double> times;
            for (int i = 0; i < positions; ++i) {
                engine::Engine eng; // a new game: nothing of the last one remembered
                ExactSheet exactSheet(dice, kinds);
                std::mt19937 rng(8000000u + 100000u * unsigned(option) + 1000u * unsigned(empty) + unsigned(i));
                engine::Sheet blank;
                blank.noc = noc;
                Table t{exactSheet, dice, noc, cols, {}, blank, 0};
                double unused = 0;
                while (t.empty() > empty)
                    if (!engineTurn(eng, t, rng, false, unused))
                        return;
                const auto start = std::chrono::steady_clock::now();
                const double optimum = exactSheet.value(t.state);
                const double took = seconds(start);
                solve.add(took);
                slowest = std::max(slowest, took);
                toCome.add(optimum);
                for (int k = 0; k < playouts; ++k) {
                    Table play = t;
                    decisionTimes.clear();
                    double l = 0;
                    while (!play.over())
                        if (!engineTurn(eng, play, rng, true, l))
                            return;
                    loss.add(l);
                    lossyGames.add(l > 1e-3 ? 1 : 0);
                    times.insert(times.end(), decisionTimes.begin(), decisionTimes.end());
                }
            }
            QList<double> all(times.begin(), times.end());
            std::printf("| %d/%d | %d | %d x %d | %.1f | %.2f | %.2f | %.1f%% | %.0f%% of playouts | %.0f / %.0f ms | "
                        "%.2f / %.1f / %.1f ms |\n",
                        noc, nod, empty, positions, playouts, toCome.mean(), loss.mean(), loss.se(),
                        100 * loss.mean() / toCome.mean(), 100 * lossyGames.mean(), 1e3 * solve.mean(), 1e3 * slowest,
                        Bench::quantile(all, 0.5), Bench::quantile(all, 0.99), all.isEmpty() ? 0.0 : *std::max_element(all.begin(), all.end()));
            std::fflush(stdout);
        }
    }
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int games = argc > 1 ? std::max(0, atoi(argv[1])) : 1000;
    const int positions = argc > 2 ? std::max(1, atoi(argv[2])) : 100;
    const int playouts = argc > 3 ? std::max(1, atoi(argv[3])) : 10;
    Bench::printMachine();
    if (games > 0)
        loneColumns(games);
    endgames(positions, playouts);
    return 0;
}
