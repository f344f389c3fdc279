// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rules/SheetRows.h"

// The columns of a score sheet and the sizes of a game.
constexpr int MaxColumns = 6;
constexpr int MaxDice = 6;
constexpr int MaxPlayers = 4;
constexpr int NameWidth = 20; // names are shown and stored in a field of this many characters

enum class ColumnKind { Down, Free, Up, Middle, Announce, Hand };

// Column 3 is the announce column of a 4-column sheet; the 6-column sheet puts
// Middle there and moves Announce to 4, followed by Hand.
constexpr ColumnKind columnKind(int noc, int col)
{
    switch (col) {
    case 0: return ColumnKind::Down;
    case 1: return ColumnKind::Free;
    case 2: return ColumnKind::Up;
    case 3: return noc == 4 ? ColumnKind::Announce : ColumnKind::Middle;
    case 4: return ColumnKind::Announce;
    default: return ColumnKind::Hand;
    }
}

constexpr int announceColumn(int noc) { return noc == 4 ? 3 : 4; }
