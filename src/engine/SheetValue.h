// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/RowWorth.h"
#include "engine/Sheet.h"

namespace engine {

// What a sheet is expected to total at the end of the game: its written
// values, plus the table's worth of every empty row at this point of the
// game, plus the upper bonus weighed by the chance of still reaching it, plus
// the difference row (Max - Min) x Ones from written values where there are
// any and the table's where not.
class SheetValue {
public:
    // `emptyAfter`: the empty cells the sheet will have once this turn is written.
    SheetValue(const WorthTable &table, int noc, int nod, int emptyAfter);

    double column(int col, const ColumnCells &cells) const;
    double sheet(const Sheet &sheet) const;

private:
    const KindWorth &m_kinds;
    int m_noc;
};

} // namespace engine
