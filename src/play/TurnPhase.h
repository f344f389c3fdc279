// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Where the turn of the player on turn stands. It is the game's own record of
// what may be done next; the windows' buttons and grids only show it.
struct TurnPhase {
    enum class Stage {
        Throwing,     // the dice window has the turn: throw, keep dice, Assign or Write as offered
        ChoosingCell, // the grid waits for a write: Write was pressed, or the third throw is made
        Stopped,      // the game cannot go on here: a player of the network game was lost
    };
    Stage stage = Stage::Throwing;
    // Only the announce or the hand column is left: no further throw is offered.
    bool throwBlocked = false;
    // Assign is offered: after the first throw, until it is used or refused.
    bool assignOffered = false;
    // The player on turn is offered Check: from the first throw until the decision.
    bool checkOffered = false;
    // Whose decision Undo would take back now (0: nobody's).
    int undoPlayer = 0;
};
