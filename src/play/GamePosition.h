// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "play/DiceWindow.h"
#include "play/GameRecord.h"
#include "play/GameState.h"
#include "play/SheetWindow.h"
#include "play/UndoFlow.h"

#include <vector>

class Game;

// One moment of a game, taken whole so that it can be put back: the shared
// state, the dice window, every sheet, what an undo would restore and the record. Names, menus and the dialogs are not part of it.
class GamePosition {
public:
    explicit GamePosition(const Game &game);

    // Puts the game back to this moment. False, changing nothing, when the
    // game has other sheets now than it had then.
    bool restoreTo(Game &game) const;

private:
    GameState m_state;
    DiceWindow m_dice;
    std::vector<SheetWindow> m_sheets;
    UndoFlow::BeforeWrite m_beforeWrite;
    GameRecord m_record;
};
