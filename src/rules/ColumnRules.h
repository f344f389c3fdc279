#pragma once

#include "rules/Grid.h"

// AnnouncedRow while the player has pressed Assign and not yet chosen the row.
constexpr int AnnouncementArmed = 50;

// What a click on a cell of the current player's grid leads to.
enum class ClickOutcome { Write, Announce, Refuse };

// The general test every click passes first: the cell must be empty and a player row.
inline bool IsCellWritable(const Grid &grid, int row, int col)
{
    return !grid.filled(row, col) && row != UpperSum && row != Difference && row <= ZarnRow;
}

// The rule of the clicked cell's column (the cell already passed IsCellWritable).
ClickOutcome columnRule(const Grid &grid, int noc, int row, int col, int announcedRow, int throwNumber);
