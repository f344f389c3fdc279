// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/Endgame.h"

#include "engine/Engine.h"
#include "engine/TurnSolver.h"
#include "engine/WritingOrder.h"
#include "rules/SheetLayout.h"

namespace engine {

namespace {

constexpr int BonusThreshold = 60;
constexpr int Bonus = 30;
// The filled bits of the six upper rows.
constexpr std::uint16_t UpperRows = 0x3f;
// A memo past this many states is started afresh (a new game, mostly).
constexpr size_t MemoLimit = 1u << 21;

int upperWritten(const ColumnCells &c)
{
    int sum = 0;
    for (int row = Ones; row <= Sixes; ++row)
        if (c.has(row))
            sum += c.value[size_t(row)];
    return sum;
}

double certainOf(const ColumnCells &c)
{
    // Counts only written cells: the upper sum, the bonus once all six upper rows are filled with
    // at least 60, the rows Straight to ZarnRow, and Ones times Max minus Ones times Min, e.g.
    // 3·28 − 3·9 = 57.
    double points = upperWritten(c);
    if ((c.filled & UpperRows) == UpperRows && upperWritten(c) >= BonusThreshold)
        points += Bonus;
    for (int row = Straight; row <= ZarnRow; ++row)
        if (c.has(row))
            points += c.value[size_t(row)];
    if (c.has(Ones)) {
        const int ones = c.value[Ones];
        if (c.has(Max))
            points += ones * c.value[Max];
        if (c.has(Min))
            points -= ones * c.value[Min];
    }
    return points;
}

// What the rest of a column's game depends on, in 27 bits.
std::uint32_t columnKey(const ColumnCells &c)
{
    int upper = 0; // complete, or the sum as far as it matters
    // A complete upper part keys as 0, its bonus being already certain. Otherwise the sum is
    // capped at 60, and if even five of each open face cannot reach 60 it keys as 61, e.g. sum 20
    // with Fives and Sixes open reaches 75, so it keys as 20.
    if ((c.filled & UpperRows) != UpperRows) {
        int reach = upperWritten(c);
        upper = std::min(reach, BonusThreshold);
        for (int row = Ones; row <= Sixes; ++row)
            if (!c.has(row))
                reach += 5 * (row + 1);
        if (reach < BonusThreshold)
            upper = BonusThreshold + 1; // out of reach
    }
    // Keeps only what the Ones, Max and Min product still depends on, so states differing
    // elsewhere in those values share a key.
    int need = 0;
    if (c.has(Ones)) {
        if (!c.has(Max) || !c.has(Min))
            need = c.value[Ones];
    } else if (c.has(Max) && c.has(Min)) {
        need = c.value[Max] - c.value[Min];
    } else if (c.has(Max)) {
        need = c.value[Max];
    } else if (c.has(Min)) {
        need = c.value[Min];
    }
    return std::uint32_t(c.filled & PlayerRowsMask) | std::uint32_t(upper) << 14 | std::uint32_t(need + 32) << 21;
}

} // namespace

int Endgame::emptyCells(const Sheet &sheet)
{
    int n = 0;
    for (int col = 0; col < sheet.noc; ++col)
        n += __builtin_popcount(unsigned(PlayerRowsMask & ~sheet.columns[size_t(col)].filled));
    return n;
}

double Endgame::certain(const Sheet &sheet)
{
    double points = 0;
    for (int col = 0; col < sheet.noc; ++col)
        points += certainOf(sheet.columns[size_t(col)]);
    return points;
}

std::array<std::uint32_t, 7> Endgame::keyOf(const Sheet &sheet, int nod)
{
    std::array<std::uint32_t, 7> key{};
    // Packs column and dice counts; keys for columns past noc stay 0.
    key[6] = std::uint32_t(sheet.noc * 10 + nod);
    for (int col = 0; col < sheet.noc; ++col)
        key[size_t(col)] = columnKey(sheet.columns[size_t(col)]);
    return key;
}

double Endgame::worthAfter(const Sheet &sheet, int nod, int row, int col, int score)
{
    // Works on a copy, so the caller's sheet is unchanged.
    Sheet next = sheet;
    next.columns[size_t(col)].set(row, score);
    return certain(next) + toCome(next, nod);
}

double Endgame::toCome(const Sheet &sheet, int nod)
{
    if (emptyCells(sheet) == 0)
        return 0;
    const auto key = keyOf(sheet, nod);
    // Looked up before the budget is charged, so a known state costs nothing.
    if (auto it = m_memo.find(key); it != m_memo.end())
        return it->second;
    if (m_overBudget || m_budget == 0) {
        m_overBudget = true;
        return 0; // not to be used: the caller gives up
    }
    // A negative budget, as left by solve, means no limit.
    if (m_budget > 0)
        --m_budget;
    Position pos;
    pos.sheet = sheet;
    pos.nod = nod;
    writableCells(sheet, pos.writableFirst, pos.writableLater);
    const double now = certain(sheet);
    // Each write is valued as the total it leads to minus what is certain now, which recurses into
    // toCome for the next sheet.
    TurnSolver turn(pos, [&](int row, int col, int score) { return worthAfter(sheet, nod, row, col, score) - now; });
    const double value = turn.turnGain();
    // Not stored, so a value built on an unsolved state never enters the memo.
    if (m_overBudget)
        return 0; // a state below it was left unsolved
    if (m_memo.size() >= MemoLimit)
        m_memo.clear();
    m_memo.emplace(key, value);
    return value;
}

bool Endgame::solve(const Sheet &sheet, int nod)
{
    m_budget = Budget;
    m_overBudget = false;
    // The memo stays filled between solves; only the budget is reset.
    toCome(sheet, nod);
    const bool solved = !m_overBudget;
    // Lifted so that calls to toCome outside solve are not cut short.
    m_budget = -1;
    m_overBudget = false;
    return solved;
}

} // namespace engine
