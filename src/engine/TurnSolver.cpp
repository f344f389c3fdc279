// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/TurnSolver.h"

#include "rules/SheetLayout.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {

constexpr float Impossible = -std::numeric_limits<float>::infinity();
constexpr int HighestScore = 90; // five sixes in the Zarn row
// Options closer than this count as equal; the earlier one wins, so a
// position always gets the same answer.
constexpr double Tie = 1e-6;

} // namespace

TurnSolver::TurnSolver(const Position &p, CellGain gainOf)
    : t(DiceTables::forDice(p.nod))
    , sheet(p.sheet)
    , nod(p.nod)
    , writableFirst(p.writableFirst)
    , writableLater(p.writableLater)
    , gainOf(std::move(gainOf))
    , gain(size_t(14 * 6 * (HighestScore + 1)), std::numeric_limits<float>::quiet_NaN())
{
}

bool TurnSolver::serves(const Position &p) const
{
    if (p.nod != nod || p.sheet.noc != sheet.noc || p.writableFirst != writableFirst || p.writableLater != writableLater)
        return false;
    for (int col = 0; col < sheet.noc; ++col) {
        const ColumnCells &a = sheet.columns[size_t(col)], &b = p.sheet.columns[size_t(col)];
        if (a.filled != b.filled || a.value != b.value)
            return false;
    }
    return true;
}

float TurnSolver::cellGain(int row, int col, int score)
{
    float &g = gain[size_t((row * 6 + col) * (HighestScore + 1) + score)];
    if (std::isnan(g)) {
        g = float(gainOf(row, col, score));
    }
    return g;
}

std::vector<TurnSolver::Cell> TurnSolver::cells(const std::array<std::uint16_t, 6> &mask) const
{
    std::vector<Cell> list;
    for (int col = 0; col < sheet.noc; ++col)
        for (int row = 0; row <= ZarnRow; ++row)
            if (mask[size_t(col)] >> row & 1)
                list.push_back({row, col});
    return list;
}

// The best write of every position among `list`.
std::vector<float> TurnSolver::bestWrite(const std::vector<Cell> &list)
{
    std::vector<float> best(size_t(t.positions()), Impossible);
    for (int d = 0; d < t.positions(); ++d)
        for (const Cell &c : list)
            best[size_t(d)] = std::max(best[size_t(d)], cellGain(c.row, c.col, t.score(d, c.row)));
    return best;
}

// What each keep is expected to be worth when the rest is thrown and the
// turn goes on with `next`.
std::vector<float> TurnSolver::expectKeeps(const std::vector<float> &next) const
{
    // a keep of every die is its position; a smaller one is worth the mean of
    // the keeps one die larger, over the six faces that die can show
    std::vector<float> e(size_t(t.keeps()));
    for (int k = t.keeps() - 1; k >= 0; --k) {
        if (t.keptSize(k) == nod) {
            e[size_t(k)] = next[size_t(t.positionOfKeep(k))];
            continue;
        }
        double sum = 0;
        for (int f = 1; f <= 6; ++f)
            sum += double(e[size_t(t.addDie(k, f))]);
        e[size_t(k)] = float(sum / 6);
    }
    return e;
}

std::pair<int, float> TurnSolver::bestKeep(int d, const std::vector<float> &keeps, KeepRule rule) const
{
    std::pair<int, float> best{-1, Impossible};
    for (auto k = t.subBegin(d); k != t.subEnd(d); ++k)
        if (rule.allows(t, d, *k) && keeps[size_t(*k)] > best.second + Tie)
            best = {*k, keeps[size_t(*k)]};
    return best;
}

std::array<std::pair<int, float>, 2> TurnSolver::bestThrows(int d, const std::vector<float> &keeps, KeepRule rule) const
{
    std::array<std::pair<int, float>, 2> best{{{-1, Impossible}, {-1, Impossible}}};
    for (auto k = t.subBegin(d); k != t.subEnd(d); ++k) {
        if (t.keptSize(*k) == nod || !rule.allows(t, d, *k))
            continue;
        const float worth = keeps[size_t(*k)];
        if (worth > best[0].second + Tie) {
            best[1] = best[0];
            best[0] = {*k, worth};
        } else if (worth > best[1].second + Tie) {
            best[1] = {*k, worth};
        }
    }
    return best;
}

// One more throw possible: each position is worth the better of stopping
// and its best keep.
std::vector<float> TurnSolver::withThrow(const std::vector<float> &stop, const std::vector<float> &keeps, KeepRule rule) const
{
    // the best keep within each keep, one die dropped at a time (never a die
    // of the announced face), from the smallest keeps up
    std::vector<float> within(keeps);
    for (int k = 0; k < t.keeps(); ++k)
        for (int f = 1; f <= 6; ++f) {
            const int smaller = t.dropDie(k, f);
            if (f != rule.face && smaller >= 0)
                within[size_t(k)] = std::max(within[size_t(k)], within[size_t(smaller)]);
        }
    std::vector<float> q(stop);
    for (int d = 0; d < t.positions(); ++d)
        q[size_t(d)] = std::max(q[size_t(d)], within[size_t(t.keepOfPosition(d))]);
    return q;
}

KeepRule TurnSolver::ruleFor(int announcedRow) { return {isNumberRow(announcedRow) ? announcedRow + 1 : 0}; }

void TurnSolver::makeStage(Stage &s, std::vector<float> stop, KeepRule rule)
{
    s.stop = std::move(stop);
    s.oneLeftKeeps = expectKeeps(s.stop);
    s.oneLeft = withThrow(s.stop, s.oneLeftKeeps, rule);
    s.twoLeftKeeps = expectKeeps(s.oneLeft);
    s.twoLeft = withThrow(s.stop, s.twoLeftKeeps, rule);
    s.made = true;
}

const TurnSolver::Stage &TurnSolver::laterStage()
{
    if (!later.made)
        makeStage(later, bestWrite(cells(writableLater)), {});
    return later;
}

// The stage of an announced row: every position written into its cell.
const TurnSolver::Stage &TurnSolver::announcedStage(int row)
{
    Stage &s = announced[size_t(row)];
    if (!s.made) {
        const int col = announceColumn(sheet.noc);
        std::vector<float> stop(size_t(t.positions()));
        for (int d = 0; d < t.positions(); ++d)
            stop[size_t(d)] = cellGain(row, col, t.score(d, row));
        makeStage(s, std::move(stop), ruleFor(row));
    }
    return s;
}

const std::vector<float> &TurnSolver::firstWrites()
{
    if (firstWrite.empty())
        firstWrite = bestWrite(cells(writableFirst));
    return firstWrite;
}

std::vector<int> TurnSolver::announceRows() const
{
    std::vector<int> rows;
    const ColumnCells &c = sheet.columns[size_t(announceColumn(sheet.noc))];
    for (int row = 0; row <= ZarnRow; ++row)
        if (!isSumRow(row) && !c.has(row))
            rows.push_back(row);
    return rows;
}

int TurnSolver::current(const Position &p) const
{
    Counts c{};
    for (int i = 0; i < nod; ++i)
        ++c[size_t(std::clamp(p.dice[size_t(i)], 1, 6))];
    return t.positionOf(c);
}

// The dice to keep for keep k, preferring dice already kept, then lower indexes.
std::array<bool, 6> TurnSolver::keepMask(const Position &p, int k) const
{
    Counts want = t.kept(k);
    std::array<bool, 6> mask{};
    for (int pass = 0; pass < 2; ++pass)
        for (int i = 0; i < nod; ++i) {
            const int face = p.dice[size_t(i)];
            if (!mask[size_t(i)] && (pass == 1 || p.kept[size_t(i)]) && want[size_t(face)] > 0) {
                mask[size_t(i)] = true;
                --want[size_t(face)];
            }
        }
    return mask;
}

float TurnSolver::turnGain()
{
    // nothing to choose before the first throw; its worth is what every first
    // throw leads to
    std::vector<float> q = firstWrites();
    for (int row : announceRows()) {
        const std::vector<float> &a = announcedStage(row).twoLeft;
        for (size_t d = 0; d < q.size(); ++d)
            q[d] = std::max(q[d], a[d]);
    }
    if (!Engine::onlyAnnounceOrHandLeft(sheet) && !cells(writableLater).empty())
        q = withThrow(q, laterStage().twoLeftKeeps, {});
    return expectKeeps(q)[size_t(t.emptyKeep())];
}

} // namespace engine
