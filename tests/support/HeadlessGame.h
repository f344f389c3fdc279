// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "FakeUi.h"
#include "play/DiceSource.h"
#include "play/Game.h"
#include "play/NewGameFlow.h"

// A local game with random dice and nobody at the screen, started at once:
// no names are asked for. For playing whole games quickly.
struct HeadlessGame {
    FakeUi ui;
    RandomDiceSource dice;
    Game game{ui, dice};

    // columnsOption 0: 4 columns/5 dice, 1: 4/6, 2: 6/6.
    HeadlessGame(quint32 seed, int players, int columnsOption)
        : dice(seed)
    {
        game.menu.optionsStatistics = true; // no names dialog
        game.state.PendingPlayerCount = players;
        game.state.ColumnsOption = variantAt(columnsOption);
        game.newGame.NewGame();
    }
};
