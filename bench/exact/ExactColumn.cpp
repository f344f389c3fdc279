// SPDX-License-Identifier: GPL-3.0-or-later
#include "exact/ExactColumn.h"

#include <algorithm>

namespace exact {

namespace {

// Row indices within a column: Ones is row 0, and the difference row's Max and Min are rows 7 and
// 8.
constexpr int Ones = 0, Max = 7, Min = 8;
// Bits 0 to 5, the six upper rows from Ones to Sixes.
constexpr std::uint16_t UpperRows = 0x3f;

} // namespace

// Rows 6 and 9 are not in PlayerRows, so they never count against completeness.
bool ColumnState::complete() const { return (filled & PlayerRows) == PlayerRows; }

ColumnState ColumnState::write(int row, int value, int &points) const
{
    ColumnState next = *this;
    next.filled = std::uint16_t(filled | 1u << row);
    points = 0;
    if (row <= 5) {
        points += value;
        // Once Dead, the sum is no longer tracked; otherwise it is capped at 60, so 55 plus 12 is
        // kept as 60, which is all the bonus test needs.
        if (upper != Dead)
            next.upper = std::int8_t(std::min(60, upper + value));
        // With every upper row written the bonus is settled: 30 points if the sum reached 60.
        // Upper then drops to 0, so finished upper halves share one key.
        if ((next.filled & UpperRows) == UpperRows) {
            if (next.upper == 60)
                points += 30;
            next.upper = 0;
        } else if (next.upper != Dead) {
            // Reachability counts five of the face for each empty upper row. For example, upper 30
            // with only Ones empty gives 35, which is below 60, so upper becomes Dead.
            int best = next.upper;
            for (int r = 0; r <= 5; ++r)
                if (!(next.filled >> r & 1))
                    best += 5 * (r + 1);
            if (best < 60)
                next.upper = Dead;
        }
    } else if (row >= 10) {
        points += value;
    }
    // These are taken from the column before this write, so the row being written is not yet among
    // them.
    const bool ones = has(Ones), max = has(Max), min = has(Min);
    // When Ones comes last, need already holds Max, Min or Max - Min, so the whole difference term
    // becomes certain here. For example, Max 25, Min 8 and Ones 3 add 3 x 17 = 51.
    if (row == Ones) {
        if (max && min)
            points += value * need;
        else if (max)
            points += value * need;
        else if (min)
            points -= value * need;
        next.need = std::int8_t(value);
    } else if (row == Max) {
        if (ones)
            points += need * value;
        else
            next.need = std::int8_t(min ? value - need : value);
    } else if (row == Min) {
        if (ones)
            points -= need * value;
        else
            next.need = std::int8_t(max ? need - value : value);
    }
    // With all three rows written nothing is left to need, so it is zeroed to keep such columns'
    // keys equal.
    if (next.has(Ones) && next.has(Max) && next.has(Min))
        next.need = 0;
    return next;
}

std::uint16_t ColumnState::open(Kind kind) const
{
    const std::uint16_t empty = std::uint16_t(PlayerRows & ~filled);
    if (!empty)
        return 0;
    switch (kind) {
    case Kind::Free:
    case Kind::Announce:
    case Kind::Hand:
        return empty;
    case Kind::Down:
        // x & -x keeps only the lowest set bit.
        return std::uint16_t(empty & -empty); // the first empty row in order
    case Kind::Up:
        // This scans from the bottom row 13 upwards and returns the highest empty row.
        for (int r = 13; r >= 0; --r)
            if (empty >> r & 1)
                return std::uint16_t(1u << r);
        return 0;
    case Kind::Middle: {
        std::uint16_t rows = 0;
        for (int r = 0; r <= 13; ++r) {
            if (!(empty >> r & 1))
                continue;
            // from Sixes upwards and from Max downwards, each half on its own
            const bool starts = r == 5 || r == Max;
            // Rows above Sixes open once the row below them is written, so Fives opens after Sixes
            // and so on down to Ones. Row 10 follows Min because row 9 is not a player row, and
            // each later row follows the one before it.
            const int before = r < 5 ? r + 1 : r == 10 ? Min : r - 1;
            if (starts || has(before))
                rows = std::uint16_t(rows | 1u << r);
        }
        return rows;
    }
    }
    return 0;
}

} // namespace exact

namespace exact {

ColumnState columnOf(std::uint16_t filled, const int *values, int &points)
{
    // written in the order Ones, the rest: the certain points do not depend on it
    ColumnState c;
    points = 0;
    // Rows 6 and 9 are skipped even if set in filled; values needs an entry for every other row
    // that is set.
    for (int row = 0; row <= 13; ++row)
        if (filled >> row & 1 && row != 6 && row != 9) {
            int p = 0;
            c = c.write(row, values[row], p);
            points += p;
        }
    return c;
}

} // namespace exact
