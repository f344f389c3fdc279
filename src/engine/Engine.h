// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/RowWorth.h"
#include "engine/Sheet.h"
#include "rules/ColumnRules.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace engine {

class Endgame;
struct TurnSolver;

// Everything the engine needs to choose the next action of a turn.
struct Position {
    Sheet sheet;
    int nod = 6;
    // The cells a click would write into right after the first throw, and
    // after the second or third (no announcement in either case): bit r of
    // entry c for row r of column c.
    std::array<std::uint16_t, 6> writableFirst{};
    std::array<std::uint16_t, 6> writableLater{};
    std::array<int, 6> dice{}; // faces 1..6 of dice 0..nod-1
    std::array<bool, 6> kept{};
    int throwNumber = 1;   // 1 before the first throw, 4 after the third
    Announcement announcement;
    // What the player can do now: throw, press Assign, press Write or click a
    // cell to write (the grid waiting after Write or after the third throw).
    bool canThrow = true;
    bool canAssign = false;
    bool canWrite = false;
};

// The next step of a turn and what it is expected to be worth.
struct Action {
    enum class Kind { None, Throw, Announce, Write };
    Kind kind = Kind::None;
    std::array<bool, 6> keep{}; // Throw: the dice to keep before throwing
    int row = -1;               // Announce: the row; Write: the cell
    int col = -1;
    // The rest of the turn's expected effect on the sheet's outlook, in points
    // (what is written against what its cell was expected to bring later),
    // and the sheet's expected final total if the turn is played this way.
    double expectedGain = 0;
    double expectedTotal = 0;

    bool operator==(const Action &other) const
    {
        return kind == other.kind && keep == other.keep && row == other.row && col == other.col;
    }
};

// The engine's choice and the best action that differs from it, each with
// what it is expected to bring: the Hint says both. No alternative when the
// position offers one action only (the first throw, a last forced write).
// Keeps count as the same action when they keep the same faces; a keep of
// every die (a throw that throws nothing) is never the alternative.
struct Advice {
    Action best;
    std::optional<Action> alternative;
};

// Chooses the action that maximises the sheet's expected final total. Within
// the turn it is exact: every outcome of the remaining throws is weighed, over
// multisets of dice. What a cell's value means for the rest of the game comes
// from the row-worth table, until few cells are left: from then on every turn
// to the end of the game is solved exactly (Endgame). The same position always
// gives the same action.
class Engine {
public:
    explicit Engine(const WorthTable &table = rowWorth());
    ~Engine();

    Action decide(const Position &position) { return choose(position, nullptr); }
    // The choice and its runner-up, from the same solution of the turn.
    Advice advise(const Position &position);

    // Only the announce and hand columns are left: after the first throw the
    // player must announce or write (the dice window disables Throw).
    static bool onlyAnnounceOrHandLeft(const Sheet &sheet);

private:
    // The best action; when `alternative` is given, the best other one too.
    Action choose(const Position &position, std::optional<Action> *alternative);
    void prepare(const Position &position);

    const WorthTable &m_table;
    std::unique_ptr<TurnSolver> m_solver; // the turn solved last
    double m_now = 0;                     // the sheet's value it counts gains from
    std::unique_ptr<Endgame> m_endgame;   // the states of the last turns, solved
};

} // namespace engine
