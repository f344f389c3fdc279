// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/Sheet.h"
#include "rules/SheetLayout.h"

#include <cstdint>

namespace engine {

// The empty rows of a column a write may go into by its writing order (bit r
// for row r): the next row down a Down column, up an Up column, either end of
// what a Middle column has grown, any row of the others. The game asks the
// rules on its grid; this reads the engine's own sheet, so that the sheets of
// turns still to come can be looked at without a grid.
std::uint16_t writableRows(ColumnKind kind, const ColumnCells &cells);

// Those of them a write may go into after the first throw and after a later
// one: the announce and hand columns take a write only right after the first.
void writableCells(const Sheet &sheet, std::array<std::uint16_t, 6> &first, std::array<std::uint16_t, 6> &later);

} // namespace engine
