// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "play/GameRecord.h"
#include "rules/Cell.h"
#include "rules/SheetLayout.h"
#include "rules/Variant.h"

#include <QString>

// Who played a seat, beyond what every saved game holds.
struct SeatMarks {
    bool computer = false;    // the computer plays the seat
    bool seatUnknown = false; // a file of this game lost whether the computer played the seat
    bool hinted = false;      // the player asked for a hint in this game

    bool any() const { return computer || seatUnknown || hinted; }
    bool operator==(const SeatMarks &) const = default;
};

// A game as a saved file brings it back: every sheet's cells and total, the
// names, whose turn it is, how often the game was saved and opened, and the
// record of the moves that led there.
// Nothing of the turn under way is kept: an opened game starts a fresh turn.
struct SavedPosition {
    struct Player {
        Cell cells[SheetRows][MaxColumns];
        QString name; // as PlayerNames holds it
        int total = 0;
        SeatMarks marks;
    };

    int PlayerCount = 1;
    Variant variant = Variant::FourSix;
    Player players[MaxPlayers]; // players[0] is player 1
    int CurrentPlayer = 1;
    int SaveLoadCount = 0;
    // What led to this position, when it is known from the game's start.
    GameRecord record;

    int columns() const { return columnsOf(variant); }
    int dice() const { return diceOf(variant); }
    // The last player's sheet is complete: the game can be looked at, not continued.
    bool finished() const
    {
        const Player &last = players[PlayerCount - 1];
        for (int c = 0; c < columns(); ++c)
            if (last.cells[ColumnTotal][c].isEmpty())
                return false;
        return true;
    }
};

class Game;
// The game on the table as a saved file would bring it back.
SavedPosition savedPositionOf(const Game &game);

// The count of saves and loads stops here. From three on it only keeps the
// game out of the best-score lists, so it needs no more room, and every count
// the program writes is one it reads.
constexpr int MaxSaveLoadCount = 32766;
constexpr int raisedSaveLoadCount(int count) { return count < MaxSaveLoadCount ? count + 1 : MaxSaveLoadCount; }
