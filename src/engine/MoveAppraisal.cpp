// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/MoveAppraisal.h"

#include "rules/SheetLayout.h"

#include <algorithm>

namespace engine {

namespace {

// The dice a keep leaves on the table, as counts of faces 1..6.
std::array<int, 7> keptCounts(const Position &p, const std::array<bool, 6> &keep)
{
    std::array<int, 7> counts{};
    for (int i = 0; i < p.nod; ++i)
        if (keep[size_t(i)])
            ++counts[size_t(std::clamp(p.dice[size_t(i)], 1, 6))];
    return counts;
}

// Every multiset of `dice` thrown dice with its chance: faces in rising order.
template <typename Visit>
void eachOutcome(int dice, Visit &&visit)
{
    std::array<int, 6> faces{};
    // dice! / 6^dice, then divided by the factorial of each face's count
    double base = 1;
    for (int i = 2; i <= dice; ++i)
        base *= i;
    for (int i = 0; i < dice; ++i)
        base /= 6;
    auto walk = [&](auto &&self, int at, int lowest) -> void {
        if (at == dice) {
            double chance = base;
            int run = 1;
            for (int i = 1; i <= dice; ++i) {
                if (i < dice && faces[size_t(i)] == faces[size_t(i - 1)]) {
                    ++run;
                    continue;
                }
                for (int k = 2; k <= run; ++k)
                    chance /= k;
                run = 1;
            }
            visit(faces, chance);
            return;
        }
        for (int f = lowest; f <= 6; ++f) {
            faces[size_t(at)] = f;
            self(self, at + 1, f);
        }
    };
    walk(walk, 0, 1);
}

} // namespace

MoveAppraiser::MoveAppraiser(const WorthTable &table)
    : m_engine(table)
    , m_single(table)
{
}

double MoveAppraiser::throwWorth(const Position &p, const std::array<bool, 6> &keep)
{
    // every outcome of the dice thrown, and the best the engine makes of it
    Position next = p;
    next.throwNumber = p.throwNumber + 1;
    next.canThrow = next.throwNumber <= 3;
    next.canAssign = false;
    next.canWrite = true;
    next.kept = keep;
    std::array<int, 6> free{};
    int thrown = 0;
    for (int i = 0; i < p.nod; ++i)
        if (!keep[size_t(i)])
            free[size_t(thrown++)] = i;
    double worth = 0;
    eachOutcome(thrown, [&](const std::array<int, 6> &faces, double chance) {
        for (int k = 0; k < thrown; ++k)
            next.dice[size_t(free[size_t(k)])] = faces[size_t(k)];
        worth += chance * m_engine.decide(next).expectedTotal;
    });
    return worth;
}

double MoveAppraiser::writeWorth(const Position &p, int row, int col)
{
    // the position as it is, with that one cell to write and nothing else to do
    Position only = p;
    only.writableFirst = {};
    only.writableLater = {};
    if (!p.announcement.hasRow()) {
        only.writableFirst[size_t(col)] = std::uint16_t(1u << row);
        only.writableLater[size_t(col)] = std::uint16_t(1u << row);
    }
    only.canThrow = false;
    only.canAssign = false;
    only.canWrite = true;
    return m_single.decide(only).expectedTotal;
}

double MoveAppraiser::announceWorth(const Position &p, int row)
{
    Position announced = p;
    announced.announcement = Announcement::of(row);
    announced.canAssign = false;
    announced.canWrite = true;
    announced.canThrow = p.throwNumber <= 3;
    return m_engine.decide(announced).expectedTotal;
}

Appraisal MoveAppraiser::appraise(const Position &position, const Action &made)
{
    Appraisal a;
    a.best = m_engine.decide(position);
    switch (made.kind) {
    case Action::Kind::Throw:
        // the same faces kept is the same move, whichever dice show them
        a.madeIsBest = a.best.kind == Action::Kind::Throw
            && keptCounts(position, a.best.keep) == keptCounts(position, made.keep);
        a.madeTotal = a.madeIsBest ? a.best.expectedTotal : throwWorth(position, made.keep);
        break;
    case Action::Kind::Announce:
        a.madeIsBest = a.best.kind == made.kind && a.best.row == made.row;
        a.madeTotal = a.madeIsBest ? a.best.expectedTotal : announceWorth(position, made.row);
        break;
    case Action::Kind::Write:
        a.madeIsBest = a.best.kind == made.kind && a.best.row == made.row && a.best.col == made.col;
        a.madeTotal = a.madeIsBest ? a.best.expectedTotal : writeWorth(position, made.row, made.col);
        break;
    case Action::Kind::None:
        a.madeIsBest = true;
        a.madeTotal = a.best.expectedTotal;
        break;
    }
    return a;
}

} // namespace engine
