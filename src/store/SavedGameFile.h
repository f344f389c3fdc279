// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "play/SavedPosition.h"
#include "rules/Cell.h"
#include "rules/SheetLayout.h"
#include "store/FileAccess.h"
#include "store/SavedGameTrailer.h"

#include <QByteArray>
#include <QString>

// A saved game (*.zrn) as plain data: what the file holds, nothing of the
// running game. Little-endian 16-bit integers, no header:
//   PlayerCount, tag 2, NoC, tag 2, NoD,
//   one block per player: 16 x NoC cells column by column (EncodeCell),
//     the name (20 bytes through FlipName), the total (plain),
//   CurrentPlayer, SaveLoadCount;
// then, when there is something to say, a trailer (SavedGameTrailer.h) with
// what those fields have no room for: who the computer plays and who asked
// for hints, and the record of the game's moves.
// NoC and NoD together name the variant; 6 columns are played with 6 dice only.
using SavedGame = SavedPosition;

// The type tag the program writes before NoC and NoD: a 16-bit integer follows.
constexpr int IntegerTag = 2;

constexpr int playerBlockSize(int noc) { return 32 * noc + 22; }
constexpr int savedGameSize(int players, int noc) { return 14 + playerBlockSize(noc) * players; }
// The longest fields; a longer file is one with a trailer, or another's leftovers.
constexpr int MaxSavedGameSize = savedGameSize(MaxPlayers, 6);
// A longer file cannot have been written by this program.
constexpr int MaxSavedGameFileSize = MaxSavedGameSize + MaxTrailerSize;

// The whole file: the fields, and the trailer when any seat is marked.
QByteArray encodeSavedGame(const SavedGame &game);
// The fields alone, exactly as every Zarn writes them.
QByteArray encodeSavedGameFields(const SavedGame &game);

// Checks every field before anything is taken: length, PlayerCount 1..4, the
// tags, NoC 4 or 6, NoD 5 or 6 (6 with 6 columns), every cell and total against what a sheet can
// hold, CurrentPlayer and the counter, and then that the whole is a position
// play can reach (checkReachable). `game` is filled only when the file is
// sound. Bytes after the last field are ignored unless they begin as a
// trailer: a longer earlier save that was overwritten in place may have left
// them. A trailer that cannot be used does not keep the game from opening:
// `trailerFault` says why, and every seat of the game is marked seatUnknown,
// so that nobody's total from it enters a best-score list.
// A record in the trailer is taken only when it is a whole game that plays,
// move by move, to the sheets and the turn of the fields; otherwise the game
// is read without it and `recordDropped` says so.
//
// Cells come back as DecodeCell gives them, with a 0 in the combination rows
// read as a cross. A Difference or ColumnTotal of -1 is stored like the zero
// marker; when the cells it is made of (they are in the file) give -1, it
// reads as -1, so a -1 survives a save and an open.
MaybeProblem decodeSavedGame(const QByteArray &bytes, SavedGame &game, TrailerFault *trailerFault = nullptr,
                             bool *recordDropped = nullptr);
