// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rules/SheetLayout.h"

#include <array>

// One thing a player does in a turn. A click or a key of a person, a computer
// player's step and a message from another copy of a network game all come
// down to one of these; the game judges it (Game::legal) and carries it out
// (Game::apply) the same way whoever made it.
struct Move {
    enum class Kind {
        Throw,      // throw the dice that are not kept
        Keep,       // keep a die, or release it
        Assign,     // press Assign: the next click in the announce column names the row
        Announce,   // announce the row of a cell of the announce column
        PressWrite, // press Write: the grid waits for a cell, or an announced turn is written
        Write,      // write the dice into a cell
        Check,      // press Check: the next click shows what a cell would bring
        Preview,    // after Check: show for a moment what a cell would bring
        Undo,       // take the last decision back
    };

    Kind kind = Kind::Throw;
    int die = -1; // Keep
    int row = -1; // Announce, Write, Preview
    int col = -1;
    // A throw made on another copy comes with the faces that came up there
    // (1..6 for dice 0..NoD-1); a throw made here has none and rolls its own.
    bool thrownElsewhere = false;
    std::array<int, MaxDice> faces{};
    // An undo as the other copies hear of it: whether it takes back a press
    // of Write, which they were not told of.
    bool takesBackWritePress = false;

    static Move throwDice() { return {}; }
    static Move thrown(const std::array<int, MaxDice> &faces)
    {
        Move m;
        m.thrownElsewhere = true;
        m.faces = faces;
        return m;
    }
    static Move keep(int die) { return of(Kind::Keep, die); }
    static Move assign() { return of(Kind::Assign); }
    static Move announce(int row, int col) { return of(Kind::Announce, -1, row, col); }
    static Move pressWrite() { return of(Kind::PressWrite); }
    static Move write(int row, int col) { return of(Kind::Write, -1, row, col); }
    static Move check() { return of(Kind::Check); }
    static Move preview(int row, int col) { return of(Kind::Preview, -1, row, col); }
    static Move undo(bool writePress = false)
    {
        Move m = of(Kind::Undo);
        m.takesBackWritePress = writePress;
        return m;
    }

    bool operator==(const Move &) const = default;

private:
    static Move of(Kind kind, int die = -1, int row = -1, int col = -1)
    {
        Move m;
        m.kind = kind;
        m.die = die;
        m.row = row;
        m.col = col;
        return m;
    }
};
