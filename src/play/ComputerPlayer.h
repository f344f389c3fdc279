// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/Engine.h"
#include "play/DecisionStamp.h"
#include "play/EngineWorker.h"

#include <functional>
#include <optional>

class Game;

// The engine's view of the turn of the game's current player, read from the
// sheet and the dice window as they stand.
engine::Position currentPosition(const Game &game);

// Plays the turns of the game's current player with the engine, one visible
// step at a time (a die kept or released, a button, a click on the sheet),
// through the same handlers a person's input reaches. With its worker in the
// background, a step that needs a decision asks for it and waits: the answer
// comes later, and is taken only if the game still stands where it was asked.
class ComputerPlayer {
public:
    explicit ComputerPlayer(Game &game, const engine::WorthTable &table = engine::rowWorth())
        : g(game)
        , m_worker(table)
    {
    }

    // What the engine would do now in the current player's turn, decided at once.
    engine::Action advise();

    // One step of the current turn; false when the game offers nothing to do,
    // or when the step waits for the engine's answer (thinking()).
    bool step();
    // The engine is deciding the step due now, in the background.
    bool thinking() const { return m_asked && *m_asked == DecisionStamp::of(g); }
    // Called when an answer that fits the game as it stands has come from the
    // background: the step it was asked for can be taken.
    std::function<void()> onAnswer;
    EngineWorker &worker() { return m_worker; }
    const EngineWorker &worker() const { return m_worker; }

    // When set, called just before and just after every engine decision: the
    // benchmarks time the decisions with it, by more than one clock.
    std::function<void()> beforeDecision;
    std::function<void()> afterDecision;

    // Steps until the turn has passed to the next player or the game ended.
    bool playTurn();

private:
    // The decision for the throw now is at hand; if not, it has been asked for.
    bool decisionReady();

    Game &g;
    EngineWorker m_worker;
    std::optional<engine::Action> m_pending;
    DecisionStamp m_pendingFor;
    std::optional<DecisionStamp> m_asked; // the moment the answer on its way was asked for
};
