// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/ColumnRules.h"

namespace {

ClickOutcome writeIf(bool condition) { return condition ? ClickOutcome::Write : ClickOutcome::Refuse; }

// Down: from the top, one row after the other. The sums above Max and Straight
// are filled by the time those rows are reached, so no skipping is needed.
ClickOutcome downRule(const Grid &grid, int row, int col)
{
    return writeIf(row == Ones || grid.filled(row - 1, col));
}

// Up: from the bottom; the computed rows 6 and 9 are still empty on the way up,
// so Sixes looks at Max and Min looks at Straight.
ClickOutcome upRule(const Grid &grid, int row, int col)
{
    if (row == ZarnRow)
        return ClickOutcome::Write;
    const int below = (row == Sixes || row == Min) ? row + 2 : row + 1;
    return writeIf(grid.filled(below, col));
}

// Middle: starts at Sixes or Max and grows up from Sixes and down from Max.
ClickOutcome middleRule(const Grid &grid, int row, int col)
{
    if (row == Sixes || row == Max)
        return ClickOutcome::Write;
    if (row < Sixes)
        return writeIf(grid.filled(row + 1, col));
    const int above = row == Straight ? Min : row - 1;
    return writeIf(grid.filled(above, col));
}

} // namespace

ClickOutcome columnRule(const Grid &grid, int noc, int row, int col, Announcement announcement, int throwNumber)
{
    const bool announcing = !announcement.isNone();
    switch (columnKind(noc, col)) {
    case ColumnKind::Down:
        return announcing ? ClickOutcome::Refuse : downRule(grid, row, col);
    case ColumnKind::Free:
        return announcing ? ClickOutcome::Refuse : ClickOutcome::Write;
    case ColumnKind::Up:
        return announcing ? ClickOutcome::Refuse : upRule(grid, row, col);
    case ColumnKind::Middle:
        return announcing ? ClickOutcome::Refuse : middleRule(grid, row, col);
    case ColumnKind::Announce:
        if (announcement.isArmed())
            return ClickOutcome::Announce;
        return writeIf(throwNumber <= 2); // only a write by hand, right after the first throw
    case ColumnKind::Hand:
        return writeIf(throwNumber <= 2 && !announcement.isArmed());
    }
    return ClickOutcome::Refuse;
}
