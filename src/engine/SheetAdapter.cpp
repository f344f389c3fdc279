// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/SheetAdapter.h"

#include "rules/ColumnRules.h"

namespace engine {

// Fills only the sheet, the dice count and the two writable masks; dice, throw number,
// announcement and the can-flags keep Position's defaults, so the caller must set them for the
// turn in play.
Position readPosition(const Grid &grid, int noc, int nod)
{
    Position pos;
    pos.nod = nod;
    pos.sheet.noc = noc;
    for (int col = 0; col < noc; ++col) {
        ColumnCells &cells = pos.sheet.columns[size_t(col)];
        for (int row = 0; row <= ZarnRow; ++row) {
            // an announced cell is still to be written
            if (!isSumRow(row) && grid.filled(row, col) && !grid.at(row, col).isAnnounced())
                cells.set(row, grid.value(row, col));
        }
        // the column rules themselves decide, as for a click
        for (int row = 0; row <= ZarnRow; ++row) {
            if (!IsCellWritable(grid, row, col))
                continue;
            // The same click is asked at throw 2 and at throw 3, giving the cells open right after
            // the first throw and those open after later throws, both with no announcement.
            if (columnRule(grid, noc, row, col, Announcement{}, 2) == ClickOutcome::Write)
                pos.writableFirst[size_t(col)] |= std::uint16_t(1u << row);
            if (columnRule(grid, noc, row, col, Announcement{}, 3) == ClickOutcome::Write)
                pos.writableLater[size_t(col)] |= std::uint16_t(1u << row);
        }
    }
    return pos;
}

} // namespace engine
