// SPDX-License-Identifier: GPL-3.0-or-later
#include "net/Connection.h"

#include "net/MessageDispatcher.h"
#include "net/MoveCodec.h"
#include "net/NetLog.h"
#include "net/NetMessage.h"

#include <QPointer>
#include <QTcpSocket>

// The reading side of the connection: bytes come off the sockets only as fast
// as whole messages are dispatched, so every buffer stays bounded.

void Connection::onReadyRead(Peer *peer)
{
    // Bytes are taken from a socket only by drain(), and only as fast as they
    // are dispatched: while the relays wait to go out, or a dispatch runs
    // further up the stack, they stay in the socket, whose buffer is bounded,
    // and TCP makes the sender wait.
    if (peer->gone || m_dispatching || m_held)
        return;
    drain();
}

void Connection::onBytesWritten()
{
    if (m_held && !m_dispatching && !relayBackedUp()) {
        m_held = false;
        drain();
    }
}

bool Connection::relayBackedUp() const
{
    if (!m_isServer)
        return false;
    for (const auto &peer : m_peers)
        if (!peer->gone && peer->socket->bytesToWrite() > MaxRelayBacklog)
            return true;
    return false;
}

void Connection::readFrom(Peer &peer)
{
    const QByteArray bytes = peer.socket->readAll();
    peer.received += bytes.size();
    peer.pending += bytes;
}

void Connection::drain()
{
    QPointer<Connection> self(this);
    const int generation = m_generation;
    m_dispatching = true;
    for (;;) {
        if (relayBackedUp()) {
            m_held = true; // bytesWritten() comes back here
            break;
        }
        // The next peer with bytes not yet looked at. Bytes that came while a
        // dispatch ran may still wait in a socket: the socket does not tell
        // twice.
        Peer *next = nullptr;
        for (const auto &peer : m_peers) {
            if (peer->gone)
                continue;
            // more is read only once what was read has been looked at
            if (peer->pending.size() == peer->settled && peer->socket->bytesAvailable() > 0)
                readFrom(*peer);
            if (peer->pending.size() != peer->settled) {
                next = peer.get();
                break;
            }
        }
        if (!next)
            break;
        dispatchFrom(*next);
        if (!self)
            return;
        if (generation != m_generation)
            break;
    }
    m_dispatching = false;
    m_retired.clear();
}

void Connection::dispatchFrom(Peer &peer)
{
    QPointer<Connection> self(this);
    const int generation = m_generation;
    QByteArray data = std::exchange(peer.pending, {});

    if (!m_isServer && m_player == 0)
        takeStart(data);
    if (generation != m_generation || peer.gone)
        return;
    if (m_player != 0 && m_dispatcher) {
        // A client's bytes are read only after the game has all its players.
        if (!m_isServer || peer.player != 0) {
            m_dispatcher->DispatchMessages(data, m_isServer ? peer.player : 0);
            if (!self || generation != m_generation || peer.gone)
                return;
        }
    }
    // The unfinished tail goes before whatever arrived during the dispatch.
    peer.settled = data.size();
    peer.pending.prepend(data);
    if (peer.pending.size() > MaxPendingBytes) {
        qCInfo(lcNet) << "player" << peer.player << "sent" << peer.pending.size() << "bytes without a whole message";
        dropPeer(peer, true);
    }
}

void Connection::takeStart(QByteArray &data)
{
    while (m_player == 0 && !data.isEmpty()) {
        NetMessage message;
        QByteArray skipped;
        switch (MessageCodec::cutMessage(data, 6, message, &skipped)) {
        case MessageCodec::Cut::Incomplete:
            return;
        case MessageCodec::Cut::Skipped:
            qCDebug(lcNet) << "dropped before Start:" << skipped;
            break;
        case MessageCodec::Cut::Message:
            if (message.kind != NetMessage::Kind::Start) {
                qCDebug(lcNet) << "dropped before Start:" << message.raw;
                break;
            }
            if (message.value < 2) { // the server's own number, or none: no seat for this copy
                qCDebug(lcNet) << "dropped before Start:" << message.raw;
                break;
            }
            if (message.value > m_players) {
                // the server hears why this copy leaves
                sendText(MoveCodec::playerCount(m_players));
                fail(Text::NetTooManyPlayers,
                     {QString::number(m_players), QString::number(qMax(message.value, m_players + 1))});
                return;
            }
            m_player = message.value;
            qCInfo(lcNet) << "this copy plays player" << m_player;
            Q_EMIT connected();
            return;
        }
    }
}
