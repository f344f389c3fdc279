// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "play/SavedPosition.h"
#include "rules/Cell.h"
#include "rules/SheetLayout.h"
#include "store/FileAccess.h"

#include <QByteArray>
#include <QString>

// A saved game (*.zrn) as plain data: what the file holds, nothing of the
// running game. Little-endian 16-bit integers, no header:
//   PlayerCount, tag 2, NoC, tag 2, NoD,
//   one block per player: 16 x NoC cells column by column (EncodeCell),
//     the name (20 bytes through FlipName), the total (plain),
//   CurrentPlayer, SaveLoadCount.
// NoC and NoD together name the variant; 6 columns are played with 6 dice only.
using SavedGame = SavedPosition;

// The type tag the program writes before NoC and NoD: a 16-bit integer follows.
constexpr int IntegerTag = 2;

constexpr int playerBlockSize(int noc) { return 32 * noc + 22; }
constexpr int savedGameSize(int players, int noc) { return 14 + playerBlockSize(noc) * players; }
// A longer file cannot have been written by any program that keeps this layout.
constexpr int MaxSavedGameSize = savedGameSize(MaxPlayers, 6);

QByteArray encodeSavedGame(const SavedGame &game);

// Checks every field before anything is taken: length, PlayerCount 1..4, the
// tags, NoC 4 or 6, NoD 5 or 6 (6 with 6 columns), every cell and total against what a sheet can
// hold, CurrentPlayer and the counter, and then that the whole is a position
// play can reach (checkReachable). `game` is filled only when the file is
// sound. Bytes after the last field are ignored: a longer earlier save that
// was overwritten in place may have left them.
//
// Cells come back as DecodeCell gives them, with a 0 in the combination rows
// read as a cross. A Difference or ColumnTotal of -1 is stored like the zero
// marker; when the cells it is made of (they are in the file) give -1, it
// reads as -1, so a -1 survives a save and an open.
MaybeProblem decodeSavedGame(const QByteArray &bytes, SavedGame &game);
