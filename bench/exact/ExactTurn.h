// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "exact/ExactDice.h"

#include <functional>
#include <limits>
#include <vector>

namespace exact {

constexpr double Never = -std::numeric_limits<double>::infinity();

// A cell the turn may end in, and what it is worth to write a score there
// (the points it makes certain plus the rest of the game from there).
struct Target {
    int row;
    int col;
    bool first;  // a write after the first throw (by hand) may go here
    bool later;  // a write after the second or third throw may go here
};

// One turn solved exactly over every throw: what the turn is worth before
// its first throw, and the worth of every choice at every point of it.
struct Turn {
    // after a throw of the turn, writing the best of the cells open then
    std::vector<double> firstStop, laterStop;
    // the keeps after the first and after the second throw, nothing announced
    std::vector<double> keepFirst, keepSecond;
    // per announced row: writing now, the keeps after the first and second throw
    std::vector<int> announceRows;
    std::vector<std::vector<double>> announcedStop, announcedKeepFirst, announcedKeepSecond;
    // after the first throw with an announcement still to make
    std::vector<std::vector<double>> announcedAfterFirst;
    double value = Never;

    // worth(row, col, score)
    static Turn solve(const Dice &dice, const std::vector<Target> &targets, const std::vector<int> &announceRows,
                      int announceCol, bool throwWithoutAnnouncing,
                      const std::function<double(int, int, int)> &worth);
};

} // namespace exact
