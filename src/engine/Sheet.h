// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace engine {

// One column of a sheet as the engine sees it: which player rows (0..13) are
// written, and the number each holds (0 for a crossed combination).
struct ColumnCells {
    std::uint16_t filled = 0;
    std::array<std::int16_t, 14> value{};

    bool has(int row) const { return filled >> row & 1; }
    void set(int row, int v)
    {
        filled = std::uint16_t(filled | 1u << row);
        value[std::size_t(row)] = std::int16_t(v);
    }
};

// A player's sheet: 4 or 6 columns.
struct Sheet {
    int noc = 4;
    std::array<ColumnCells, 6> columns;
};

// The twelve player rows of a column, bit r for row r.
constexpr std::uint16_t PlayerRowsMask = 0x3fff & ~(1u << 6) & ~(1u << 9);

inline bool complete(const ColumnCells &c) { return (c.filled & PlayerRowsMask) == PlayerRowsMask; }

} // namespace engine
