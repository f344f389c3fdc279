// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "exact/ExactColumn.h"
#include "exact/ExactTurn.h"

#include <array>
#include <unordered_map>
#include <vector>

namespace exact {

// The rest of a one-player game solved exactly: every turn over every throw,
// every state of the sheet that can follow, each solved once. The columns are
// any set of kinds (a lone column is a sheet of one), so the same programme
// gives the optimum of a lone column and of an endgame on a full sheet.
class ExactSheet {
public:
    using State = std::array<ColumnState, 6>;

    ExactSheet(const Dice &dice, std::vector<Kind> kinds);

    // the points still to come from `state` on, playing the best way
    double value(const State &state);
    // the turn from `state` solved, with the worth of every choice in it
    Turn turn(const State &state);
    // the points a write makes certain plus the rest of the game after it
    double worth(const State &state, int row, int col, int score);

    // what the rules let the player do in a turn from `state`
    std::vector<Target> targets(const State &state) const;
    std::vector<int> announceRows(const State &state) const;
    bool mustAnnounceOrHand(const State &state) const; // no column with a writing order left
    int announceColumn() const { return m_announce; }
    int columns() const { return int(m_kinds.size()); }
    Kind kind(int col) const { return m_kinds[size_t(col)]; }
    size_t solvedStates() const { return m_memo.size(); }

private:
    struct KeyHash {
        size_t operator()(const std::array<std::uint32_t, 6> &k) const
        {
            size_t h = 0;
            for (std::uint32_t v : k)
                h = h * 0x9e3779b97f4a7c15ull + v + (h >> 29);
            return h;
        }
    };
    static std::array<std::uint32_t, 6> keyOf(const State &s);

    const Dice &m_dice;
    std::vector<Kind> m_kinds;
    int m_announce = -1;
    std::unordered_map<std::array<std::uint32_t, 6>, double, KeyHash> m_memo;
};

} // namespace exact
