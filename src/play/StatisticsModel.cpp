// SPDX-License-Identifier: GPL-3.0-or-later
#include "play/StatisticsModel.h"

#include <algorithm>
#include <map>
#include <tuple>

// Games are ordered by finish time before grouping, so each line's when and totals lists come out
// in play order; stable_sort keeps games with equal times in their input order.
StatisticsModel::StatisticsModel(const QList<PlayedGame> &games)
{
    QList<PlayedGame> ordered = games;
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const PlayedGame &a, const PlayedGame &b) { return a.finished < b.finished; });

    // people before the computer; names compared as a player reads them
    using Key = std::tuple<bool, QString, QString, int>;
    // The map is iterated in key order: false (a person) before true (the computer), then the
    // case-folded name, then the exact name, so names differing only in case get separate lines,
    // then the variant.
    std::map<Key, Line> lines;
    for (const PlayedGame &game : std::as_const(ordered)) {
        Line &line = lines[Key{game.computer, game.player.toCaseFolded(), game.player, int(game.variant)}];
        if (line.games == 0) {
            line.player = game.player;
            line.variant = game.variant;
            line.computer = game.computer;
            // Seeding bestTotal with the first game's total, rather than the default 0, lets
            // std::max give the right best when every total is negative.
            line.bestTotal = game.total;
        }
        ++line.games;
        line.meanTotal += game.total; // summed here, divided below
        line.bestTotal = std::max(line.bestTotal, game.total);
        if (game.pointsLost) {
            ++line.reviewed;
            line.meanPointsLost += *game.pointsLost;
        }
        line.when << game.finished;
        line.totals << game.total;
    }
    // People's keys all sort before the computer's, so counting the non-computer lines gives the
    // index of the first computer line; with no computer line it equals the line count.
    m_firstComputer = 0;
    for (auto &[key, line] : lines) {
        // Every map entry has at least one game, so this division never divides by zero.
        line.meanTotal /= line.games;
        if (line.reviewed > 0)
            line.meanPointsLost /= line.reviewed;
        if (!line.computer)
            ++m_firstComputer;
        m_lines << line;
    }
}
