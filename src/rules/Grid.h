// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rules/Cell.h"
#include "rules/SheetLayout.h"

#include <array>

// The sheet's main grid: 16 rows of cells in 4 or 6 columns. Row and Col are
// the keyboard cursor: the cell Enter acts on and the focus frame shows. The
// rules are told their cell; they move the cursor only where a player sees it
// move (onto a cell clicked or written, and where the forced-decision test
// leaves it).
struct Grid {
    int Cols = 4;
    int Row = 0;
    int Col = 0;
    bool Enabled = false;
    using Cells = std::array<std::array<Cell, MaxColumns>, SheetRows>;
    Cells cells;

    const Cell &at(int row, int col) const { return cells[row][col]; }
    Cell &at(int row, int col) { return cells[row][col]; }
    bool filled(int row, int col) const { return !cells[row][col].isEmpty(); }
    // What the cell counts for (0 when empty, crossed or announced).
    int value(int row, int col) const { return cells[row][col].value(); }
};
