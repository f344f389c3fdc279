// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "net/NetFailure.h"
#include "net/NetMessage.h"
#include "play/GamePosition.h"

#include <QByteArray>
#include <QPointer>

#include <functional>
#include <optional>

class Game;
class TalkWindow;
class Connection;

// Replays what the other copies did. Every whole message received is checked
// before anything of the game is touched: its values must be in range and
// make sense at this moment of the game, and it must come from the right
// player. A message that fails is dropped and, on the server, not passed on.
// A move that passes is carried out as the local player's moves are
// (Game::apply), which sends nothing back for another copy's player.
class MessageDispatcher {
public:
    MessageDispatcher(Game &game, TalkWindow &talk);

    // The connection whose messages are dispatched from now on (null for none).
    // Messages of an earlier connection still being dispatched are abandoned.
    void setNetwork(Connection *network);

    // A client between its "Start" and the variant: "NoC" and "NoD" are
    // awaited in either order. `arrived` runs once both are known and make a
    // game this program plays; `unplayable` runs instead, with the reason,
    // when they do not or when the server's game has another number of
    // players ("Of", which a server sends before its variant).
    void expectVariant(std::function<void(Variant)> arrived, std::function<void(const NetFailure &)> unplayable);
    bool awaitingVariant() const { return bool(m_variantArrived); }

    // Executes every whole message at the front of `msg`, in order, and takes
    // it off; an unfinished message stays for the next read. `fromPlayer` is
    // the sender on the server, 0 on a client (everything comes through the server).
    void DispatchMessages(QByteArray &msg, int fromPlayer);

    // Whether `message` may be replayed here, coming from `fromPlayer`.
    bool accepts(const NetMessage &message, int fromPlayer) const;

    // This copy's player is about to act. On a client, when the action is
    // the first throw of a turn or the previous player's undo of his write,
    // the other of the two may cross it on its way to the server, which keeps
    // whichever reaches it first. The moment before is kept until the
    // server's next word on the turn shows which one that was.
    void beforeOwnAction();

    // How many messages or stray bytes were dropped so far.
    int dropped() const { return m_dropped; }

private:
    // The player whose action a game message is: the one whose turn it is,
    // or the writer when a write is taken back after the turn has passed.
    int actor(const NetMessage &message) const;
    bool rightSender(int actor, int fromPlayer) const;
    int previousPlayer() const;
    static void keepUsablePartOfText(QByteArray &msg, qsizetype from);
    static void cutLongText(NetMessage &message);

    bool crossedOwnAction(const NetMessage &message, int fromPlayer);
    void execute(const NetMessage &message, int fromPlayer);
    void variantPart(std::optional<int> &part, int value);
    void variantFails(const NetFailure &failure);
    void playerCountOf(int fromPlayer, int players);

    Game &g;
    TalkWindow &m_talk;
    QPointer<Connection> m_network;
    std::optional<GamePosition> m_beforeOwnAction;
    std::function<void(Variant)> m_variantArrived;
    std::function<void(const NetFailure &)> m_variantUnplayable;
    std::optional<int> m_announcedColumns; // "NoC" while the variant is awaited
    std::optional<int> m_announcedDice;    // "NoD" while the variant is awaited
    int m_session = 0;
    int m_dropped = 0;
};
