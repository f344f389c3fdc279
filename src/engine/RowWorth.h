// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

namespace engine {

// What a row of a column kind was worth by the end of the game, on average,
// in games the engine played: the mean value written into it and the variance.
struct RowWorth {
    float mean = 0;
    float variance = 0;
};

// Per variant (0: 4 columns and 5 dice, 1: 4 and 6, 2: 6 and 6), per column
// kind (Down, Free, Up, Middle, Announce, Hand), per row 0..13 (the sum rows
// 6 and 9 stay zero).
using WorthTable = std::array<std::array<std::array<RowWorth, 14>, 6>, 3>;

// The table tools/rowworth made; see tools/rowworth/README.md.
const WorthTable &rowWorth();

constexpr int variantIndex(int noc, int nod) { return noc == 6 ? 2 : nod == 6 ? 1 : 0; }

} // namespace engine
