// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/WritingOrder.h"

namespace engine {

// Bit r of `empty` is set for each row of PlayerRowsMask that the column has not filled; a full
// column gives 0 whatever its kind.
std::uint16_t writableRows(ColumnKind kind, const ColumnCells &cells)
{
    const std::uint16_t empty = std::uint16_t(PlayerRowsMask & ~cells.filled);
    if (!empty)
        return 0;
    switch (kind) {
    case ColumnKind::Free:
    case ColumnKind::Announce:
    case ColumnKind::Hand:
        return empty;
    case ColumnKind::Down:
        // Adding one to the complement keeps only the lowest set bit: empty = 0b10100 gives ~empty
        // + 1 ending in 0b01100, and the AND leaves 0b00100, row 2.
        return std::uint16_t(empty & (~empty + 1)); // the lowest empty row
    case ColumnKind::Up: {
        // Walks down from ZarnRow to the highest empty row; `empty` is non-zero here, so an empty
        // bit is found.
        int row = ZarnRow;
        while (!(empty >> row & 1))
            --row;
        return std::uint16_t(1u << row);
    }
    case ColumnKind::Middle: {
        std::uint16_t rows = 0;
        for (int row = Ones; row <= ZarnRow; ++row) {
            if (!(empty >> row & 1))
                continue;
            // Sixes and Max start the two halves; each grows away from the middle
            const int before = row < Sixes ? row + 1 : row == Straight ? Min : row - 1;
            if (row == Sixes || row == Max || cells.has(before))
                rows = std::uint16_t(rows | 1u << row);
        }
        return rows;
    }
    }
    return 0;
}

void writableCells(const Sheet &sheet, std::array<std::uint16_t, 6> &first, std::array<std::uint16_t, 6> &later)
{
    for (int col = 0; col < sheet.noc; ++col) {
        const ColumnKind kind = columnKind(sheet.noc, col);
        const std::uint16_t rows = writableRows(kind, sheet.columns[size_t(col)]);
        first[size_t(col)] = rows;
        // The two masks differ only in these kinds, which get 0 after a later throw.
        later[size_t(col)] = kind == ColumnKind::Announce || kind == ColumnKind::Hand ? 0 : rows;
    }
}

} // namespace engine
