// SPDX-License-Identifier: GPL-3.0-or-later
// Plays seeded one-player games with the engine and writes the table of what
// each row of each column kind went on to be worth, by how much of the game
// was left; each round of games plays with the table of the round before.
// See README.md.

#include "HeadlessGame.h"
#include "play/ComputerPlayer.h"
#include "engine/RowWorth.h"
#include "rules/CellText.h"
#include "rules/SheetLayout.h"

#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

#include <cstdio>
#include <memory>
#include <vector>

namespace {

const char *const KindNames[] = {"Down", "Free", "Up", "Middle", "Announce", "Hand"};
const int ColumnsOptionOf[] = {0, 1, 2}; // variant index -> the options dialog's choice
// How many samples a clock step needs before its own mean counts as much as
// the mean of the row over the whole game (steps with few samples lean on it).
constexpr double Prior = 25;

struct Tally {
    double sum = 0, squares = 0, count = 0;
    void add(double v)
    {
        sum += v;
        squares += v * v;
        ++count;
    }
};

// The empty player cells of the sheet, bit r of entry c for row r of column c.
std::array<std::uint16_t, 6> emptyCells(const Grid &grid, int noc, int &count)
{
    std::array<std::uint16_t, 6> open{};
    count = 0;
    for (int col = 0; col < noc; ++col)
        for (int row = 0; row <= ZarnRow; ++row)
            if (!isSumRow(row) && !grid.filled(row, col)) {
                open[size_t(col)] |= std::uint16_t(1u << row);
                ++count;
            }
    return open;
}

engine::WorthTable playRound(const engine::WorthTable &table, int games, quint32 seedBase, double *means)
{
    engine::WorthTable next{};
    for (int variant = 0; variant < 3; ++variant) {
        // per clock step, kind and row; and per kind and row over the whole game
        std::vector<Tally> byStep(size_t(engine::ClockSteps * 6 * 14));
        std::vector<Tally> whole(6 * 14);
        double total = 0;
        for (int i = 0; i < games; ++i) {
            HeadlessGame h(seedBase + quint32(variant * 100000 + i), 1, ColumnsOptionOf[variant]);
            const int noc = h.game.state.columns();
            auto player = std::make_unique<ComputerPlayer>(h.game, table);
            // after each turn: the cells still open, and how many
            std::vector<std::pair<int, std::array<std::uint16_t, 6>>> snapshots;
            while (h.game.state.GameOver == 0) {
                if (!player->playTurn()) {
                    std::fprintf(stderr, "a game got stuck\n");
                    std::exit(1);
                }
                int count = 0;
                const auto open = emptyCells(h.game.sheet(1).griMain, noc, count);
                if (count > 0)
                    snapshots.push_back({count, open});
            }
            const Grid &grid = h.game.sheet(1).griMain;
            for (int col = 0; col < noc; ++col) {
                const int kind = int(columnKind(noc, col));
                for (int row = 0; row <= ZarnRow; ++row)
                    if (!isSumRow(row))
                        whole[size_t(kind * 14 + row)].add(grid.value(row, col));
                total += grid.value(ColumnTotal, col);
            }
            for (const auto &[count, open] : snapshots)
                for (int col = 0; col < noc; ++col) {
                    const int kind = int(columnKind(noc, col));
                    for (int row = 0; row <= ZarnRow; ++row)
                        if (open[size_t(col)] >> row & 1)
                            byStep[size_t((engine::clockStep(count) * 6 + kind) * 14 + row)].add(grid.value(row, col));
                }
        }
        for (int kind = 0; kind < 6; ++kind)
            for (int row = 0; row < 14; ++row) {
                const Tally &w = whole[size_t(kind * 14 + row)];
                if (w.count == 0)
                    continue;
                const double mean = w.sum / w.count, meanSquare = w.squares / w.count;
                for (int step = 0; step < engine::ClockSteps; ++step) {
                    const Tally &t = byStep[size_t((step * 6 + kind) * 14 + row)];
                    // the step's own samples, leaning on the whole game's where they are few
                    const double m = (t.sum + Prior * mean) / (t.count + Prior);
                    const double sq = (t.squares + Prior * meanSquare) / (t.count + Prior);
                    next[size_t(variant)][size_t(step)][size_t(kind)][size_t(row)] = {float(m), float(std::max(0.0, sq - m * m))};
                }
            }
        means[variant] = total / games;
    }
    return next;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: rowworth OUTPUT.cpp [ROUNDS [GAMES [fresh]]]\n");
        return 2;
    }
    const int rounds = args.size() > 2 ? args[2].toInt() : 3;
    const int games = args.size() > 3 ? args[3].toInt() : 300;
    const bool fresh = args.size() > 4 && args[4] == QLatin1String("fresh");

    // round 0: the table built in, or with `fresh` every empty row worth nothing
    engine::WorthTable table = fresh ? engine::WorthTable{} : engine::rowWorth();
    for (int round = 1; round <= rounds; ++round) {
        double means[3];
        const engine::WorthTable next = playRound(table, games, quint32(round) * 7919u, means);
        // Later rounds move halfway: a table taken whole from the games of the
        // one before overshoots, and the rounds would swing.
        const bool whole = fresh && round == 1;
        for (size_t v = 0; v < 3; ++v)
            for (size_t s = 0; s < size_t(engine::ClockSteps); ++s)
                for (size_t k = 0; k < 6; ++k)
                    for (size_t r = 0; r < 14; ++r) {
                        engine::RowWorth &w = table[v][s][k][r];
                        const engine::RowWorth &n = next[v][s][k][r];
                        w = whole ? n : engine::RowWorth{(w.mean + n.mean) / 2, (w.variance + n.variance) / 2};
                    }
        std::fprintf(stderr, "round %d: mean totals %.1f %.1f %.1f\n", round, means[0], means[1], means[2]);
    }

    QFile file(args[1]);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(args[1]));
        return 1;
    }
    QTextStream out(&file);
    out << "// SPDX-License-Identifier: GPL-3.0-or-later\n";
    out << "// Made by tools/rowworth (" << rounds << " rounds of " << games
        << " games per variant); do not edit by hand.\n\n"
        << "#include \"engine/RowWorth.h\"\n\nnamespace engine {\n\n"
        << "const WorthTable &rowWorth()\n{\n    static const WorthTable table = {{\n";
    // one line a column kind, so that the table reads as a grid: a clock
    // step opens on its first kind and closes on its last
    for (int variant = 0; variant < 3; ++variant) {
        out << "        {{ // variant " << variant << "\n";
        for (int step = 0; step < engine::ClockSteps; ++step) {
            for (int kind = 0; kind < 6; ++kind) {
                out << (kind == 0 ? "            {{" : "              ") << "{{";
                for (int row = 0; row < 14; ++row) {
                    const engine::RowWorth &w = table[size_t(variant)][size_t(step)][size_t(kind)][size_t(row)];
                    out << (row ? ", {" : "{") << QString::number(w.mean, 'f', 2) << "f, "
                        << QString::number(w.variance, 'f', 1) << "f}";
                }
                out << "}}" << (kind == 5 ? "}}," : ",") << " // ";
                if (kind == 0)
                    out << step * 4 << " to " << step * 4 + 3 << " cells left: ";
                out << KindNames[kind] << "\n";
            }
        }
        out << "        }},\n";
    }
    out << "    }};\n    return table;\n}\n\n} // namespace engine\n";
    return 0;
}
