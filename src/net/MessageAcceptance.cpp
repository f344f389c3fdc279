// SPDX-License-Identifier: GPL-3.0-or-later
#include "net/MessageDispatcher.h"

#include "net/MoveCodec.h"
#include "play/Game.h"

// Which messages the dispatcher lets through: a message reaches the game only
// when it comes from the copy whose player it concerns, and a move only when
// the game's own rules allow it now.

namespace {

// Names and chat lines are shown as they come; control characters have no place in them.
bool printable(const QString &text)
{
    for (QChar c : text) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f || (c.unicode() >= 0x80 && c.unicode() <= 0x9f))
            return false;
    }
    return true;
}

} // namespace

int MessageDispatcher::actor(const NetMessage &message) const
{
    switch (message.kind) {
    case NetMessage::Kind::Txt:
    case NetMessage::Kind::COk:
        return g.frmNames.NameIndex;
    case NetMessage::Kind::Und:
        // a press of Write is taken back by the player on turn; anything else
        // by the player whose Undo shows (the writer, once the turn has passed)
        return message.value == 1 ? g.state.CurrentPlayer : g.state.phase.undoPlayer;
    default:
        return g.state.CurrentPlayer;
    }
}

bool MessageDispatcher::rightSender(int actor, int fromPlayer) const
{
    if (actor < 1 || actor > g.state.PlayerCount)
        return false;
    const int me = g.Network->player();
    // The server knows each client's socket; a client hears everything from the
    // server and can only refuse what would be its own player's doing.
    if (g.Network->isServer())
        return fromPlayer == actor && fromPlayer != me;
    return actor != me;
}

bool MessageDispatcher::accepts(const NetMessage &message, int fromPlayer) const
{
    if (!g.isNetworkGame() || !g.Network)
        return false;
    const bool server = g.Network->isServer();

    switch (message.kind) {
    case NetMessage::Kind::Start:
        return false; // only the connection reads it, before anything else
    case NetMessage::Kind::NoC:
    case NetMessage::Kind::NoD:
        // any digit: one this program cannot play is told, not waited past
        return !server && awaitingVariant();
    case NetMessage::Kind::Mes:
        return printable(message.text);
    case NetMessage::Kind::Gone:
        // only the server knows who went away, and it does not speak of itself
        return !server && message.value >= 2 && message.value <= g.state.PlayerCount
            && message.value != g.Network->player();
    case NetMessage::Kind::Of:
        // the server's count comes with its variant; a client's at any time, to the server
        return server ? fromPlayer >= 2 : awaitingVariant();
    case NetMessage::Kind::Help:
        // only the asker's own copy knows; any time of the game
        return !awaitingVariant() && rightSender(message.value, fromPlayer);
    case NetMessage::Kind::Txt:
        return !awaitingVariant() && printable(message.text) && rightSender(actor(message), fromPlayer);
    case NetMessage::Kind::COk:
        return !awaitingVariant() && g.frmNames.visible && rightSender(actor(message), fromPlayer);
    case NetMessage::Kind::Thr:
    case NetMessage::Kind::Mar:
    case NetMessage::Kind::Ass:
    case NetMessage::Kind::Wri:
    case NetMessage::Kind::Und:
        break;
    }

    // A move: the game judges it as it judges its own player's.
    if (awaitingVariant() || !rightSender(actor(message), fromPlayer))
        return false;
    const std::optional<Move> move = MoveCodec::decode(message);
    return move && g.legal(*move, actor(message));
}
