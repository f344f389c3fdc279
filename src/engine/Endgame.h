// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/Sheet.h"

#include <array>
#include <cstdint>
#include <unordered_map>

namespace engine {

// The last turns of a sheet played exactly: when few cells are left, every
// turn to the end of the game is solved over every throw, and each state the
// sheet can reach is solved once and remembered (a state being what the rest
// of the game depends on: the rows written, the upper sum as far as the bonus
// cares, and what the difference row still needs).
class Endgame {
public:
    // Sheets with at most this many empty cells are solved exactly...
    static constexpr int Reach = 6;
    // ...when it takes at most this many new states: a decision must not keep
    // the player waiting. What was solved is kept, so a sheet too big for one
    // decision is finished in the next turns.
    static constexpr int Budget = 1500;

    // Solves the rest of the game from `sheet` within the budget; false when
    // it did not fit (the engine then values the sheet by its table).
    bool solve(const Sheet &sheet, int nod);

    static int emptyCells(const Sheet &sheet);
    // The points the sheet will count whatever comes: its written values, the
    // bonus once the upper section is complete, and of the difference row
    // what its written factors fix ((Max - Min) x Ones is linear in Max and
    // Min once Ones is known).
    static double certain(const Sheet &sheet);

    // The sheet's expected final total after `score` is written into the cell,
    // the rest of the game played best with `nod` dice.
    double worthAfter(const Sheet &sheet, int nod, int row, int col, int score);
    // The points still to come from `sheet` on, played best.
    double toCome(const Sheet &sheet, int nod);

private:
    struct KeyHash {
        size_t operator()(const std::array<std::uint32_t, 7> &k) const
        {
            size_t h = 0;
            for (std::uint32_t v : k)
                h = (h ^ v) * 0x100000001b3ull + (h >> 31);
            return h;
        }
    };
    static std::array<std::uint32_t, 7> keyOf(const Sheet &sheet, int nod);

    std::unordered_map<std::array<std::uint32_t, 7>, double, KeyHash> m_memo;
    int m_budget = -1; // new states still allowed; -1 without limit
    bool m_overBudget = false;
};

} // namespace engine
