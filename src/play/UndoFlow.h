// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rules/Grid.h"

class Game;

// Taking back the last decision: an announcement, a press of Write, or the
// last write of a turn until the next player throws.
class UndoFlow {
public:
    explicit UndoFlow(Game &game) : g(game) {}

    // The undo button of a player's sheet.
    void cmdUndo_Click(int sheetPlayer);
    // p is the player whose copy undoes; 0 when replaying another copy's undo.
    void UndoDecision(int player);

    // Everything a write may change on its writer's sheet, as it was just
    // before the write: the cells, sums included (the total and the figures
    // are counted from them). Taking a write back puts it back whole, however
    // many sums and sections the write touched.
    struct BeforeWrite {
        Grid::Cells cells;
    };
    // Taken of the current player at the start of every real write.
    void rememberBeforeWrite();
    const BeforeWrite &beforeWrite() const { return m_beforeWrite; }
    void setBeforeWrite(const BeforeWrite &before) { m_beforeWrite = before; }

private:
    void backToThrowing(); // dice window on, grid off, Write and Throw usable
    void lockForOtherCopies();
    // Enters the undo about to be made in the game's record.
    void recordUndo(bool writePressed);
    void restoreBeforeWrite(); // onto the current player, the writer again

    Game &g;
    BeforeWrite m_beforeWrite;
};
