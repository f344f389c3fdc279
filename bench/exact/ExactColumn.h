// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace exact {

enum class Kind { Down, Free, Up, Middle, Announce, Hand };

// What the rest of a column's game depends on: the rows written, the upper
// sum so far (capped where the bonus is sure, and marked when it is out of
// reach) and what the difference row still needs. Points are counted as soon
// as they are certain; for the difference (Max - Min) x Ones that means: once
// Ones is written, Max and Min count Ones times their value (Min negatively),
// and until then `need` keeps Max, Min or Max - Min.
struct ColumnState {
    std::uint16_t filled = 0; // bit r for player row r
    std::int8_t upper = 0;    // 0..60, or Dead
    std::int8_t need = 0;     // Ones written: its value; else Max, Min or Max - Min as written

    static constexpr std::int8_t Dead = 61; // the bonus can no longer be reached

    bool has(int row) const { return filled >> row & 1; }
    bool complete() const;
    // The column after `value` is written into `row`, and the points that
    // write makes certain.
    ColumnState write(int row, int value, int &points) const;
    // Rows a click writes into, by the column's writing order (bit r for row r);
    // the announce and hand columns take any empty row.
    std::uint16_t open(Kind kind) const;
    std::uint32_t key() const { return std::uint32_t(filled) | std::uint32_t(std::uint8_t(upper)) << 14 | std::uint32_t(std::uint8_t(need)) << 22; }
};

constexpr std::uint16_t PlayerRows = 0x3fff & ~(1u << 6) & ~(1u << 9);

} // namespace exact

namespace exact {

// A column as a game left it: the state and the points already certain.
ColumnState columnOf(std::uint16_t filled, const int *values, int &points);

} // namespace exact
