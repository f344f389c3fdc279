// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <array>

namespace engine {

// What an empty row of a column kind went on to be worth, on average, in
// games the engine played: the mean value written into it by the end of the
// game and the variance.
struct RowWorth {
    float mean = 0;
    float variance = 0;
};

// What a cell still open is worth depends on how much of the game is left: a
// Zarn open with three turns to go is worth far less than at the start. The
// clock is the number of empty cells the sheet has once the turn being
// played is written, in steps of four.
constexpr int ClockSteps = 18;
constexpr int clockStep(int emptyAfter) { return std::clamp(emptyAfter / 4, 0, ClockSteps - 1); }

// Per column kind (Down, Free, Up, Middle, Announce, Hand), per row 0..13
// (the sum rows 6 and 9 stay zero).
using KindWorth = std::array<std::array<RowWorth, 14>, 6>;
// Per variant (0: 4 columns and 5 dice, 1: 4 and 6, 2: 6 and 6), per clock step.
using WorthTable = std::array<std::array<KindWorth, ClockSteps>, 3>;

// The table tools/rowworth made; see tools/rowworth/README.md.
const WorthTable &rowWorth();

constexpr int variantIndex(int noc, int nod) { return noc == 6 ? 2 : nod == 6 ? 1 : 0; }

} // namespace engine
