// A hostile peer that sends at full speed for a bounded time: garbage, valid
// messages in and out of turn, huge messages and chat lines, cut anywhere,
// and finally a connection dropped in the middle of a message. The server
// must keep the game consistent with the honest copy beside it, keep its
// memory bounded and its event loop turning.

#include "NetHarness.h"
#include "SheetChecks.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTcpSocket>
#include <QTest>

#include <atomic>
#include <cerrno>
#include <poll.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#define ZARN_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZARN_ASAN 1
#endif
#endif

namespace {

long residentKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly))
        for (const QByteArray &line : status.readAll().split('\n'))
            if (line.startsWith("VmRSS:"))
                return line.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

// What the hostile peer sends, over and over: every kind of message the
// protocol has, in and out of turn and out of range, bytes that are none,
// and messages as long as a connection lets one be. (A message that never
// ends gets the peer disconnected at once; tst_rawpeer shows that. This
// flood is meant to last.)
QByteArray hostileStream(quint32 seed)
{
    static const QList<QByteArray> messages{
        "thr12345", "thr66666", "thr1234567", "thr0000", "mar0", "mar4", "mar9", "wri0c0", "wri1c1", "wri12c2",
        "wri99c9", "ass0c3", "ass5c3", "und0", "und1", "und7", "cOK", "txtMallory~", "NoC6", "NoD6", "NoD5",
        "Start3", "mesflood\r", "mes\x01\x02\r", "c", "~", "\r"};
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
            // a name or a chat line as long as a connection lets one wait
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
void flood(int fd, const QByteArray &stream, const std::atomic<bool> &stop, std::atomic<qint64> &sent)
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

} // namespace

class TestHostilePeer : public QObject {
    Q_OBJECT

private slots:
    void fullSpeedFloodThenDropMidMessage_data();
    void fullSpeedFloodThenDropMidMessage();
    void chatFloodWhileAnotherClientStopsReading();
};

void TestHostilePeer::fullSpeedFloodThenDropMidMessage_data()
{
    QTest::addColumn<bool>("hostileHasTheTurn");
    QTest::newRow("the flood starts in the hostile peer's turn") << true;
    QTest::newRow("the flood comes out of turn") << false;
}

void TestHostilePeer::fullSpeedFloodThenDropMidMessage()
{
    QFETCH(bool, hostileHasTheTurn);

    // The server, the hostile peer as player 2, an honest client as player 3.
    NetCopy server(3, 0);
    NetCopy honest(3, 0);
    server.startServer();
    QTcpSocket hostile;
    QByteArray heard;
    connect(&hostile, &QTcpSocket::readyRead, &hostile, [&] { heard += hostile.readAll(); });
    hostile.connectToHost(QHostAddress::LocalHost, server.serverPort());
    QVERIFY(waitUntil([&] { return server.net.Network()->MaxSocket() == 1; }));
    honest.startClient(loopback(server.serverPort()));
    QVERIFY(waitUntil([&] { return heard.contains("NoD5") && honest.playing() && honest.game.frmNames.visible; }));

    server.game.frmNames.txtName_Change(QStringLiteral("Al"));
    server.game.frmNames.cmdOK_Click();
    QVERIFY(waitUntil([&] { return heard.contains("cOK"); }));
    hostile.write("txtBo~cOK");
    QVERIFY(waitUntil([&] { return honest.game.frmNames.NameIndex == 3; }));
    honest.game.frmNames.txtName_Change(QStringLiteral("Cy"));
    honest.game.frmNames.cmdOK_Click();
    QVERIFY(waitUntil([&] { return !server.game.frmNames.visible && !honest.game.frmNames.visible; }));

    server.dice.push({2, 2, 2, 3, 4});
    server.game.dice.cmdThrow_Click();
    if (hostileHasTheTurn) {
        server.game.decisions.cmdWrite_Click();
        server.game.turn.clickCell(1, Twos, 1);
        QCOMPARE(server.game.state.CurrentPlayer, 2);
    }
    QVERIFY(waitUntil([&] { return fingerprint(server.game) == fingerprint(honest.game); }));
    const QString playerOneBefore = server.game.sheet(1).griMain.at(Twos, 1);

    // The flood, from a thread of its own so that it really runs at full
    // speed while the server's event loop is measured here.
    const QByteArray stream = hostileStream(hostileHasTheTurn ? 1 : 2);
    const int fd = ::dup(int(hostile.socketDescriptor()));
    QVERIFY(fd >= 0);
    std::atomic<bool> stop{false};
    std::atomic<qint64> sent{0};
    const long residentBefore = residentKb();
    std::thread sender(flood, fd, std::cref(stream), std::cref(stop), std::ref(sent));

    QElapsedTimer clock;
    clock.start();
    QElapsedTimer sinceTick;
    sinceTick.start();
    qint64 longestGapMs = 0;
    QTimer tick;
    connect(&tick, &QTimer::timeout, &tick, [&] {
        longestGapMs = std::max(longestGapMs, sinceTick.elapsed());
        sinceTick.restart();
    });
    tick.start(5);
    long residentPeak = residentBefore;
    int ownInputs = 0;
    while (clock.elapsed() < 2000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        residentPeak = std::max(residentPeak, residentKb());
        // the server's player keeps using his dice meanwhile, when it is his turn
        if (server.game.state.CurrentPlayer == 1 && server.game.state.ThrowNumber >= 2 && server.game.frmDices.enabled) {
            server.game.dice.User_Dice_Click(ownInputs % 5);
            ++ownInputs;
        }
    }
    // the last message is cut in the middle, and the connection goes
    stop = true;
    sender.join();
    ::send(fd, "thr1", 4, MSG_NOSIGNAL | MSG_DONTWAIT);
    ::close(fd);
    hostile.abort();
    tick.stop();

    const qint64 received = server.net.Network()->bytesReceived(2);
    qInfo("flooded with %lld bytes in 2 s, %lld read by the server; %d own inputs; resident memory %ld -> %ld kB, "
          "longest pause of the event loop %lld ms",
          qlonglong(sent.load()), qlonglong(received), ownInputs, residentBefore, residentPeak, qlonglong(longestGapMs));

    QVERIFY(waitUntil([&] { return !server.ui.messages.isEmpty(); }));
    QVERIFY2(server.ui.messages.first().contains(QStringLiteral("2")), qPrintable(server.ui.messages.first()));
    QVERIFY2(received > 1024 * 1024, "the flood did not reach the server");

    // consistent: the honest copy sees exactly what the server kept, no sheet
    // holds what a sheet cannot, and player 1's write stands
    QVERIFY(waitUntil([&] { return fingerprint(server.game) == fingerprint(honest.game); }));
    QCOMPARE(firstBadCell(server.game), QString());
    QCOMPARE(server.game.sheet(1).griMain.at(Twos, 1), playerOneBefore);
    QVERIFY(server.game.state.CurrentPlayer >= 1 && server.game.state.CurrentPlayer <= 3);
    QCOMPARE(server.game.PlayerNames[2], QStringLiteral("Bo").leftJustified(20));

    // responsive: the event loop never stopped for long
    QVERIFY2(longestGapMs < 500, qPrintable(QStringLiteral("the event loop stood still for %1 ms").arg(longestGapMs)));
    // bounded: what the server keeps does not grow with what it is sent
#ifndef ZARN_ASAN
    const long growthKb = residentPeak - residentBefore;
    QVERIFY2(growthKb < 64 * 1024 && growthKb * 1024 < received / 4,
             qPrintable(QStringLiteral("%1 kB more memory for %2 bytes received").arg(growthKb).arg(received)));
#endif

    // the game cannot go on without player 2: the honest copy is told too
    QVERIFY(waitUntil([&] { return !honest.ui.messages.isEmpty(); }));
    QCOMPARE(honest.ui.messages.size(), 1);
    QVERIFY(honest.ui.messages.first().endsWith(text(Text::NetServerLost, Language::English)));
}

void TestHostilePeer::chatFloodWhileAnotherClientStopsReading()
{
    // The server, a client flooding chat lines as player 2, and a client that
    // takes its seat and its name and then reads nothing more, as player 3.
    NetCopy server(3, 0);
    server.startServer();
    QTcpSocket hostile;
    QByteArray heard;
    connect(&hostile, &QTcpSocket::readyRead, &hostile, [&] { heard += hostile.readAll(); });
    hostile.connectToHost(QHostAddress::LocalHost, server.serverPort());
    QVERIFY(waitUntil([&] { return server.net.Network()->MaxSocket() == 1; }));
    QTcpSocket stalled;
    stalled.setReadBufferSize(1024);
    stalled.connectToHost(QHostAddress::LocalHost, server.serverPort());
    QVERIFY(waitUntil([&] { return heard.contains("NoD5") && server.game.frmNames.visible; }));

    server.game.frmNames.cmdOK_Click();
    hostile.write("txtBo~cOK");
    QVERIFY(waitUntil([&] { return server.game.frmNames.NameIndex == 3; }));
    stalled.write("txtCy~cOK");
    QVERIFY(waitUntil([&] { return !server.game.frmNames.visible; }));
    // from here on the stalled client's program reads nothing
    stalled.readAll();
    stalled.setReadBufferSize(1);

    QByteArray line = "mes" + QByteArray(900, 'f') + "\r";
    QByteArray stream;
    while (stream.size() < 256 * 1024)
        stream += line;
    const int fd = ::dup(int(hostile.socketDescriptor()));
    QVERIFY(fd >= 0);
    std::atomic<bool> stop{false};
    std::atomic<qint64> sent{0};
    std::thread sender(flood, fd, std::cref(stream), std::cref(stop), std::ref(sent));

    // Whatever the flood, the server holds no more than a few reads and the
    // relays that may wait to go out.
    const qint64 bound = 2 * (clsNetwork::MaxPendingBytes + 3 * clsNetwork::ReadChunk + clsNetwork::MaxRelayBacklog);
    qint64 mostBuffered = 0;
    QElapsedTimer clock;
    clock.start();
    while (sent < 32 * 1024 * 1024 && clock.elapsed() < 3000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        mostBuffered = std::max(mostBuffered, server.net.Network()->bufferedBytes());
    }
    stop = true;
    sender.join();
    ::close(fd);
    const qint64 received = server.net.Network()->bytesReceived(2);
    qInfo("flooded with %lld bytes, %lld read by the server, at most %lld held in its buffers",
          qlonglong(sent.load()), qlonglong(received), qlonglong(mostBuffered));

    QVERIFY2(received > bound, "the flood did not reach the server");
    QVERIFY2(mostBuffered <= bound, qPrintable(QStringLiteral("%1 bytes held").arg(mostBuffered)));
    // the chat keeps the latest lines only
    QVERIFY(server.net.frmTalk.txtOthers.size() <= 2 * TalkWindow::MaxHistory);
    QVERIFY(server.ui.messages.isEmpty());
}

QTEST_GUILESS_MAIN(TestHostilePeer)
#include "tst_hostilepeer.moc"
