// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "net/NetMessage.h"
#include "play/Move.h"

#include <optional>
#include <QString>

// Moves as the wire carries them: the text a move of this copy's player is
// sent as, and the moves a turn message from another copy stands for. Only
// the moves other copies must follow travel; Assign, Check and its preview
// stay on the copy that made them, and Write pressed travels only when it is
// taken back.
namespace MoveCodec {

// The message text of a move ("thr" with the faces, "mar", "ass", "wri",
// "und"); empty for a move that is not sent.
QString encode(const Move &move);

// The names dialog's box as it changes (as much of it as a name holds), and its OK.
QString nameText(const QString &name);
QString nameConfirmed();
// A chat line (without control characters) and its end.
QString chatLine(const QString &line);

// The server's notice to its clients that `player`'s copy went away.
QString playerLeft(int player);
// The notice that `player` asked for a hint.
QString hintTaken(int player);
// The server's word to a client on its seat, and each copy's notice of the
// number of players its game is set up for.
QString seat(int player);
QString playerCount(int players);
// The server's variant: its columns and its dice.
QString columns(int count);
QString dice(int count);

// The move of a turn message (thr, mar, ass, wri, und); nothing for a message
// that is not a move.
std::optional<Move> decode(const NetMessage &message);

} // namespace MoveCodec
