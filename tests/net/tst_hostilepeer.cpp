// SPDX-License-Identifier: GPL-3.0-or-later
// A hostile peer floods the server with garbage, valid messages in and out of
// turn, huge messages and chat lines, cut anywhere, and finally drops the
// connection in the middle of a message. The server must keep the game
// consistent with the honest copy beside it and its memory bounded. (How fast
// it reads and how long its event loop stands still is bench_hostilepeer's.)

#include "HostilePeer.h"
#include "SheetChecks.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTest>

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

// The flood lasts until the server has read this much of it: far more than
// any buffer of the server may hold.
constexpr qint64 FloodBytes = 16 * 1024 * 1024;

} // namespace

class TestHostilePeer : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void floodThenDropMidMessage_data();
    void floodThenDropMidMessage();
    void chatFloodWhileAnotherClientStopsReading();
};

void TestHostilePeer::floodThenDropMidMessage_data()
{
    QTest::addColumn<bool>("hostileHasTheTurn");
    QTest::newRow("the flood starts in the hostile peer's turn") << true;
    QTest::newRow("the flood comes out of turn") << false;
}

void TestHostilePeer::floodThenDropMidMessage()
{
    QFETCH(bool, hostileHasTheTurn);

    HostileTable t;
    QString failure;
    QVERIFY2(t.setUp(hostileHasTheTurn, failure), qPrintable(failure));
    NetCopy &server = t.server;
    NetCopy &honest = t.honest;

    const long residentBefore = residentKb();
    long residentPeak = residentBefore;
    QVERIFY(t.startFlood(hostileHasTheTurn ? 1 : 2));
    const bool readEnough = waitUntil([&] {
        residentPeak = std::max(residentPeak, residentKb());
        t.ownInput();
        return t.received() >= FloodBytes;
    }, 120000);
    t.stopFlood();
    const qint64 received = t.received();
    qInfo("flooded with %lld bytes, %lld read by the server; %d own inputs; resident memory %ld -> %ld kB",
          qlonglong(t.sent()), qlonglong(received), t.ownInputs, residentBefore, residentPeak);
    QVERIFY2(readEnough, "the server stopped reading the flood");

    // the server tells who went
    QVERIFY(waitUntil([&] { return !server.ui.messages.isEmpty(); }));
    QVERIFY2(server.ui.messages.first().contains(QStringLiteral("2")), qPrintable(server.ui.messages.first()));

    // consistent: the honest copy sees exactly what the server kept, no sheet
    // holds what a sheet cannot, and player 1's write stands
    QVERIFY(waitUntil([&] { return fingerprint(server.game) == fingerprint(honest.game); }));
    QCOMPARE(firstBadCell(server.game), QString());
    QCOMPARE(cellText(server.game.sheet(1).griMain.at(Twos, 1)), t.playerOneCell);
    QVERIFY(server.game.state.CurrentPlayer >= 1 && server.game.state.CurrentPlayer <= 3);
    QCOMPARE(server.game.PlayerNames[2], QStringLiteral("Bo").leftJustified(20));

    // bounded: what the server keeps does not grow with what it is sent
#ifndef ZARN_ASAN
    const long growthKb = residentPeak - residentBefore;
    QVERIFY2(growthKb < 64 * 1024 && growthKb * 1024 < received / 4,
             qPrintable(QStringLiteral("%1 kB more memory for %2 bytes received").arg(growthKb).arg(received)));
#endif

    // the game cannot go on without player 2: the honest copy is told who left
    QVERIFY(waitUntil([&] { return !honest.ui.messages.isEmpty(); }));
    QCOMPARE(honest.ui.messages.size(), 1);
    QVERIFY2(honest.ui.messages.first().endsWith(text(Text::NetPlayerLeft, Language::English).arg(2)),
             qPrintable(honest.ui.messages.first()));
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

    server.game.frmNames.cmdOk_Click();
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
    const qint64 bound = 2 * (Connection::MaxPendingBytes + 3 * Connection::ReadChunk + Connection::MaxRelayBacklog);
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
