// SPDX-License-Identifier: GPL-3.0-or-later
#include "exact/ExactTurn.h"

#include <algorithm>

namespace exact {

namespace {

// Takes the elementwise maximum; b must be at least as long as a.
std::vector<double> better(std::vector<double> a, const std::vector<double> &b)
{
    for (size_t i = 0; i < a.size(); ++i)
        a[i] = std::max(a[i], b[i]);
    return a;
}

} // namespace

Turn Turn::solve(const Dice &dice, const std::vector<Target> &targets, const std::vector<int> &announceRows,
                 int announceCol, bool throwWithoutAnnouncing, const std::function<double(int, int, int)> &worth)
{
    const size_t n = size_t(dice.positions());
    Turn t;
    t.firstStop.assign(n, Never);
    t.laterStop.assign(n, Never);
    for (const Target &target : targets) {
        // There is one slot per score from 0 to 90, so worth is asked once per distinct score of
        // the row instead of once per position.
        std::vector<double> memo(91, Never);
        std::vector<bool> known(91, false);
        for (size_t p = 0; p < n; ++p) {
            const int score = dice.score(int(p), target.row);
            if (!known[size_t(score)]) {
                memo[size_t(score)] = worth(target.row, target.col, score);
                known[size_t(score)] = true;
            }
            // A position's stop is the best over all targets open at that throw, and stays Never
            // where none is open.
            if (target.first)
                t.firstStop[p] = std::max(t.firstStop[p], memo[size_t(score)]);
            if (target.later)
                t.laterStop[p] = std::max(t.laterStop[p], memo[size_t(score)]);
        }
    }
    // no announcement: after the second throw keep or write; after the first the same
    t.keepSecond = dice.expect(t.laterStop);
    // After the second throw the player either writes now or keeps the best subset and throws once
    // more.
    const std::vector<double> afterSecond = better(t.laterStop, dice.bestKeep(t.keepSecond));
    t.keepFirst = dice.expect(afterSecond);
    std::vector<double> afterFirst = t.firstStop;
    if (throwWithoutAnnouncing)
        afterFirst = better(afterFirst, dice.bestKeep(t.keepFirst));

    t.announceRows = announceRows;
    // Each announced row gets its own chain in the announce column, built only from that row's
    // stop values.
    for (int row : announceRows) {
        std::vector<double> stop(n);
        std::vector<double> memo(91, Never);
        std::vector<bool> known(91, false);
        for (size_t p = 0; p < n; ++p) {
            const int score = dice.score(int(p), row);
            if (!known[size_t(score)]) {
                memo[size_t(score)] = worth(row, announceCol, score);
                known[size_t(score)] = true;
            }
            stop[p] = memo[size_t(score)];
        }
        std::vector<double> keepSecond = dice.expect(stop);
        const std::vector<double> second = better(stop, dice.bestKeep(keepSecond));
        std::vector<double> keepFirst = dice.expect(second);
        // first also includes writing the announced row straight after the first throw.
        std::vector<double> first = better(stop, dice.bestKeep(keepFirst));
        afterFirst = better(afterFirst, first);
        t.announcedStop.push_back(std::move(stop));
        t.announcedKeepSecond.push_back(std::move(keepSecond));
        t.announcedKeepFirst.push_back(std::move(keepFirst));
        t.announcedAfterFirst.push_back(std::move(first));
    }
    // Averages over a first throw of all nod dice, starting from the empty set, with the best
    // choice after it.
    t.value = dice.expect(afterFirst)[size_t(dice.empty())];
    return t;
}

} // namespace exact
