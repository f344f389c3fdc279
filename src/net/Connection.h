// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "net/NetFailure.h"
#include "play/Ui.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>
#include <vector>

class MessageDispatcher;
class QTcpServer;
class QTcpSocket;

// The connections of one network game, in a star: the server (player 1)
// listens and accepts one socket per client; a client has one socket to the
// server. The server numbers the clients 2, 3, ... in the order it accepted
// them, passes every accepted message of a client on to the other clients, and
// knows which socket is which player, so the dispatcher can check who sent what.
class Connection : public QObject, public NetLink {
    Q_OBJECT

public:
    static constexpr quint16 DefaultPort = 1001;
    // Bytes of one peer that may wait for the end of a message; a peer that
    // goes beyond it is not speaking the protocol and is disconnected.
    static constexpr qsizetype MaxPendingBytes = 4096;
    // Bytes taken from one socket at a time. Beyond them the socket is not
    // read, and TCP makes a sender that is faster than the game wait.
    static constexpr qint64 ReadChunk = 64 * 1024;
    // Server: bytes that may wait to go out to a client. While more wait,
    // nothing more is read from anyone, so that a fast sender cannot pile up
    // what is passed on to a slower reader.
    static constexpr qint64 MaxRelayBacklog = 256 * 1024;
    // How long a closed connection may take to deliver what was sent before.
    static constexpr int CloseGraceMs = 5000;

    explicit Connection(QObject *parent = nullptr);
    ~Connection() override; // runs Clear

    // --- the members of the class, in the order of its interface
    void setPlayer(int player) { m_player = player; }
    void Clear();
    int Players() const { return m_players; }
    void setPlayers(int players) { m_players = players; }
    // Client: starts connecting. Server: nothing more to do, it is listening.
    // Either way the answer comes later, as connected() or failed().
    void Connect();
    void send(const Move &move) override;
    void sendName(const QString &name) override;
    void sendNameConfirmed() override;
    void sendChat(const QString &line) override;
    void sendHintTaken(int player) override;
    // A message to every other copy (the server's to all its clients, a client's to the server).
    void sendText(const QString &message);
    // Sets the role and prepares: the server starts listening, the client
    // reads the address. False, with failure() telling why, when it cannot.
    bool PrepareNetwork(bool isServer, const QString &serverAddress);

    // --- NetLink
    int player() const override { return m_player; }
    bool isServer() const override { return m_isServer; }
    void aboutToAct() override;

    // The port the server listens on and the client connects to when the
    // address names none. 0 lets the server take any free port.
    void setPort(quint16 port) { m_port = port; }
    quint16 port() const { return m_port; }
    quint16 serverPort() const; // the port actually listened on
    int MaxSocket() const;      // server: the clients accepted so far
    NetFailure failure() const { return m_failure; }
    // Bytes read so far from a player's copy (on a client, player 1 is the server).
    qint64 bytesReceived(int player) const;
    // Bytes read from a player's copy that wait for the end of a message.
    qsizetype pendingBytes(int player) const;
    // Everything this connection holds in memory: read and not yet dispatched,
    // received and not yet read, and waiting to go out.
    qint64 bufferedBytes() const;

    void setDispatcher(MessageDispatcher *dispatcher) { m_dispatcher = dispatcher; }
    // Client: the server says that another player's copy went away.
    void playerLeft(int player);
    // Server: a client's copy cannot play this game; its connection goes.
    void refuse(int player, const NetFailure &failure);
    // Passes an accepted message on to every client except the one it came from.
    void relay(const QByteArray &message, int fromPlayer);

Q_SIGNALS:
    // Server: every client is in and has been sent its number. Client: its number arrived.
    void connected();
    // Before connected(): the connection could not be made.
    void failed(const NetFailure &failure);
    // After connected(): a player's copy went away (on a client, player 1 is
    // the server; another player when the server says so).
    void lost(int player, const NetFailure &failure);

private:
    struct Peer {
        QTcpSocket *socket = nullptr;
        int player = 0;      // known once numbered; a client's server is 1
        QByteArray pending;  // received bytes that are not yet a whole message
        qsizetype settled = 0; // the part of `pending` already known to hold no whole message
        qint64 received = 0;
        bool up = false;     // the socket was connected at some point
        bool gone = false;
    };

    void onNewConnection();
    void addPeer(QTcpSocket *socket, bool up);
    void numberClients();
    void onReadyRead(Peer *peer);
    void onBytesWritten();
    bool relayBackedUp() const;
    void readFrom(Peer &peer);
    void drain();
    void dispatchFrom(Peer &peer);
    void takeStart(QByteArray &data);
    void onClientError(Peer *peer);
    void onDisconnected(Peer *peer);
    bool readLastWords(Peer *peer);
    void dropPeer(Peer &peer, bool flooded);
    void closePeer(Peer &peer, bool sendFirst = false);
    void fail(Text id, const QStringList &args = {});
    void removeGonePeers();

    int m_player = 0;
    bool m_isServer = false;
    int m_players = 0;
    quint16 m_port = DefaultPort;
    QString m_host;
    quint16 m_remotePort = 0;
    NetFailure m_failure;

    QTcpServer *m_listener = nullptr;
    std::vector<std::unique_ptr<Peer>> m_peers; // server: sckNet(1..MaxSocket); client: sckNet(0)
    std::vector<std::unique_ptr<Peer>> m_retired; // closed while a dispatch was running
    MessageDispatcher *m_dispatcher = nullptr;
    bool m_dispatching = false;
    bool m_held = false; // reading paused until the relays have gone out
    int m_generation = 0; // grows with every Clear
};
