// SPDX-License-Identifier: GPL-3.0-or-later
#include "LegalCells.h"
#include "NetBot.h"
#include "NetHarness.h"
#include "play/Advisor.h"
#include "play/Decisions.h"
#include "play/DiceFlow.h"
#include "play/NewGameFlow.h"
#include "play/RecordReplay.h"
#include "play/TurnFlow.h"
#include "play/UndoFlow.h"
#include "store/StatisticsRecorder.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QStringList Names{QStringLiteral("Ana"), QStringLiteral("Bora"), QStringLiteral("Ceca"), QStringLiteral("Dule")};

bool allCellsFilled(const Game &g)
{
    for (const auto &sheet : g.Sheets)
        for (int r = 0; r < SheetRows; ++r)
            for (int c = 0; c < sheet->columns(); ++c)
                if (sheet->griMain.at(r, c).isEmpty() || sheet->griMain.at(r, c).isAnnounced())
                    return false;
    return true;
}

// A hand-driven server: `client` connects to it, and the server's end of the
// connection is returned (null if the client never came).
QTcpSocket *acceptClient(QTcpServer &fake, NetCopy &client)
{
    if (!fake.listen(QHostAddress::LocalHost, 0))
        return nullptr;
    client.startClient(loopback(fake.serverPort()));
    if (!waitUntil([&] { return fake.hasPendingConnections(); }))
        return nullptr;
    return fake.nextPendingConnection();
}

// The copy of the player whose turn it is throws once and writes by hand into
// the first cell it may; every copy then agrees. The cell is handed back.
QPair<int, int> throwAndWrite(NetTable &t, const QList<int> &faces)
{
    NetCopy &c = t.current();
    Game &g = c.game;
    c.dice.push(faces);
    g.dice.cmdThrow_Click();
    g.decisions.cmdWrite_Click();
    const auto cells = legalCells(g);
    if (cells.isEmpty())
        return {-1, -1};
    g.turn.clickCell(g.state.CurrentPlayer, cells.first().first, cells.first().second);
    return t.agree() ? cells.first() : QPair<int, int>{-1, -1};
}

} // namespace

class TestNetGame : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void connectsAndNumbersInOrder_data();
    void connectsAndNumbersInOrder();
    void offeredNamesAgree_data();
    void offeredNamesAgree();
    void wholeGame_data();
    void wholeGame();
    void undoCrossesTheNextThrow_data();
    void undoCrossesTheNextThrow();
    void chatReachesTheOthersOnce();
    void hintIsKnownOnEveryCopy();
    void peerDropsOutMidTurn_data();
    void peerDropsOutMidTurn();
    void peerLostWhileNamesAreAsked_data();
    void peerLostWhileNamesAreAsked();
    void serverDropsOut();
    void refusedConnection();
    void portAlreadyTaken();
    void unusableAddress_data();
    void unusableAddress();
    void serverGameHasMorePlayers();
    void playerCountsMustAgree_data();
    void playerCountsMustAgree();
    void seatOfTheServerIsNoSeat();
    void unplayableVariantIsTold_data();
    void unplayableVariantIsTold();
    void cancelledSettingsPlayHere();
    void cancelledWaitPlaysHereAndTurnsCallersAway();
    void lateCallerIsTurnedAway();
    void callerWhoLeavesBeforeTheStartIsReplaced();
};

void TestNetGame::connectsAndNumbersInOrder_data()
{
    QTest::addColumn<int>("players");
    QTest::addColumn<int>("columnsOption");
    QTest::addColumn<int>("noc");
    QTest::addColumn<int>("nod");
    QTest::newRow("two players, 4 columns and 5 dice") << 2 << 0 << 4 << 5;
    QTest::newRow("three players, 4 columns and 6 dice") << 3 << 1 << 4 << 6;
    QTest::newRow("four players, 6 columns and 6 dice") << 4 << 2 << 6 << 6;
}

void TestNetGame::connectsAndNumbersInOrder()
{
    QFETCH(int, players);
    QFETCH(int, columnsOption);
    QFETCH(int, noc);
    QFETCH(int, nod);

    NetTable t(players, columnsOption);
    // the clients chose another variant; the server's counts
    for (int p = 2; p <= players; ++p)
        t.copy(p).game.state.ColumnsOption = variantAt(columnsOption == 2 ? 0 : 2);

    t.copy(1).startServer();
    QVERIFY(t.copy(1).net.frmWait.visible);
    QCOMPARE(t.copy(1).net.frmWait.caption, QStringLiteral("Server status"));
    QCOMPARE(t.copy(1).net.frmWait.lblStatus, QStringLiteral("Waiting for connection . . ."));
    QVERIFY(t.copy(1).serverPort() != 0);
    QVERIFY(t.connectAll());

    for (int p = 1; p <= players; ++p) {
        NetCopy &c = t.copy(p);
        QCOMPARE(c.player(), p);
        QVERIFY(!c.net.frmWait.visible);
        QCOMPARE(c.game.state.columns(), noc);
        QCOMPARE(c.game.state.dice(), nod);
        QCOMPARE(c.game.sheetCount(), players);
        QCOMPARE(c.game.sheet(1).columns(), noc);
        QVERIFY(c.game.state.NetworkGame);
        // only the copy of the player being named may type
        QCOMPARE(c.game.frmNames.enabled, p == 1);
        // and only a player's own copy offers to take his decisions back
        for (int k = 1; k <= players; ++k)
            QCOMPARE(c.game.sheet(k).cmdUndo.enabled, k == p);
    }
    if (players > 2)
        QCOMPARE(t.copy(2).net.frmWait.caption, QStringLiteral("Client status"));

    QVERIFY(t.enterNames(Names.mid(0, players)));
    for (int p = 1; p <= players; ++p) {
        Game &g = t.copy(p).game;
        QVERIFY(!g.frmNames.visible);
        QVERIFY(g.frmTalkVisible);
        for (int k = 1; k <= players; ++k)
            QCOMPARE(g.PlayerNames[k], Names.at(k - 1).leftJustified(20));
        QCOMPARE(g.frmDices.caption, QStringLiteral("Throw dices, ") + Names.at(0).leftJustified(20));
        QCOMPARE(g.frmDices.enabled, p == 1); // player 1 throws first
    }
}

void TestNetGame::offeredNamesAgree_data()
{
    QTest::addColumn<int>("players");
    QTest::newRow("two players") << 2;
    QTest::newRow("three players") << 3;
    QTest::newRow("four players") << 4;
}

void TestNetGame::offeredNamesAgree()
{
    QFETCH(int, players);
    // Each copy remembers other names from earlier games; the last player's
    // own copy offers none at all.
    NetTable t(players, 1);
    for (int p = 1; p <= players; ++p)
        for (int k = 1; k <= players; ++k)
            t.copy(p).game.PlayerNames[k] = QStringLiteral("P%1 of copy %2").arg(k).arg(p).leftJustified(20);
    t.copy(players).game.PlayerNames[players].clear();
    QVERIFY(t.connectAll());

    // every player takes the name his own copy offers
    for (int p = 1; p <= players; ++p) {
        t.copy(p).game.frmNames.cmdOk_Click();
        QVERIFY(waitUntil([&] {
            for (auto &c : t.copies)
                if (c->game.frmNames.visible && c->game.frmNames.NameIndex != p + 1)
                    return false;
            return true;
        }));
    }
    QVERIFY(t.agree());
    for (int p = 1; p <= players; ++p) {
        Game &g = t.copy(p).game;
        QVERIFY(!g.frmNames.visible);
        for (int k = 1; k < players; ++k)
            QCOMPARE(g.PlayerNames[k], QStringLiteral("P%1 of copy %1").arg(k).leftJustified(20));
        QCOMPARE(g.PlayerNames[players], QString(20, u' '));
    }
}

void TestNetGame::wholeGame_data()
{
    QTest::addColumn<int>("players");
    QTest::addColumn<int>("columnsOption");
    QTest::addColumn<quint32>("seed");
    QTest::newRow("two players, 4 columns and 5 dice") << 2 << 0 << 11u;
    QTest::newRow("three players, 4 columns and 6 dice") << 3 << 1 << 23u;
    QTest::newRow("four players, 6 columns and 6 dice") << 4 << 2 << 37u;
}

void TestNetGame::wholeGame()
{
    QFETCH(int, players);
    QFETCH(int, columnsOption);
    QFETCH(quint32, seed);

    NetTable t(players, columnsOption);
    QVERIFY(t.connectAll());
    QVERIFY(t.enterNames(Names.mid(0, players)));

    NetBot bot(t, seed);
    QVERIFY(bot.playToEnd());
    QVERIFY(t.agree());

    // the bot did what a game needs tested
    QVERIFY(bot.announcements > 0);
    QVERIFY(bot.handWrites > 0);
    QVERIFY(bot.undos > 0);
    QVERIFY(bot.keeps > 0);

    const QString reference = fingerprint(t.copy(1).game);
    for (int p = 1; p <= players; ++p) {
        NetCopy &c = t.copy(p);
        QVERIFY(c.game.state.GameOver);
        QVERIFY(allCellsFilled(c.game));
        QCOMPARE(fingerprint(c.game), reference);
        // every copy records the end of the game once, with the same totals
        QCOMPARE(c.results.bestScores.size(), 1);
        QCOMPARE(c.results.duel.size(), 1);
        QCOMPARE(c.results.bestScores, t.copy(1).results.bestScores);
        QCOMPARE(c.results.duel, t.copy(1).results.duel);
        QCOMPARE(c.results.statistics, t.copy(1).results.bestScores);
        QVERIFY(c.ui.messages.isEmpty());
        // the statistics of each copy keep its own player, so copies that
        // share a data folder count each seat once
        QTemporaryDir data;
        {
            StatisticsRecorder statistics(c.game);
            statistics.keepIn(data.path());
            statistics.recordFinishedGame();
            const StatisticsRecorder::Reading kept = statistics.read();
            QCOMPARE(kept.games.size(), 1);
            QCOMPARE(kept.games[0].player, c.game.PlayerNames[c.player()].trimmed());
            QCOMPARE(kept.games[0].total, c.game.sheet(c.player()).result.value_or(-1));
        }
        // every copy's record plays again to its sheets
        QVERIFY(c.game.record.complete());
        QVERIFY(replaysTo(c.game.record, savedPositionOf(c.game)));
    }
}

void TestNetGame::undoCrossesTheNextThrow_data()
{
    QTest::addColumn<int>("players");
    QTest::addColumn<int>("writer");
    QTest::addColumn<QString>("first"); // which of the two the server gets first

    QTest::newRow("2 players: a client's undo against the server's throw") << 2 << 2 << "throw";
    QTest::newRow("2 players: the server's undo against a client's throw") << 2 << 1 << "undo";
    QTest::newRow("3 players: the last client's undo against the server's throw") << 3 << 3 << "throw";
    QTest::newRow("3 players: a client's undo against another client's throw") << 3 << 2 << "either";
    QTest::newRow("4 players: the server's undo against a client's throw") << 4 << 1 << "undo";
}

void TestNetGame::undoCrossesTheNextThrow()
{
    QFETCH(int, players);
    QFETCH(int, writer);
    QFETCH(QString, first);
    const int next = writer % players + 1;

    NetTable t(players, 0);
    QVERIFY(t.connectAll());
    QVERIFY(t.enterNames(Names.mid(0, players)));
    for (int p = 1; p < writer; ++p)
        QVERIFY(throwAndWrite(t, {2, 2, 3, 4, 5}).first >= 0);
    const auto written = throwAndWrite(t, {6, 6, 6, 1, 2});
    QVERIFY(written.first >= 0);
    QCOMPARE(t.copy(1).game.state.CurrentPlayer, next);

    // The writer takes his write back while the next player throws, each on
    // his own copy before either has heard of the other.
    NetCopy &w = t.copy(writer);
    NetCopy &n = t.copy(next);
    QVERIFY(w.game.sheet(writer).cmdUndo.visible);
    w.game.undo.cmdUndo_Click(writer);
    n.dice.push({1, 1, 1, 1, 1});
    n.game.dice.cmdThrow_Click();
    QCOMPARE(w.game.state.CurrentPlayer, writer);
    QCOMPARE(n.game.state.ThrowNumber, 2);

    // every copy follows the server's order
    QVERIFY(t.agree());
    Game &server = t.copy(1).game;
    const bool throwFirst = server.sheet(writer).griMain.filled(written.first, written.second);
    if (first != u"either")
        QCOMPARE(throwFirst, first == u"throw");
    QCOMPARE(server.state.CurrentPlayer, throwFirst ? next : writer);
    QCOMPARE(server.state.ThrowNumber, 2); // one throw into the turn, either way
    QCOMPARE(server.sheet(writer).cmdUndo.visible, false);
    QCOMPARE(t.copy(writer).game.frmDices.enabled, !throwFirst);
    QCOMPARE(t.copy(next).game.frmDices.enabled, throwFirst);

    // the one whose action came second is told, once; nobody else
    const QString tooLate = text(Text::NetFailureTitle, Language::English) + QStringLiteral(": ")
        + text(throwFirst ? Text::NetTooLateToChange : Text::NetThrowTakenBack, Language::English);
    for (int p = 1; p <= players; ++p) {
        const bool loser = p == (throwFirst ? writer : next);
        QCOMPARE(t.copy(p).ui.messages, loser ? QStringList{tooLate} : QStringList{});
    }

    // and the game plays on to its end, every copy agreeing after every step
    NetBot bot(t, 7);
    QVERIFY(bot.playToEnd());
    for (int p = 1; p <= players; ++p)
        QCOMPARE(t.copy(p).game.state.GameOver, 1);
}

// Whoever asks for a hint stays out of the best scores on every copy, not
// only on his own: each copy records every player's total.
void TestNetGame::hintIsKnownOnEveryCopy()
{
    NetTable t(3, 1);
    QVERIFY(t.connectAll());
    QVERIFY(t.enterNames(Names.mid(0, 3)));
    const auto hinted = [&t](int copy) {
        QList<int> players;
        for (int p = 1; p <= MaxPlayers; ++p)
            if (t.copy(copy).game.state.hintTaken[p])
                players << p;
        return players;
    };
    const auto everywhere = [&](const QList<int> &players) {
        return waitUntil([&] { return hinted(1) == players && hinted(2) == players && hinted(3) == players; });
    };

    // the server's player, then a client's: the server passes it on
    t.copy(1).game.advisor.mnuGameHint_Click();
    QVERIFY(everywhere({1}));
    QVERIFY(throwAndWrite(t, {1, 1, 2, 3, 4, 5}).first >= 0);
    t.copy(2).game.advisor.mnuGameHint_Click();
    QVERIFY(everywhere({1, 2}));
    // the game goes on as before, and player 3 is not marked by the others' hints
    QVERIFY(throwAndWrite(t, {2, 2, 3, 3, 4, 5}).first >= 0);
    QVERIFY(throwAndWrite(t, {3, 3, 3, 1, 2, 4}).first >= 0);
    QVERIFY(everywhere({1, 2}));
}

void TestNetGame::chatReachesTheOthersOnce()
{
    NetTable t(3, 1);
    QVERIFY(t.connectAll());
    QVERIFY(t.enterNames(Names.mid(0, 3)));

    // a client's line goes through the server to the other client
    TalkWindow &two = t.copy(2).net.frmTalk;
    two.txtMe_Change(QStringLiteral("hello"));
    two.txtMe_KeyPress(13);
    two.txtMe_Change(QStringLiteral("hello\r\n"));
    QVERIFY(waitUntil([&] { return !t.copy(3).net.frmTalk.txtOthers.isEmpty(); }));
    // the server's line goes to every client
    TalkWindow &one = t.copy(1).net.frmTalk;
    one.txtMe_Change(QStringLiteral("hi & welcome"));
    one.txtMe_KeyPress(13);
    QVERIFY(waitUntil([&] { return t.copy(3).net.frmTalk.txtOthers.size() > 7 && !two.txtOthers.isEmpty(); }));
    // and Enter on the empty line after it sends an empty line
    two.txtMe_KeyPress(13);
    const QString expectedThree = QStringLiteral("hello\r\nhi & welcome\r\n\r\n");
    QVERIFY(waitUntil([&] { return t.copy(3).net.frmTalk.txtOthers.size() >= expectedThree.size(); }));
    // one more line from the server: once it is in, nothing earlier is still on its way
    one.txtMe_Change(QStringLiteral("hi & welcome\r\nbye"));
    one.txtMe_KeyPress(13);
    QVERIFY(waitUntil([&] { return two.txtOthers.endsWith(QStringLiteral("bye\r\n")); }));
    QVERIFY(waitUntil([&] { return t.copy(3).net.frmTalk.txtOthers.endsWith(QStringLiteral("bye\r\n")); }));

    QCOMPARE(t.copy(1).net.frmTalk.txtOthers, QStringLiteral("hello\r\n\r\n"));
    QCOMPARE(two.txtOthers, QStringLiteral("hi & welcome\r\nbye\r\n"));
    QCOMPARE(t.copy(3).net.frmTalk.txtOthers, expectedThree + QStringLiteral("bye\r\n"));
}

void TestNetGame::peerDropsOutMidTurn_data()
{
    QTest::addColumn<int>("players");
    QTest::addColumn<int>("leaver"); // the client whose program goes away
    QTest::newRow("three players, the last client leaves") << 3 << 3;
    QTest::newRow("four players, the first client leaves") << 4 << 2;
    QTest::newRow("four players, the last client leaves") << 4 << 4;
}

void TestNetGame::peerDropsOutMidTurn()
{
    QFETCH(int, players);
    QFETCH(int, leaver);
    NetTable t(players, 0);
    QVERIFY(t.connectAll());
    QVERIFY(t.enterNames(Names.mid(0, players)));

    // player 1 throws; a client's program goes away in the middle of the turn
    t.copy(1).dice.push({6, 6, 6, 2, 1});
    t.copy(1).game.dice.cmdThrow_Click();
    QVERIFY(t.agree());
    const QString before = fingerprint(t.copy(1).game);
    t.copies[size_t(leaver - 1)].reset();

    // the game cannot go on without that player: every player left is told who left
    QList<int> left;
    for (int p = 1; p <= players; ++p)
        if (p != leaver)
            left << p;
    QVERIFY(waitUntil([&] {
        for (int p : left)
            if (t.copy(p).ui.messages.isEmpty())
                return false;
        return true;
    }));
    QVERIFY(!waitUntil([] { return false; }, 200)); // nothing else is on its way
    for (int p : left) {
        const Text told = p == 1 ? Text::NetPeerLost : Text::NetPlayerLeft;
        QCOMPARE(t.copy(p).ui.messages,
                 QStringList{text(Text::NetFailureTitle, Language::English) + QStringLiteral(": ")
                             + text(told, Language::English).arg(leaver)});
    }

    // nothing more is played, and the game on screen stays as it was
    NetCopy &server = t.copy(1);
    QVERIFY(!server.game.frmDices.enabled);
    server.game.decisions.cmdWrite_Click();
    server.game.turn.clickCell(1, Sixes, 1);
    for (int p : left)
        QCOMPARE(fingerprint(t.copy(p).game), before);

    // and each can start a new game at once
    for (int p : left) {
        Game &g = t.copy(p).game;
        g.state.NetworkGame = false;
        g.newGame.NewGame();
        QVERIFY(g.frmNames.visible);
        QVERIFY(g.frmNames.enabled);
    }
}

void TestNetGame::peerLostWhileNamesAreAsked_data()
{
    QTest::addColumn<int>("players");
    QTest::addColumn<int>("named");      // names confirmed before the loss
    QTest::addColumn<QList<int>>("leave"); // the players whose programs go away
    QTest::newRow("two players, the client leaves while player 1 is named") << 2 << 0 << QList<int>{2};
    QTest::newRow("two players, the server leaves while player 1 is named") << 2 << 0 << QList<int>{1};
    QTest::newRow("two players, the server leaves while player 2 is named") << 2 << 1 << QList<int>{1};
    QTest::newRow("three players, both clients leave") << 3 << 1 << QList<int>{2, 3};
    QTest::newRow("three players, the last client leaves while player 2 is named") << 3 << 1 << QList<int>{3};
    QTest::newRow("four players, the server leaves while player 3 is named") << 4 << 2 << QList<int>{1};
    QTest::newRow("four players, a client leaves while player 3 is named") << 4 << 2 << QList<int>{2};
    QTest::newRow("four players, two clients leave") << 4 << 1 << QList<int>{2, 4};
}

void TestNetGame::peerLostWhileNamesAreAsked()
{
    QFETCH(int, players);
    QFETCH(int, named);
    QFETCH(QList<int>, leave);

    NetTable t(players, 2);
    QVERIFY(t.connectAll());
    for (int p = 1; p <= named; ++p) {
        t.copy(p).game.frmNames.cmdOk_Click();
        QVERIFY(waitUntil([&] {
            for (auto &c : t.copies)
                if (c->game.frmNames.NameIndex != p + 1)
                    return false;
            return true;
        }));
    }
    for (int p : leave)
        t.copies[size_t(p - 1)].reset();

    QList<NetCopy *> left;
    for (auto &c : t.copies)
        if (c)
            left << c.get();
    QVERIFY(waitUntil([&] {
        for (NetCopy *c : left)
            if (c->ui.messages.isEmpty())
                return false;
        return true;
    }));
    // whatever else was on its way has arrived by now
    QVERIFY(!waitUntil([&] { return false; }, 200));

    for (NetCopy *c : left) {
        // told once (of whichever loss came first), and nothing waits for
        // the names of the players who are gone
        // the server names the player, and so does every client the server
        // stayed with long enough to say it
        QStringList told;
        for (int p : leave) {
            if (c == t.copies.front().get())
                told << text(Text::NetPeerLost, Language::English).arg(p);
            else if (!leave.contains(1))
                told << text(Text::NetPlayerLeft, Language::English).arg(p);
        }
        if (leave.contains(1))
            told << text(Text::NetServerLost, Language::English);
        QCOMPARE(c->ui.messages.size(), 1);
        QVERIFY2(told.contains(c->ui.messages.first().section(QStringLiteral(": "), 1)), qPrintable(c->ui.messages.first()));
        QVERIFY(!c->game.frmNames.visible);
        QVERIFY(!c->game.frmDices.loaded || !c->game.frmDices.enabled);
        // a new game can start at once
        c->game.state.NetworkGame = false;
        c->game.newGame.NewGame();
        QVERIFY(c->game.frmNames.visible);
        QVERIFY(c->game.frmNames.enabled);
        QCOMPARE(c->game.frmNames.NameIndex, 1);
    }
}

void TestNetGame::serverDropsOut()
{
    NetTable t(2, 1);
    QVERIFY(t.connectAll());
    QVERIFY(t.enterNames(Names.mid(0, 2)));
    t.copies[0].reset();
    NetCopy &client = t.copy(2);
    QVERIFY(waitUntil([&] { return !client.ui.messages.isEmpty(); }));
    QCOMPARE(client.ui.messages.size(), 1);
    QVERIFY(client.ui.messages.first().contains(
        text(Text::NetServerLost, Language::English)));
    // the copy goes on and can start a new game
    client.game.state.NetworkGame = false;
    client.game.newGame.NewGame();
    QCOMPARE(client.game.sheetCount(), 2);
    QVERIFY(client.game.frmNames.visible);
}

void TestNetGame::refusedConnection()
{
    NetCopy client(2, 1);
    const quint16 port = closedPort();
    QVERIFY(port != 0);
    client.startClient(loopback(port));
    QVERIFY(client.net.frmWait.visible);
    QVERIFY(waitUntil([&] { return client.net.frmWait.failed; }));
    QCOMPARE(client.net.frmWait.lblStatus,
             text(Text::NetRefused, Language::English).arg(QStringLiteral("127.0.0.1")).arg(port));
    QVERIFY(client.net.frmWait.visible);

    // giving up on the network plays the game here
    client.net.frmWait.cmdCancel_Click();
    QVERIFY(!client.net.frmWait.visible);
    QVERIFY(!client.game.state.NetworkGame);
    QCOMPARE(client.game.sheetCount(), 2);
    QVERIFY(client.game.frmNames.visible);
    QVERIFY(client.game.frmNames.enabled);
    QVERIFY(client.net.Network() == nullptr);
    QVERIFY(client.game.Network == nullptr);
}

void TestNetGame::portAlreadyTaken()
{
    QTcpServer squatter;
    QVERIFY(squatter.listen(QHostAddress::Any, 0));
    NetCopy server(2, 1);
    server.startServer(squatter.serverPort());
    QVERIFY(server.net.frmWait.failed);
    QVERIFY2(server.net.frmWait.lblStatus.startsWith(
                 QStringLiteral("This computer cannot wait for players on port %1: ").arg(squatter.serverPort())),
             qPrintable(server.net.frmWait.lblStatus));
    server.net.frmWait.cmdCancel_Click();
    QVERIFY(!server.game.state.NetworkGame);
    QCOMPARE(server.game.sheetCount(), 2);
}

void TestNetGame::unusableAddress_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("message");
    QTest::newRow("no address") << "" << text(Text::NetBadAddress, Language::English).arg("");
    QTest::newRow("port is not a number")
        << "127.0.0.1:zarn" << text(Text::NetBadPort, Language::English).arg("zarn");
    QTest::newRow("port too big")
        << "127.0.0.1:99999" << text(Text::NetBadPort, Language::English).arg("99999");
}

void TestNetGame::unusableAddress()
{
    QFETCH(QString, address);
    QFETCH(QString, message);
    NetCopy client(2, 1);
    client.startClient(address);
    QVERIFY(client.net.frmWait.visible);
    QVERIFY(client.net.frmWait.failed);
    QCOMPARE(client.net.frmWait.lblStatus, message);
}

void TestNetGame::serverGameHasMorePlayers()
{
    // The server's game has three players, this copy was set up for two.
    QTcpServer fake;
    NetCopy client(2, 1);
    QTcpSocket *socket = acceptClient(fake, client);
    QVERIFY(socket);
    socket->write("Start3NoC4NoD6");
    QVERIFY(waitUntil([&] { return client.net.frmWait.failed; }));
    QCOMPARE(client.net.frmWait.lblStatus,
             text(Text::NetTooManyPlayers, Language::English).arg(2).arg(3));
    QCOMPARE(client.game.sheetCount(), 0); // nothing was built from the server's variant
    QVERIFY(waitUntil([&] { return socket->state() != QAbstractSocket::ConnectedState; }));
}

void TestNetGame::playerCountsMustAgree_data()
{
    QTest::addColumn<QList<int>>("counts"); // the players each copy is set up for, the server's first
    QTest::addColumn<int>("odd");           // the copy set up for another number
    QTest::addColumn<QString>("oddTold");   // what its wait window says

    const auto differ = [](int mine, int server) {
        return text(Text::NetPlayersDiffer, Language::English).arg(mine).arg(server);
    };
    QTest::newRow("a client of 3 joins a game of 2") << QList<int>{2, 3} << 2 << differ(3, 2);
    QTest::newRow("a client of 2 takes the second seat of 3") << QList<int>{3, 2, 3} << 2 << differ(2, 3);
    QTest::newRow("a client of 4 takes the last seat of 3") << QList<int>{3, 3, 4} << 3 << differ(4, 3);
    QTest::newRow("a client of 3 is given the fourth seat of 4")
        << QList<int>{4, 4, 4, 3} << 4 << text(Text::NetTooManyPlayers, Language::English).arg(3).arg(4);
}

void TestNetGame::playerCountsMustAgree()
{
    QFETCH(QList<int>, counts);
    QFETCH(int, odd);
    QFETCH(QString, oddTold);

    NetTable t(int(counts.size()), 0);
    for (int p = 1; p <= t.size(); ++p)
        t.copy(p).game.state.PendingPlayerCount = counts.at(p - 1);
    t.copy(1).startServer();
    for (int p = 2; p <= t.size(); ++p) {
        t.copy(p).startClient(loopback(t.copy(1).serverPort()));
        QVERIFY(waitUntil([&] { return t.copy(1).net.Network()->MaxSocket() == p - 1 || t.copy(1).player() == 1; }));
    }

    // the copy that differs says why it cannot play, and builds nothing
    NetCopy &oddCopy = t.copy(odd);
    QVERIFY(waitUntil([&] { return oddCopy.net.frmWait.failed; }));
    QCOMPARE(oddCopy.net.frmWait.lblStatus, oddTold);
    QVERIFY(oddCopy.net.frmWait.visible);
    QCOMPARE(oddCopy.game.sheetCount(), 0);
    QVERIFY(!oddCopy.game.frmNames.visible);

    // the server names the player and his count; the other clients hear who left
    QVERIFY(waitUntil([&] {
        for (int p = 1; p <= t.size(); ++p)
            if (p != odd && t.copy(p).ui.messages.isEmpty())
                return false;
        return true;
    }));
    QVERIFY(!waitUntil([] { return false; }, 200)); // nothing else is on its way
    const QString title = text(Text::NetFailureTitle, Language::English) + QStringLiteral(": ");
    QCOMPARE(t.copy(1).ui.messages,
             QStringList{title + text(Text::NetPeerPlayersDiffer, Language::English).arg(odd).arg(counts.at(odd - 1)).arg(counts.at(0))});
    for (int p = 2; p <= t.size(); ++p)
        if (p != odd)
            QCOMPARE(t.copy(p).ui.messages, QStringList{title + text(Text::NetPlayerLeft, Language::English).arg(odd)});
    QVERIFY(oddCopy.ui.messages.isEmpty());
    // no names dialog waits for a game that cannot start
    for (int p = 1; p <= t.size(); ++p)
        QVERIFY(!t.copy(p).game.frmNames.visible);

    // and the odd copy plays here once it gives up on the network
    oddCopy.net.frmWait.cmdCancel_Click();
    QCOMPARE(oddCopy.game.sheetCount(), counts.at(odd - 1));
    QVERIFY(oddCopy.game.frmNames.visible);
}

void TestNetGame::seatOfTheServerIsNoSeat()
{
    // "Start1" would make this copy the server's player: it is passed over,
    // and the real seat that follows is taken.
    QTcpServer fake;
    NetCopy client(3, 1);
    QTcpSocket *socket = acceptClient(fake, client);
    QVERIFY(socket);
    // read in order: a copy that took "Start1" for a seat would fail before the real one
    socket->write("Start1Start0Start3NoC4NoD6");
    QVERIFY(waitUntil([&] { return client.game.sheetCount() == 3; }));
    QVERIFY(!client.net.frmWait.failed);
    QVERIFY(client.game.isLocalPlayer(3));
}

void TestNetGame::unplayableVariantIsTold_data()
{
    QTest::addColumn<QByteArray>("variant");
    QTest::newRow("5 columns") << QByteArray("NoC5");
    QTest::newRow("6 columns with 5 dice") << QByteArray("NoC6NoD5");
    QTest::newRow("5 dice with 6 columns") << QByteArray("NoD5NoC6");
}

void TestNetGame::unplayableVariantIsTold()
{
    QFETCH(QByteArray, variant);
    QTcpServer fake;
    NetCopy client(2, 1);
    QTcpSocket *socket = acceptClient(fake, client);
    QVERIFY(socket);
    socket->write("Start2" + variant);
    QVERIFY(waitUntil([&] { return client.net.frmWait.failed; }));
    QCOMPARE(client.net.frmWait.lblStatus, text(Text::NetBadVariant, Language::English));
    QVERIFY(client.net.frmWait.visible);
    QCOMPARE(client.game.sheetCount(), 0);
    QVERIFY(waitUntil([&] { return socket->state() != QAbstractSocket::ConnectedState; }));

    // giving up on the network plays the game here, with this copy's own options
    client.net.frmWait.cmdCancel_Click();
    QVERIFY(!client.game.state.NetworkGame);
    QCOMPARE(client.game.sheetCount(), 2);
    QCOMPARE(client.game.state.columns(), 4);
    QCOMPARE(client.game.state.dice(), 6);
}

void TestNetGame::cancelledSettingsPlayHere()
{
    NetCopy copy(3, 2);
    copy.game.newGame.NewGame();
    QVERIFY(copy.net.frmNetLog.visible);
    QCOMPARE(copy.net.frmNetLog.caption, QStringLiteral("Net Settings"));
    QVERIFY(!copy.game.state.NetworkGame); // the dialog's load makes it local until OK
    copy.net.frmNetLog.chkServer_Click(true);
    QVERIFY(!copy.net.frmNetLog.txtServerAddressEnabled);
    copy.net.frmNetLog.chkServer_Click(false);
    QVERIFY(copy.net.frmNetLog.txtServerAddressEnabled);
    copy.net.frmNetLog.cmdCancel_Click();
    QVERIFY(!copy.net.frmNetLog.visible);
    QVERIFY(!copy.game.state.NetworkGame);
    QCOMPARE(copy.game.state.columns(), 6);
    QCOMPARE(copy.game.sheetCount(), 3);
    QVERIFY(copy.game.frmNames.visible);
    QVERIFY(copy.net.Network() == nullptr);
}

void TestNetGame::cancelledWaitPlaysHereAndTurnsCallersAway()
{
    NetCopy server(2, 0);
    server.startServer();
    const quint16 port = server.serverPort();
    QVERIFY(port != 0);
    server.net.frmWait.cmdCancel_Click();
    QVERIFY(!server.game.state.NetworkGame);
    QCOMPARE(server.game.state.dice(), 5);
    QCOMPARE(server.game.sheetCount(), 2);

    // nobody listens any more
    NetCopy late(2, 0);
    late.startClient(loopback(port));
    QVERIFY(waitUntil([&] { return late.net.frmWait.failed; }));
    QCOMPARE(server.game.sheetCount(), 2);
    QVERIFY(server.ui.messages.isEmpty());
}

void TestNetGame::lateCallerIsTurnedAway()
{
    NetCopy server(2, 1);
    NetCopy client(2, 1);
    server.startServer();
    const quint16 port = server.serverPort();
    client.startClient(loopback(port));
    QVERIFY(waitUntil([&] { return server.playing() && client.playing(); }));

    // the game is complete: nobody listens on its port any more
    NetCopy late(2, 1);
    late.startClient(loopback(port));
    QVERIFY(waitUntil([&] { return late.net.frmWait.failed; }));
    QCOMPARE(late.net.frmWait.lblStatus,
             text(Text::NetRefused, Language::English).arg(QStringLiteral("127.0.0.1")).arg(port));
    QCOMPARE(late.game.sheetCount(), 0);
    QCOMPARE(server.net.Network()->MaxSocket(), 1);
    QVERIFY(server.ui.messages.isEmpty());
    QVERIFY(client.ui.messages.isEmpty());
}

void TestNetGame::callerWhoLeavesBeforeTheStartIsReplaced()
{
    NetCopy server(3, 0);
    server.startServer();
    const quint16 port = server.serverPort();
    auto leaver = std::make_unique<NetCopy>(3, 0);
    leaver->startClient(loopback(port));
    QVERIFY(waitUntil([&] { return server.net.Network()->MaxSocket() == 1; }));
    leaver.reset();
    QVERIFY(waitUntil([&] { return server.net.Network()->MaxSocket() == 0; }));
    QVERIFY(server.net.frmWait.visible);
    QVERIFY(!server.net.frmWait.failed);

    NetCopy two(3, 0), three(3, 0);
    two.startClient(loopback(port));
    QVERIFY(waitUntil([&] { return server.net.Network()->MaxSocket() == 1; }));
    three.startClient(loopback(port));
    QVERIFY(waitUntil([&] { return server.playing() && two.playing() && three.playing(); }));
    QCOMPARE(two.player(), 2);
    QCOMPARE(three.player(), 3);
    QVERIFY(server.ui.messages.isEmpty());
}

QTEST_GUILESS_MAIN(TestNetGame)
#include "tst_netgame.moc"
