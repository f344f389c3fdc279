// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/Engine.h"

#include <functional>
#include <optional>

class Game;

// The engine's view of the turn of the game's current player, read from the
// sheet and the dice window as they stand.
engine::Position currentPosition(const Game &game);

// Plays the turns of the game's current player with the engine, one visible
// step at a time (a die kept or released, a button, a click on the sheet),
// through the same handlers a person's input reaches.
class ComputerPlayer {
public:
    explicit ComputerPlayer(Game &game, const engine::WorthTable &table = engine::rowWorth())
        : g(game)
        , m_engine(table)
    {
    }

    // What the engine would do now in the current player's turn.
    engine::Action advise();

    // One step of the current turn; false when the game offers nothing to do.
    bool step();

    // When set, called just before and just after every engine decision: the
    // benchmarks time the decisions with it, by more than one clock.
    std::function<void()> beforeDecision;
    std::function<void()> afterDecision;

    // Steps until the turn has passed to the next player or the game ended.
    bool playTurn();

private:
    Game &g;
    engine::Engine m_engine;
    std::optional<engine::Action> m_pending;
    int m_pendingPlayer = 0;
    int m_pendingThrow = 0;
};
