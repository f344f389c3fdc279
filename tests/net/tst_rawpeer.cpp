// SPDX-License-Identifier: GPL-3.0-or-later
// A plain socket that speaks the protocol byte by byte plays against real
// copies of the game: the exact wire format both ways, messages split and
// glued anyhow, and hostile input that must change nothing.

#include "NetHarness.h"
#include "play/Decisions.h"
#include "play/DiceFlow.h"
#include "play/TurnFlow.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

namespace {

// The far end of one connection, writing exact bytes and keeping what it hears.
struct RawPeer {
    std::unique_ptr<QTcpSocket> owned;
    QTcpSocket *socket = nullptr;
    QByteArray heard;

    explicit RawPeer(QTcpSocket *s) : socket(s) { listen(); }
    explicit RawPeer(quint16 port)
        : owned(std::make_unique<QTcpSocket>())
        , socket(owned.get())
    {
        listen();
        socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        socket->connectToHost(QHostAddress::LocalHost, port);
    }

    void listen()
    {
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this] { heard += socket->readAll(); });
    }

    void send(const QByteArray &bytes) { socket->write(bytes); }

    // Waits for `bytes` to be heard and hands back everything heard up to them.
    QByteArray hear(const QByteArray &bytes)
    {
        waitUntil([&] { return heard.contains(bytes); });
        const qsizetype end = heard.indexOf(bytes);
        if (end < 0)
            return heard;
        const QByteArray got = heard.left(end + bytes.size());
        heard.remove(0, got.size());
        return got;
    }
};

// A two-player game served by a real copy, with the raw peer as player 2,
// names given, player 1's first turn written (Ones of the Free column).
struct AgainstServer {
    NetCopy server{2, 0};
    std::unique_ptr<RawPeer> raw;
    QByteArray opening;   // what the raw peer heard up to the end of player 1's turn
    qint64 sent = 0;

    bool setUp()
    {
        server.startServer();
        raw = std::make_unique<RawPeer>(server.serverPort());
        opening = raw->hear("NoD5");
        Game &g = server.game;
        g.frmNames.txtName_Change(QStringLiteral("A"));
        g.frmNames.txtName_Change(QStringLiteral("Al"));
        g.frmNames.cmdOk_Click();
        opening += raw->hear("cOK");
        // the raw peer's name, cut in the middle of the token and of the name
        for (const QByteArray &piece : {QByteArray("tx"), QByteArray("tB"), QByteArray("o~c"), QByteArray("OK")})
            sendAndWait(piece);
        if (g.frmNames.visible)
            return false;
        server.dice.push({3, 5, 1, 2, 6});
        g.dice.cmdThrow_Click();
        g.dice.User_Dice_Click(1);
        g.decisions.cmdWrite_Click();
        g.turn.clickCell(1, Ones, 1);
        opening += raw->hear("wri0c1");
        return g.state.CurrentPlayer == 2;
    }

    // Sends and waits until the server has read it: each piece is a read of its own.
    bool sendAndWait(const QByteArray &bytes)
    {
        raw->send(bytes);
        sent += bytes.size();
        return waitUntil([&] { return server.net.Network() && server.net.Network()->bytesReceived(2) == sent; });
    }

    // A chat line from the server's player: whatever the raw peer hears before
    // it is everything the server sent meanwhile.
    QByteArray heardSinceLastTime()
    {
        server.net.frmTalk.txtMe_Change(QStringLiteral("ack"));
        server.net.frmTalk.txtMe_KeyPress(13);
        return raw->hear("mesack\r").chopped(7);
    }
};

// The server, the raw peer as player 2 and a real client as player 3, with
// the server's player named.
struct BesideAClient {
    NetCopy server{3, 0};
    std::unique_ptr<NetCopy> three = std::make_unique<NetCopy>(3, 0);
    std::unique_ptr<RawPeer> raw;
    qint64 sent = 0;

    bool setUp()
    {
        server.startServer();
        raw = std::make_unique<RawPeer>(server.serverPort());
        if (!waitUntil([&] { return server.net.Network()->MaxSocket() == 1; }))
            return false;
        three->startClient(loopback(server.serverPort()));
        if (!raw->hear("NoD5").startsWith("Start2")
            || !waitUntil([&] { return three->playing() && three->game.frmNames.visible; }))
            return false;
        server.game.frmNames.txtName_Change(QStringLiteral("Al"));
        server.game.frmNames.cmdOk_Click();
        return raw->hear("cOK") == "txtAl~cOK" && waitUntil([&] { return three->game.frmNames.NameIndex == 2; });
    }

    bool sendAndWait(const QByteArray &bytes)
    {
        raw->send(bytes);
        sent += bytes.size();
        return waitUntil([&] { return server.net.Network() && server.net.Network()->bytesReceived(2) == sent; });
    }
};

QString diceOf(const Game &g)
{
    QStringList d;
    for (int i = 0; i < g.state.dice(); ++i)
        d << QString::number(g.state.DiceValues[i]);
    return d.join(u' ');
}

} // namespace

class TestRawPeer : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void serverSpeaksTheWireFormat();
    void clientTurnAsBytes_data();
    void clientTurnAsBytes();
    void longNameIsReadToItsEnd_data();
    void longNameIsReadToItsEnd();
    void callerFloodingBeforeTheStartIsReplaced();
    void serverFloodingBeforeTheStartIsLeft();
    void longChatLineIsReadToItsEnd_data();
    void longChatLineIsReadToItsEnd();
    void refusedMessagesAreNotRelayed();
    void leaverIsNamedOnTheWire();
    void clientAgainstRawServer();
};

void TestRawPeer::serverSpeaksTheWireFormat()
{
    AgainstServer t;
    QVERIFY(t.setUp());
    QCOMPARE(t.opening, QByteArray("Start2Of2NoC4NoD5txtA~txtAl~cOKthr35126mar1wri0c1"));
    QCOMPARE(t.server.game.PlayerNames[2], QStringLiteral("Bo").leftJustified(20));
    QCOMPARE(t.server.game.sheet(2).caption, QStringLiteral(" 2 : Bo                  "));
    QCOMPARE(cellText(t.server.game.sheet(1).griMain.at(Ones, 1)), QStringLiteral("1"));
}

void TestRawPeer::clientTurnAsBytes_data()
{
    QTest::addColumn<QList<QByteArray>>("chunks");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("col");
    QTest::addColumn<QString>("cell");      // player 2's cell afterwards
    QTest::addColumn<int>("current");       // whose turn it is afterwards
    QTest::addColumn<QString>("dice");

    using C = QList<QByteArray>;
    const QByteArray turn("thr12345mar0wri0c0");
    C oneByteAtATime;
    for (char c : turn)
        oneByteAtATime << QByteArray(1, c);

    QTest::newRow("glued") << C{turn} << 0 << 0 << "1" << 1 << "1 2 3 4 5";
    QTest::newRow("split inside tokens") << C{"th", "r123", "45wr", "i0", "c0"} << 0 << 0 << "1" << 1 << "1 2 3 4 5";
    QTest::newRow("one byte at a time") << oneByteAtATime << 0 << 0 << "1" << 1 << "1 2 3 4 5";
    QTest::newRow("hostile first, then a turn")
        << C{QByteArray("mar9thr77777wri99c9ass0c0und7xyzNoC6Start3cOK\xff~\r"), "thr12345wri0c0"}
        << 0 << 0 << "1" << 1 << "1 2 3 4 5";
    QTest::newRow("out of range and out of order, then legal")
        << C{"thr12345wri6c0wri0c5wri1c0wri12c2", "wri0c0"} << 0 << 0 << "1" << 1 << "1 2 3 4 5";
    QTest::newRow("a second turn out of turn")
        << C{"thr12345wri0c0thr66666wri1c1"} << 1 << 1 << "" << 1 << "1 2 3 4 5";
    QTest::newRow("own write taken back") << C{"thr12345wri0c0und0"} << 0 << 0 << "" << 2 << "1 2 3 4 5";
    QTest::newRow("the other's write cannot be taken back")
        << C{"und0", "thr12345wri0c0"} << 0 << 0 << "1" << 1 << "1 2 3 4 5";
    QTest::newRow("announce, throw, write") << C{"thr12345ass0c3thr11111wri0c3"} << 0 << 3 << "5" << 1 << "1 1 1 1 1";
    QTest::newRow("announced, written elsewhere") << C{"thr12345ass0c3wri1c0"} << 0 << 3 << "A!" << 2 << "1 2 3 4 5";
    QTest::newRow("a flood of bytes that are no message")
        << C{QByteArray(100000, 'z'), "thr12345wri0c0"} << 0 << 0 << "1" << 1 << "1 2 3 4 5";
}

void TestRawPeer::clientTurnAsBytes()
{
    QFETCH(QList<QByteArray>, chunks);
    QFETCH(int, row);
    QFETCH(int, col);
    QFETCH(QString, cell);
    QFETCH(int, current);
    QFETCH(QString, dice);

    AgainstServer t;
    QVERIFY(t.setUp());
    for (const QByteArray &chunk : chunks)
        QVERIFY(t.sendAndWait(chunk));

    Game &g = t.server.game;
    QCOMPARE(cellText(g.sheet(2).griMain.at(row, col)), cell);
    QCOMPARE(g.state.CurrentPlayer, current);
    QCOMPARE(diceOf(g), dice);
    QCOMPARE(cellText(g.sheet(1).griMain.at(Ones, 1)), QStringLiteral("1")); // player 1's write stands
    QCOMPARE(g.frmDices.enabled, current == 1);
    QVERIFY(t.server.ui.messages.isEmpty());
    // nothing was answered or echoed to the sender
    QCOMPARE(t.heardSinceLastTime(), QByteArray());
}

void TestRawPeer::longNameIsReadToItsEnd_data()
{
    QTest::addColumn<QByteArray>("before"); // what the raw peer sends first
    QTest::addColumn<int>("pieces");
    QTest::addColumn<int>("length");
    QTest::newRow("a long name in one piece") << QByteArray() << 1 << 4200;
    QTest::newRow("a long name in two pieces") << QByteArray() << 2 << 4200;
    QTest::newRow("a long name in pieces of 100 bytes") << QByteArray() << 43 << 4200;
    QTest::newRow("a name far longer than any buffer, in pieces") << QByteArray() << 64 << 64 * Connection::MaxPendingBytes;
    QTest::newRow("a long name after a chat line") << QByteArray("mesa\r") << 2 << 2 * Connection::MaxPendingBytes;
}

void TestRawPeer::longNameIsReadToItsEnd()
{
    QFETCH(QByteArray, before);
    QFETCH(int, pieces);
    QFETCH(int, length);
    BesideAClient t;
    QVERIFY(t.setUp());
    if (!before.isEmpty())
        QVERIFY(t.sendAndWait(before));
    // a name keeps its first characters; the rest differs from them
    const QByteArray kept = "Bora" + QByteArray(NameWidth - 4, 'n');
    const QByteArray name = "txt" + kept + QByteArray(length - kept.size(), 'x') + "~";
    const qsizetype piece = (name.size() + pieces - 1) / pieces;
    for (qsizetype at = 0; at < name.size(); at += piece) {
        QVERIFY(t.sendAndWait(name.mid(at, piece)));
        // nothing waits for the end of the name but the part a name keeps
        QVERIFY(t.server.net.Network()->pendingBytes(2) <= 3 + kept.size());
    }
    QVERIFY(t.sendAndWait("cOK"));

    // every copy stores the name cut where names are cut, and the sender stays
    QVERIFY(waitUntil([&] { return t.three->game.frmNames.NameIndex == 3; }));
    for (NetCopy *c : {&t.server, t.three.get()}) {
        QCOMPARE(c->game.PlayerNames[2], QString::fromLatin1(kept));
        QVERIFY(c->ui.messages.isEmpty());
    }
    QCOMPARE(t.three->net.frmTalk.txtOthers, before.isEmpty() ? QString() : QStringLiteral("a\r\n"));
    QCOMPARE(t.raw->socket->state(), QAbstractSocket::ConnectedState);
}

void TestRawPeer::callerFloodingBeforeTheStartIsReplaced()
{
    // Before the game starts nothing a caller sends is read as a message: a
    // caller that sends more than a message can hold is turned away, and the
    // seat waits for the next caller.
    NetTable t(3, 0);
    t.copy(1).startServer();
    RawPeer raw(t.copy(1).serverPort());
    QVERIFY(waitUntil([&] { return t.copy(1).net.Network()->MaxSocket() == 1; }));
    raw.send("txt" + QByteArray(Connection::MaxPendingBytes + 100, 'x'));
    QVERIFY(waitUntil([&] { return raw.socket->state() == QAbstractSocket::UnconnectedState; }));
    QCOMPARE(t.copy(1).net.Network()->MaxSocket(), 0);
    QVERIFY(t.copy(1).ui.messages.isEmpty());
    QVERIFY(raw.heard.isEmpty());

    for (int p = 2; p <= 3; ++p) {
        t.copy(p).startClient(loopback(t.copy(1).serverPort()));
        QVERIFY(waitUntil([&] { return t.copy(1).net.Network()->MaxSocket() == p - 1; }));
    }
    QVERIFY(waitUntil([&] { return t.copy(2).player() == 2 && t.copy(3).player() == 3; }));
    QVERIFY(waitUntil([&] { return t.copy(3).game.frmNames.visible; }));
    QVERIFY(t.enterNames({QStringLiteral("Al"), QStringLiteral("Bo"), QStringLiteral("Cy")}));
}

void TestRawPeer::serverFloodingBeforeTheStartIsLeft()
{
    QTcpServer fake;
    QVERIFY(fake.listen(QHostAddress::LocalHost, 0));
    NetCopy client(2, 0);
    client.startClient(loopback(fake.serverPort()));
    QVERIFY(waitUntil([&] { return fake.hasPendingConnections(); }));
    RawPeer raw(fake.nextPendingConnection());
    // a name before the seat: not the protocol, and it never ends
    raw.send("txt" + QByteArray(Connection::MaxPendingBytes + 100, 'x'));
    QVERIFY(waitUntil([&] { return client.net.frmWait.failed; }));
    QCOMPARE(client.net.frmWait.lblStatus, text(Text::NetServerFlooded, Language::English));
    QVERIFY(waitUntil([&] { return raw.socket->state() == QAbstractSocket::UnconnectedState; }));
    QCOMPARE(client.game.sheetCount(), 0);
}

void TestRawPeer::longChatLineIsReadToItsEnd_data()
{
    QTest::addColumn<int>("pieces");
    QTest::addColumn<int>("length");
    QTest::newRow("a long line in one piece") << 1 << 4200;
    QTest::newRow("a long line in two pieces") << 2 << 4200;
    QTest::newRow("a long line in pieces of 100 bytes") << 43 << 4200;
    QTest::newRow("a line far longer than any buffer, in pieces") << 64 << 64 * Connection::MaxPendingBytes;
}

void TestRawPeer::longChatLineIsReadToItsEnd()
{
    QFETCH(int, pieces);
    QFETCH(int, length);
    AgainstServer t;
    QVERIFY(t.setUp());
    const QString before = fingerprint(t.server.game);
    // what the chat shows is the start of the line; the rest differs from it
    const QByteArray shown(TalkWindow::MaxLine, 'a');
    const QByteArray line = "mes" + shown + QByteArray(length - shown.size(), 'b') + "\r";
    const qsizetype piece = (line.size() + pieces - 1) / pieces;
    for (qsizetype at = 0; at < line.size(); at += piece) {
        QVERIFY(t.sendAndWait(line.mid(at, piece)));
        // nothing waits for the end of the line but the part that is shown
        QVERIFY(t.server.net.Network()->pendingBytes(2) <= 3 + shown.size());
    }
    QVERIFY(t.sendAndWait("mesnext\r"));
    QCOMPARE(t.server.net.frmTalk.txtOthers, QString::fromLatin1(shown) + QStringLiteral("\r\nnext\r\n"));
    QVERIFY(t.server.ui.messages.isEmpty());
    QCOMPARE(t.raw->socket->state(), QAbstractSocket::ConnectedState);
    QCOMPARE(fingerprint(t.server.game), before);
}

void TestRawPeer::refusedMessagesAreNotRelayed()
{
    // Server, the raw peer as player 2, a real client as player 3.
    NetCopy server(3, 0);
    NetCopy three(3, 0);
    server.startServer();
    RawPeer raw(server.serverPort());
    QVERIFY(waitUntil([&] { return server.net.Network()->MaxSocket() == 1; }));
    three.startClient(loopback(server.serverPort()));
    // the count of players is a notice this peer need not understand
    QCOMPARE(raw.hear("NoD5"), QByteArray("Start2Of3NoC4NoD5"));
    QCOMPARE(three.player(), 3);
    QVERIFY(waitUntil([&] { return three.playing() && three.game.frmNames.visible; }));

    server.game.frmNames.txtName_Change(QStringLiteral("Al"));
    server.game.frmNames.cmdOk_Click();
    QCOMPARE(raw.hear("cOK"), QByteArray("txtAl~cOK"));
    raw.send("txtBo~cOK");
    QVERIFY(waitUntil([&] { return three.game.frmNames.NameIndex == 3; }));
    three.game.frmNames.txtName_Change(QStringLiteral("Cy"));
    three.game.frmNames.cmdOk_Click();
    QCOMPARE(raw.hear("cOK"), QByteArray("txtCy~cOK"));
    QVERIFY(waitUntil([&] { return !server.game.frmNames.visible; }));

    // Player 1's turn. The raw peer tries to throw and keep for him.
    server.dice.push({1, 1, 1, 1, 1});
    server.game.dice.cmdThrow_Click();
    QCOMPARE(raw.hear("thr11111"), QByteArray("thr11111"));
    raw.send("thr66666mar0mesmarker\r");
    QVERIFY(waitUntil([&] { return three.net.frmTalk.txtOthers == QStringLiteral("marker\r\n"); }));
    QCOMPARE(diceOf(three.game), QStringLiteral("1 1 1 1 1"));
    QVERIFY(!three.game.state.KeptDice[0]);
    QCOMPARE(diceOf(server.game), QStringLiteral("1 1 1 1 1"));

    server.game.decisions.cmdWrite_Click();
    server.game.turn.clickCell(1, Ones, 0);
    QCOMPARE(raw.hear("wri0c0"), QByteArray("wri0c0"));

    // The raw peer's own turn reaches the third copy through the server, and
    // nothing of it comes back to the raw peer.
    raw.send("thr23456wri1c1");
    QVERIFY(waitUntil([&] { return three.game.state.CurrentPlayer == 3; }));
    QCOMPARE(cellText(three.game.sheet(2).griMain.at(Twos, 1)), QStringLiteral("2"));
    QCOMPARE(fingerprint(three.game), fingerprint(server.game));
    three.dice.push({4, 4, 4, 4, 4});
    three.game.dice.cmdThrow_Click();
    QCOMPARE(raw.hear("thr44444"), QByteArray("thr44444"));
}

void TestRawPeer::leaverIsNamedOnTheWire()
{
    BesideAClient t;
    QVERIFY(t.setUp());
    t.three.reset();
    // the raw peer hears who left, in a notice of its own, and then the server hangs up
    QVERIFY(waitUntil([&] { return t.raw->socket->state() == QAbstractSocket::UnconnectedState; }));
    QCOMPARE(t.raw->heard, QByteArray("Gone3"));
    QCOMPARE(t.server.ui.messages,
             QStringList{text(Text::NetFailureTitle, Language::English) + QStringLiteral(": ")
                         + text(Text::NetPeerLost, Language::English).arg(3)});
}

void TestRawPeer::clientAgainstRawServer()
{
    QTcpServer fake;
    QVERIFY(fake.listen(QHostAddress::LocalHost, 0));
    NetCopy client(2, 0); // its own options say 4 columns and 5 dice
    client.startClient(loopback(fake.serverPort()));
    QVERIFY(waitUntil([&] { return fake.hasPendingConnections(); }));
    RawPeer raw(fake.nextPendingConnection());
    qint64 sent = 0;
    auto sendAndWait = [&](const QByteArray &bytes) {
        raw.send(bytes);
        sent += bytes.size();
        return waitUntil([&] { return client.net.Network()->bytesReceived(1) == sent; });
    };

    QVERIFY(sendAndWait("junk"));
    QVERIFY(sendAndWait("Sta"));
    QCOMPARE(client.player(), 0);
    QVERIFY(sendAndWait("rt2NoD6N"));
    QCOMPARE(client.player(), 2);
    QCOMPARE(client.net.phase(), NetPlay::Phase::AwaitingVariant);
    QVERIFY(client.net.frmWait.visible);
    QVERIFY(sendAndWait("oC")); // the dice came first, the columns are on their way
    QCOMPARE(client.net.phase(), NetPlay::Phase::AwaitingVariant);
    QCOMPARE(client.game.sheetCount(), 0);
    QVERIFY(sendAndWait("6txtS~"));
    QVERIFY(!client.net.frmWait.visible);
    QCOMPARE(client.game.sheetCount(), 2);
    QCOMPARE(client.game.sheet(1).columns(), 6);
    QCOMPARE(client.game.state.dice(), 6);
    QCOMPARE(client.game.frmNames.txtName, QStringLiteral("S"));

    QVERIFY(sendAndWait("txtSrv~cOK"));
    QCOMPARE(client.game.frmNames.NameIndex, 2);
    client.game.frmNames.txtName_Change(QStringLiteral("C"));
    client.game.frmNames.txtName_Change(QStringLiteral("Cy"));
    client.game.frmNames.cmdOk_Click();
    // the client tells its count of players, which this server does not read
    QCOMPARE(raw.hear("cOK"), QByteArray("Of2txtC~txtCy~cOK"));

    // the server's player plays his turn, then tries to play the client's
    QVERIFY(sendAndWait("thr123456wri0c0"));
    QCOMPARE(cellText(client.game.sheet(1).griMain.at(Ones, 0)), QStringLiteral("1"));
    QCOMPARE(client.game.state.CurrentPlayer, 2);
    QVERIFY(client.game.frmDices.enabled);
    QVERIFY(sendAndWait("thr666666mar0wri0c1"));
    QCOMPARE(diceOf(client.game), QStringLiteral("1 2 3 4 5 6"));
    QVERIFY(!client.game.state.KeptDice[0]);
    QCOMPARE(cellText(client.game.sheet(2).griMain.at(Ones, 1)), QString());

    client.dice.push({2, 2, 3, 4, 5, 6});
    client.game.dice.cmdThrow_Click();
    QCOMPARE(raw.hear("thr223456"), QByteArray("thr223456"));
    client.game.decisions.cmdWrite_Click();
    client.game.turn.clickCell(2, Twos, 5); // by hand, after the first throw
    QCOMPARE(raw.hear("wri1c5"), QByteArray("wri1c5"));
    QCOMPARE(cellText(client.game.sheet(2).griMain.at(Twos, 5)), QStringLiteral("4"));
}

QTEST_GUILESS_MAIN(TestRawPeer)
#include "tst_rawpeer.moc"
