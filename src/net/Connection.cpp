// SPDX-License-Identifier: GPL-3.0-or-later
#include "net/Connection.h"

#include "net/MessageDispatcher.h"
#include "net/MoveCodec.h"
#include "net/NetLog.h"
#include "net/NetMessage.h"
#include "net/ServerAddress.h"

#include <QCoreApplication>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

Connection::Connection(QObject *parent)
    : QObject(parent)
{
}

// Clear closes every peer with its queued bytes given the grace period to go out.
Connection::~Connection()
{
    Clear();
}

quint16 Connection::serverPort() const
{
    return m_listener ? m_listener->serverPort() : 0;
}

// Counts every peer not closed, numbered or not; a client always answers 0.
int Connection::MaxSocket() const
{
    if (!m_isServer)
        return 0;
    int count = 0;
    for (const auto &peer : m_peers)
        count += peer->gone ? 0 : 1;
    return count;
}

// Unnumbered peers have player 0, so a count for 0 on a server sums the clients not yet numbered.
qint64 Connection::bytesReceived(int player) const
{
    qint64 total = 0;
    for (const auto &peer : m_peers)
        total += peer->player == player ? peer->received : 0;
    return total;
}

void Connection::aboutToAct()
{
    if (m_dispatcher)
        m_dispatcher->beforeOwnAction();
}

qsizetype Connection::pendingBytes(int player) const
{
    qsizetype total = 0;
    for (const auto &peer : m_peers)
        total += peer->player == player ? peer->pending.size() : 0;
    return total;
}

// A closed peer's socket is aborted and handed to deleteLater, so it is not queried; its pending
// buffer was emptied on closing.
qint64 Connection::bufferedBytes() const
{
    qint64 total = 0;
    for (const auto &peer : m_peers) {
        total += peer->pending.size();
        if (!peer->gone)
            total += peer->socket->bytesAvailable() + peer->socket->bytesToWrite();
    }
    return total;
}

bool Connection::PrepareNetwork(bool isServer, const QString &serverAddress)
{
    m_isServer = isServer;

    if (!isServer) {
        // m_port is the port taken when the address names none.
        const ::ServerAddress address = ::ServerAddress::parse(serverAddress, m_port);
        if (!address.valid) {
            // Only the text after the last colon is shown for a bad port.
            m_failure = address.badPort ? NetFailure{Text::NetBadPort, {serverAddress.section(u':', -1)}}
                                        : NetFailure{Text::NetBadAddress, {serverAddress}};
            return false;
        }
        m_host = address.host;
        m_remotePort = address.port;
        return true;
    }

    m_listener = new QTcpServer(this);
    connect(m_listener, &QTcpServer::newConnection, this, &Connection::onNewConnection);
    if (!m_listener->listen(QHostAddress::Any, m_port)) {
        m_failure = {Text::NetNoListen, {QString::number(m_port), m_listener->errorString()}};
        qCInfo(lcNet) << "cannot listen on port" << m_port << m_listener->errorString();
        // Nulling the listener makes serverPort() answer 0 and stops the accept loop.
        delete m_listener;
        m_listener = nullptr;
        return false;
    }
    qCInfo(lcNet) << "listening on port" << m_listener->serverPort();
    return true;
}

void Connection::Connect()
{
    if (m_isServer) {
        // A game of one needs nobody to wait for.
        if (m_players <= 1 && m_player == 0)
            numberClients();
        return;
    }
    // A client makes one attempt: a peer already made, or no address read, ends here.
    if (!m_peers.empty() || m_host.isEmpty())
        return;
    auto *socket = new QTcpSocket(this);
    // The peer exists before connecting starts so that an error reported by the socket finds it;
    // `up` stays false until connected.
    addPeer(socket, false);
    socket->connectToHost(m_host, m_remotePort);
}

void Connection::addPeer(QTcpSocket *socket, bool up)
{
    auto peer = std::make_unique<Peer>();
    Peer *p = peer.get();
    p->socket = socket;
    p->up = up;
    // Player 1 lets sendText reach the server, since it skips peers still numbered 0.
    if (!m_isServer)
        p->player = 1; // everything a client hears comes through the server
    m_peers.push_back(std::move(peer));

    // Messages are a few bytes each and answered at once: no waiting to fill packets.
    if (up)
        socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    socket->setReadBufferSize(ReadChunk);
    // The lambdas hold the raw Peer; it stays at one address while its unique_ptr moves between
    // m_peers and m_retired, and closePeer cuts these connections before the peer goes.
    connect(socket, &QTcpSocket::readyRead, this, [this, p] { onReadyRead(p); });
    connect(socket, &QTcpSocket::bytesWritten, this, [this] { onBytesWritten(); });
    connect(socket, &QTcpSocket::disconnected, this, [this, p] { onDisconnected(p); });
    connect(socket, &QTcpSocket::connected, this, [p] {
        p->up = true;
        p->socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    });
    connect(socket, &QTcpSocket::errorOccurred, this, [this, p] { onClientError(p); });
}

void Connection::onNewConnection()
{
    while (m_listener && m_listener->hasPendingConnections()) {
        QTcpSocket *socket = m_listener->nextPendingConnection();
        // A non-zero own number means the clients were already numbered and the game is full.
        if (m_player != 0) {
            // The game is complete; a late caller is turned away.
            socket->abort();
            socket->deleteLater();
            continue;
        }
        // Removing the gone first lets a newcomer take the place of one who left, and keeps the
        // vector order used for numbering.
        removeGonePeers();
        qCInfo(lcNet) << "accepted" << socket->peerAddress().toString() << "as client" << m_peers.size() + 1;
        addPeer(socket, true);
        // With 4 players the third live client triggers numbering.
        if (MaxSocket() >= m_players - 1)
            numberClients();
    }
}

void Connection::numberClients()
{
    removeGonePeers();
    // The server is player 1; peer i becomes player i + 2, and its seat and the player count go
    // out in one message.
    m_player = 1;
    // The first client accepted is player 2, the next player 3, and so on.
    for (size_t i = 0; i < m_peers.size(); ++i) {
        Peer &peer = *m_peers[i];
        peer.player = int(i) + 2;
        peer.socket->write(MessageCodec::encode(MoveCodec::seat(peer.player) + MoveCodec::playerCount(m_players)));
    }
    // Nobody else may join this game.
    if (m_listener)
        m_listener->close();
    Q_EMIT connected();
}

void Connection::send(const Move &move)
{
    const QString text = MoveCodec::encode(move);
    // An empty encoding sends nothing.
    if (!text.isEmpty())
        sendText(text);
}

void Connection::sendName(const QString &name)
{
    sendText(MoveCodec::nameText(name));
}

void Connection::sendNameConfirmed()
{
    sendText(MoveCodec::nameConfirmed());
}

void Connection::sendChat(const QString &line)
{
    sendText(MoveCodec::chatLine(line));
}

void Connection::sendHintTaken(int player)
{
    sendText(MoveCodec::hintTaken(player));
}

void Connection::sendText(const QString &message)
{
    const QByteArray bytes = MessageCodec::encode(message);
    for (const auto &peer : m_peers) {
        // Peers not yet numbered and sockets not connected get nothing, so a server says nothing
        // to clients before numbering them.
        if (!peer->gone && peer->player != 0 && peer->socket->state() == QAbstractSocket::ConnectedState)
            peer->socket->write(bytes);
    }
}

void Connection::relay(const QByteArray &message, int fromPlayer)
{
    // Only the server passes messages on; the sender itself is skipped so it does not hear its own
    // message back.
    if (!m_isServer)
        return;
    for (const auto &peer : m_peers) {
        if (!peer->gone && peer->player != 0 && peer->player != fromPlayer
            && peer->socket->state() == QAbstractSocket::ConnectedState)
            peer->socket->write(message);
    }
}

void Connection::onClientError(Peer *peer)
{
    // A server's peers and connected sockets report through disconnected().
    if (m_isServer || peer->gone || peer->up)
        return;
    const auto error = peer->socket->error();
    qCInfo(lcNet) << "cannot connect to" << m_host << m_remotePort << peer->socket->errorString();
    const QString port = QString::number(m_remotePort);
    if (error == QAbstractSocket::HostNotFoundError)
        fail(Text::NetHostNotFound, {m_host});
    else if (error == QAbstractSocket::ConnectionRefusedError)
        fail(Text::NetRefused, {m_host, port});
    else
        fail(Text::NetConnectFailed, {m_host, port, peer->socket->errorString()});
}

bool Connection::readLastWords(Peer *peer)
{
    // What a copy sent before it went is read before its going is told: its
    // last message may say why (the server names a player who left).
    if (m_dispatching || m_player == 0 || peer->socket->bytesAvailable() == 0)
        return true;
    QPointer<Connection> self(this);
    const int generation = m_generation;
    // The drain may destroy this object, Clear it or close this very peer; any of these returns
    // false and the caller must stop.
    drain();
    return self && generation == m_generation && !peer->gone;
}

void Connection::onDisconnected(Peer *peer)
{
    if (peer->gone || !readLastWords(peer))
        return;
    if (m_isServer) {
        if (m_player == 0) {
            // Left before the game started: the next caller takes the place.
            qCInfo(lcNet) << "a client left before the game started";
            closePeer(*peer);
            // A dispatch up the stack may still hold this peer, so removal waits.
            if (!m_dispatching)
                removeGonePeers();
            return;
        }
        qCInfo(lcNet) << "lost player" << peer->player;
        closePeer(*peer);
        Q_EMIT lost(peer->player, {Text::NetPeerLost, {QString::number(peer->player)}});
        return;
    }
    closePeer(*peer);
    // Before its number arrived a client reports failed(), after it lost(), as the signals
    // promise.
    if (m_player == 0) {
        fail(Text::NetServerClosed);
        return;
    }
    qCInfo(lcNet) << "lost the server";
    Q_EMIT lost(1, {Text::NetServerLost, {}});
}

void Connection::playerLeft(int player)
{
    // Only a numbered client acts on the server's notice.
    if (m_isServer || m_player == 0)
        return;
    qCInfo(lcNet) << "the server lost player" << player;
    Q_EMIT lost(player, {Text::NetPlayerLeft, {QString::number(player)}});
}

void Connection::refuse(int player, const NetFailure &failure)
{
    if (!m_isServer || m_player == 0)
        return;
    // Only the first live peer of that player is closed.
    for (const auto &peer : m_peers) {
        if (peer->player == player && !peer->gone) {
            qCInfo(lcNet) << "refused player" << player;
            closePeer(*peer);
            Q_EMIT lost(player, failure);
            return;
        }
    }
}

void Connection::dropPeer(Peer &peer, bool flooded)
{
    // The number is read before closing for the message built below.
    const int player = peer.player;
    closePeer(peer);
    if (!m_isServer && m_player == 0) {
        fail(Text::NetServerFlooded);
        return;
    }
    // A server still gathering clients closes a flooding one quietly; its place is free again.
    if (m_isServer && m_player == 0)
        return;
    NetFailure failure = m_isServer
        ? NetFailure{flooded ? Text::NetPeerFlooded : Text::NetPeerLost, {QString::number(player)}}
        : NetFailure{flooded ? Text::NetServerFlooded : Text::NetServerLost, {}};
    Q_EMIT lost(m_isServer ? player : 1, failure);
}

void Connection::closePeer(Peer &peer, bool sendFirst)
{
    // Closing twice does nothing, so every path may call it.
    if (peer.gone)
        return;
    peer.gone = true;
    peer.pending.clear();
    QTcpSocket *socket = peer.socket;
    // Cutting every connection from the socket to this keeps the lambdas holding the peer from
    // running later.
    socket->disconnect(this);
    if (sendFirst && socket->state() == QAbstractSocket::ConnectedState && socket->bytesToWrite() > 0) {
        // What this copy sent before is delivered, then the connection closes;
        // a peer that does not read it in time is cut off. The socket outlives
        // this connection, but not the program: one that quits first still
        // closes it.
        socket->setParent(QCoreApplication::instance());
        socket->setReadBufferSize(1); // nothing more is read from it
        connect(socket, &QAbstractSocket::disconnected, socket, &QObject::deleteLater);
        QTimer::singleShot(CloseGraceMs, socket, [socket] {
            socket->abort();
            socket->deleteLater();
        });
        socket->disconnectFromHost();
        return;
    }
    // Abort discards whatever was not yet written.
    socket->abort();
    socket->deleteLater();
}

void Connection::fail(Text id, const QStringList &args)
{
    // The failure is stored before the signal so failure() already tells it to the receiver.
    m_failure = {id, args};
    // what was written before goes out first: it may tell the other side why
    for (auto &peer : m_peers)
        closePeer(*peer, true);
    Q_EMIT failed(m_failure);
}

// Gone peers move to m_retired rather than being destroyed, because drain or dispatchFrom may
// still hold a reference; drain clears the list when it ends.
void Connection::removeGonePeers()
{
    for (auto it = m_peers.begin(); it != m_peers.end();) {
        if ((*it)->gone) {
            m_retired.push_back(std::move(*it));
            it = m_peers.erase(it);
        } else {
            ++it;
        }
    }
    if (!m_dispatching)
        m_retired.clear();
}

void Connection::Clear()
{
    // The new generation tells a drain, dispatch or readLastWords further up the stack that
    // everything it held is gone.
    ++m_generation;
    for (auto &peer : m_peers)
        closePeer(*peer, true);
    for (auto &peer : m_peers)
        m_retired.push_back(std::move(peer));
    m_peers.clear();
    if (!m_dispatching)
        m_retired.clear();
    if (m_listener) {
        m_listener->close();
        m_listener->deleteLater();
        m_listener = nullptr;
    }
    // Without a dispatcher, aboutToAct does nothing and no messages are dispatched.
    m_dispatcher = nullptr;
}
