// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rules/Grid.h"
#include "rules/SheetRows.h"

#include <optional>

// What a sheet's cells come to, counted from the cells alone: the running
// total under the grid and, per section (the three of a column and the whole
// sheet), the points achieved, the most the achieved items could have given,
// and the points still possible. An upper or middle section counts as one
// item of its column once it is complete; a lower row is an item of its own.
// An announcement's mark counts as nothing written yet.
struct SheetFigures {
    std::optional<int> total; // none until a number or a combination is written
    int achieved[SectionCount] = {};
    int achievedMax[SectionCount] = {};
    int possible[SectionCount] = {}; // empty cells at the best they could still receive
    // A section's labels show once something of it is achieved, or once a
    // write has touched what it could still give.
    bool achievedShown[SectionCount] = {};
    bool possibleShown[SectionCount] = {};
};

SheetFigures sheetFigures(const Grid &grid, int columns);
// The running total alone, as sheetFigures counts it: what each write updates.
std::optional<int> sheetTotal(const Grid &grid, int columns);
