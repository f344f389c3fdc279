// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "play/SavedPosition.h"
#include "rules/SheetLayout.h"

#include <QByteArray>

// What a saved game holds beyond the fields every Zarn reader knows. It
// follows them as a trailer: a reader that knows only those fields stops
// before it, and a file without one is an ordinary saved game. Little-endian:
//
//   "ZRNT"          4 bytes, says a trailer follows
//   version         u16, TrailerVersion: how what follows is framed
//   size            u32, the whole trailer in bytes, these fields and the check included
//   game check      u32, CRC-32 of the bytes of the game it was written after
//   sections        each a tag (u16), a length (u32) and that many bytes
//   trailer check   u32, CRC-32 of every trailer byte before it
//
// Section tags: TrailerSeatsTag, one byte per player, a set of SeatMark bits;
// TrailerRecordTag, the record of the game's moves in its compact form
// (GameRecord::compact). Each is written only when it has something to say.
// A mark that a reader does not know makes the trailer damaged to it, so an
// older Zarn opens such a game with its seats unknown and keeps it out of the
// lists, rather than taking a hinted total for a player's own.
// A reader skips the sections it does not know, so a later version adds
// sections without a new framing; the version changes only when a reader that
// skips would be misled. The game check ties the trailer to its game: a
// program that rewrites the fields in place and leaves the trailer behind
// makes it another game's.
constexpr char TrailerMagic[4] = {'Z', 'R', 'N', 'T'};
constexpr int TrailerVersion = 1;
constexpr int TrailerSeatsTag = 1;
constexpr int TrailerRecordTag = 2;
constexpr int TrailerHeaderSize = 4 + 2 + 4 + 4;
constexpr int TrailerSectionHeaderSize = 2 + 4;
constexpr int TrailerCheckSize = 4;
// Room for a record of the whole game besides the seats; a longer trailer is damaged.
constexpr int MaxTrailerSize = 64 * 1024;

// The bits of a seat's byte.
enum SeatMark : quint8 { SeatComputer = 1, SeatUnknown = 2, SeatHinted = 4 };

// Why a trailer could not be used.
enum class TrailerFault {
    None,      // sound, or no trailer at all
    CutShort,  // the file ends inside it
    Newer,     // a version this program does not know
    Damaged,   // its check, its size or a section is wrong
    OtherGame, // written after a game the fields no longer hold
};

struct Trailer {
    SeatMarks seats[MaxPlayers]; // seats[0] is player 1
    QByteArray record; // the compact record as stored; whether it plays is the reader's question
};

// The trailer for `players` players after `game` (the fields' bytes); empty
// when it has nothing to say, so such a file stays exactly as it always was.
QByteArray encodeTrailer(const Trailer &trailer, int players, const QByteArray &game);

// Reads what follows `game` in a file; `rest` is everything after it. Bytes
// that do not begin with the magic are no trailer (an earlier, longer save
// written over in place may have left them): None, with `trailer` empty. On
// a fault `trailer` is left empty.
TrailerFault decodeTrailer(const QByteArray &rest, int players, const QByteArray &game, Trailer &trailer);

quint32 crc32(const QByteArray &bytes);
