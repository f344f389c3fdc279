// SPDX-License-Identifier: GPL-3.0-or-later
#include "play/DecisionStamp.h"

#include "play/Game.h"
#include "play/NewGameFlow.h"

DecisionStamp DecisionStamp::of(const Game &game)
{
    // `moves` counts moves applied, so any move or undo after asking makes the stamps differ.
    return {game.newGame.generation(), game.movesApplied(), game.state.CurrentPlayer, game.state.ThrowNumber};
}
