// SPDX-License-Identifier: GPL-3.0-or-later
// Plays seeded one-player games with the engine and writes the table of what
// each row of each column kind was worth by the end of the game; each round
// of games plays with the table of the round before. See README.md.

#include "HeadlessGame.h"
#include "play/ComputerPlayer.h"
#include "engine/RowWorth.h"
#include "rules/CellText.h"
#include "rules/SheetLayout.h"

#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

#include <cstdio>

namespace {

const char *const KindNames[] = {"Down", "Free", "Up", "Middle", "Announce", "Hand"};
const int ColumnsOptionOf[] = {0, 1, 2}; // variant index -> the options dialog's choice

struct Tally {
    double sum = 0, squares = 0;
    int count = 0;
};

engine::WorthTable playRound(const engine::WorthTable &table, int games, quint32 seedBase, double *means)
{
    engine::WorthTable next{};
    for (int variant = 0; variant < 3; ++variant) {
        Tally tally[6][14] = {};
        double total = 0;
        for (int i = 0; i < games; ++i) {
            HeadlessGame h(seedBase + quint32(variant * 100000 + i), 1, ColumnsOptionOf[variant]);
            ComputerPlayer player(h.game, table);
            while (h.game.state.GameOver == 0)
                if (!player.playTurn()) {
                    std::fprintf(stderr, "a game got stuck\n");
                    std::exit(1);
                }
            const Grid &grid = h.game.sheet(1).griMain;
            for (int col = 0; col < h.game.state.columns(); ++col) {
                const int kind = int(columnKind(h.game.state.columns(), col));
                for (int row = 0; row <= ZarnRow; ++row) {
                    if (isSumRow(row))
                        continue;
                    const double v = grid.value(row, col);
                    Tally &t = tally[kind][row];
                    t.sum += v;
                    t.squares += v * v;
                    ++t.count;
                }
                total += grid.value(ColumnTotal, col);
            }
        }
        for (int kind = 0; kind < 6; ++kind)
            for (int row = 0; row < 14; ++row) {
                const Tally &t = tally[kind][row];
                if (t.count == 0)
                    continue;
                const double mean = t.sum / t.count;
                next[size_t(variant)][size_t(kind)][size_t(row)] = {float(mean), float(t.squares / t.count - mean * mean)};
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
        std::fprintf(stderr, "usage: rowworth OUTPUT.cpp [ROUNDS [GAMES]]\n");
        return 2;
    }
    const int rounds = args.size() > 2 ? args[2].toInt() : 4;
    const int games = args.size() > 3 ? args[3].toInt() : 300;

    engine::WorthTable table{}; // round 0: every empty row worth nothing
    for (int round = 1; round <= rounds; ++round) {
        double means[3];
        const engine::WorthTable next = playRound(table, games, quint32(round) * 7919u, means);
        // Later rounds move halfway: a table taken whole from the games of the
        // one before overshoots, and the rounds would swing.
        for (size_t v = 0; v < 3; ++v)
            for (size_t k = 0; k < 6; ++k)
                for (size_t r = 0; r < 14; ++r) {
                    engine::RowWorth &w = table[v][k][r];
                    const engine::RowWorth &n = next[v][k][r];
                    w = round == 1 ? n : engine::RowWorth{(w.mean + n.mean) / 2, (w.variance + n.variance) / 2};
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
    for (int variant = 0; variant < 3; ++variant) {
        out << "        {{ // variant " << variant << "\n";
        for (int kind = 0; kind < 6; ++kind) {
            out << "            {{ // " << KindNames[kind] << "\n               ";
            for (int row = 0; row < 14; ++row) {
                const engine::RowWorth &w = table[size_t(variant)][size_t(kind)][size_t(row)];
                out << " {" << QString::number(w.mean, 'f', 2) << "f, " << QString::number(w.variance, 'f', 1) << "f},";
                if (row == 6)
                    out << "\n               ";
            }
            out << "\n            }},\n";
        }
        out << "        }},\n";
    }
    out << "    }};\n    return table;\n}\n\n} // namespace engine\n";
    return 0;
}
