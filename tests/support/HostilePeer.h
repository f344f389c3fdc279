// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A hostile peer that sends at full speed: garbage, valid messages in and out
// of turn, huge messages and chat lines, cut anywhere, and finally a
// connection dropped in the middle of a message. Beside it sit the server and
// an honest client; the server must keep the game consistent with the honest
// copy, its memory bounded and its event loop turning. The test checks the
// game and the memory; bench_hostilepeer measures how fast the server reads
// and how long its event loop ever stands still.

#include "NetHarness.h"
#include "play/Decisions.h"
#include "play/DiceFlow.h"
#include "play/TurnFlow.h"

#include <QRandomGenerator>
#include <QTcpSocket>

#include <atomic>
#include <cerrno>
#include <poll.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

// What the hostile peer sends, over and over: every kind of message the
// protocol has, in and out of turn and out of range, bytes that are none,
// and long names and chat lines, of which only the part that is used is
// kept while they wait for their end. (tst_rawpeer reads names and lines of
// any length; this flood is meant to last.)
inline QByteArray hostileStream(quint32 seed)
{
    static const QList<QByteArray> messages{
        "thr12345", "thr66666", "thr1234567", "thr0000", "mar0", "mar4", "mar9", "wri0c0", "wri1c1", "wri12c2",
        "wri99c9", "ass0c3", "ass5c3", "und0", "und1", "und7", "cOK", "txtMallory~", "NoC6", "NoD6", "NoD5",
        "Start3", "Gone3", "Gone1", "mesflood\r", "mes\x01\x02\r", "c", "~", "\r"};
    QRandomGenerator random(seed);
    QByteArray stream;
    while (stream.size() < 256 * 1024) {
        const int pick = int(random.bounded(100));
        if (pick < 60) {
            stream += messages.at(int(random.bounded(int(messages.size()))));
        } else if (pick < 85) {
            QByteArray junk(int(random.bounded(1, 64)), '\0');
            for (char &b : junk)
                b = char(random.bounded(256));
            stream += junk;
        } else if (pick < 95) {
            // a long name or chat line
            const bool chat = random.bounded(2) == 0;
            stream += (chat ? "mes" : "txt") + QByteArray(int(random.bounded(1000, 4000)), chat ? 'y' : 'x')
                + (chat ? "\r" : "~");
        } else {
            stream += QByteArray(int(random.bounded(100, 3000)), char(random.bounded(256)));
        }
    }
    return stream;
}

// Writes `stream` again and again into `fd` in pieces of random size, as fast
// as the socket takes them, until `stop` is set or the connection refuses.
inline void flood(int fd, const QByteArray &stream, const std::atomic<bool> &stop, std::atomic<qint64> &sent)
{
    QRandomGenerator random(7);
    qsizetype at = 0;
    while (!stop) {
        const qsizetype piece = std::min<qsizetype>(random.bounded(1, 65536), stream.size() - at);
        const ssize_t n = ::send(fd, stream.constData() + at, size_t(piece), MSG_NOSIGNAL | MSG_DONTWAIT);
        if (n > 0) {
            sent += n;
            at = (at + n) % stream.size();
        } else if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            pollfd p{fd, POLLOUT, 0};
            ::poll(&p, 1, 20);
        } else {
            return; // the server hung up
        }
    }
}

// The server, the hostile peer as player 2 and an honest client as player 3,
// named and past the server's first throw.
struct HostileTable {
    NetCopy server{3, 0};
    NetCopy honest{3, 0};
    QTcpSocket hostile;
    QByteArray heard; // what the hostile peer was sent
    QString playerOneCell; // player 1's Twos in column 2 when the flood began

    // False, with the step that failed in `failure`, when the game could not be set up.
    bool setUp(bool hostileHasTheTurn, QString &failure)
    {
        server.startServer();
        QObject::connect(&hostile, &QTcpSocket::readyRead, &hostile, [this] { heard += hostile.readAll(); });
        hostile.connectToHost(QHostAddress::LocalHost, server.serverPort());
        const auto step = [&](bool done, const char *what) {
            if (!done)
                failure = QString::fromLatin1(what);
            return done;
        };
        if (!step(waitUntil([&] { return server.net.Network()->MaxSocket() == 1; }), "the hostile peer was not accepted"))
            return false;
        honest.startClient(loopback(server.serverPort()));
        if (!step(waitUntil([&] { return heard.contains("NoD5") && honest.playing() && honest.game.frmNames.visible; }),
                  "the honest client did not join"))
            return false;

        server.game.frmNames.txtName_Change(QStringLiteral("Al"));
        server.game.frmNames.cmdOk_Click();
        if (!step(waitUntil([&] { return heard.contains("cOK"); }), "the server's name did not arrive"))
            return false;
        hostile.write("txtBo~cOK");
        if (!step(waitUntil([&] { return honest.game.frmNames.NameIndex == 3; }), "the hostile peer's name did not arrive"))
            return false;
        honest.game.frmNames.txtName_Change(QStringLiteral("Cy"));
        honest.game.frmNames.cmdOk_Click();
        if (!step(waitUntil([&] { return !server.game.frmNames.visible && !honest.game.frmNames.visible; }),
                  "the names dialogs stayed open"))
            return false;

        server.dice.push({2, 2, 2, 3, 4});
        server.game.dice.cmdThrow_Click();
        if (hostileHasTheTurn) {
            server.game.decisions.cmdWrite_Click();
            server.game.turn.clickCell(1, Twos, 1);
            if (!step(server.game.state.CurrentPlayer == 2, "the turn did not pass to the hostile peer"))
                return false;
        }
        playerOneCell = cellText(server.game.sheet(1).griMain.at(Twos, 1));
        return step(waitUntil([&] { return fingerprint(server.game) == fingerprint(honest.game); }),
                    "the copies disagree before the flood");
    }

    // The flood runs from a thread of its own, so that it really runs at full
    // speed while the server's event loop turns in this one.
    bool startFlood(quint32 seed)
    {
        m_stream = hostileStream(seed);
        m_fd = ::dup(int(hostile.socketDescriptor()));
        if (m_fd < 0)
            return false;
        m_sender = std::thread(flood, m_fd, std::cref(m_stream), std::cref(m_stop), std::ref(m_sent));
        return true;
    }

    // The server's player keeps using his dice meanwhile, when it is his turn.
    void ownInput()
    {
        const GameState &s = server.game.state;
        if (s.CurrentPlayer == 1 && s.ThrowNumber >= 2 && server.game.frmDices.enabled)
            server.game.dice.User_Dice_Click(ownInputs++ % 5);
    }

    // Ends the flood: the last message is cut in the middle, and the connection goes.
    void stopFlood()
    {
        m_stop = true;
        if (m_sender.joinable())
            m_sender.join();
        if (m_fd >= 0) {
            ::send(m_fd, "thr1", 4, MSG_NOSIGNAL | MSG_DONTWAIT);
            ::close(m_fd);
            m_fd = -1;
        }
        hostile.abort();
    }

    ~HostileTable() { stopFlood(); }

    qint64 sent() const { return m_sent; }
    qint64 received() const { return server.net.Network() ? server.net.Network()->bytesReceived(2) : 0; }

    int ownInputs = 0;

private:
    QByteArray m_stream;
    int m_fd = -1;
    std::atomic<bool> m_stop{false};
    std::atomic<qint64> m_sent{0};
    std::thread m_sender;
};
