// SPDX-License-Identifier: GPL-3.0-or-later
#include "GameFixture.h"
#include "Snapshot.h"
#include "net/MessageDispatcher.h"
#include "net/TalkWindow.h"
#include "rules/CellText.h"

#include <QTest>

namespace {

// A game of three players (4 columns, 5 dice) seen from one copy, with the
// messages of the others fed straight into the dispatcher.
struct Position {
    // Built with the given number of players and columns option 0; the dispatcher and talk window
    // below are built from its game, so it must stay the first member.
    GameFixture f;
    // Records what this copy would send; the tests take an empty `sent` to mean the dispatcher
    // neither answered nor passed anything on.
    RecordingNetLink link;
    TalkWindow talk{f.game};
    // Declared after `f` and `talk`, so both exist by the time the dispatcher is built from them.
    MessageDispatcher dispatcher{f.game, talk};
    // Bytes received but not yet used: DispatchMessages consumes each whole message from the front
    // and leaves an incomplete tail here for the next read.
    QByteArray pending;

    Position(int localPlayer, bool server, int players = 3)
        : f(players, 0)
        , link(localPlayer, server)
    {
    }

    // Called once the fixture's own turns are written, so those moves happen as in a local game;
    // from here on the game's network link is this object's `link`.
    void goNetwork()
    {
        f.game.state.NetworkGame = true;
        f.game.Network = &link;
    }

    // Appends before dispatching, so a message split across two calls is joined. `fromPlayer` is
    // the sender as the server knows it; a client gets 0 for what comes from the server, and on
    // the server 0 stands for a socket with no player.
    void feed(const QByteArray &bytes, int fromPlayer)
    {
        pending += bytes;
        dispatcher.DispatchMessages(pending, fromPlayer);
    }

    // Everything a message could change, for before/after comparisons.
    QString state()
    {
        // The snapshot spans the dice, the turn, every sheet cell, the names dialog, the chat and
        // the hint flags, so any change a message makes alters the string.
        Game &g = f.game;
        const GameState &s = g.state;
        QStringList out;
        out << QStringLiteral("current %1 round %2 throw %3/%4 announced %5 last %6 %7,%8 over %9 NoC %10 NoD %11")
                   .arg(s.CurrentPlayer).arg(s.RoundNumber).arg(s.ThrowNumber).arg(s.LastThrowNumber)
                   .arg(announcementText(s.announcement)).arg(int(s.lastDecision.kind)).arg(s.lastDecision.row).arg(s.lastDecision.col).arg(s.GameOver)
                   .arg(s.columns()).arg(s.dice());
        // Goes up to MaxDice rather than the game's dice count, so a change to a die beyond the
        // variant's count shows too.
        for (int i = 0; i < MaxDice; ++i)
            out << QStringLiteral("die %1 face %2 kept %3").arg(i).arg(s.DiceValues[i]).arg(int(s.KeptDice[i]));
        out << g.frmDices.lblTalk << QString::number(g.frmDices.enabled);
        // Sheets are numbered from 1; each adds its caption, result, Undo visibility, whether its
        // grid takes clicks, and every cell's text.
        for (int p = 1; p <= g.sheetCount(); ++p) {
            const SheetWindow &sheet = g.sheet(p);
            out << sheet.caption << sheet.resultText() << QString::number(sheet.cmdUndo.visible)
                << QString::number(sheet.griMain.Enabled);
            for (int r = 0; r < SheetRows; ++r)
                for (int c = 0; c < sheet.columns(); ++c)
                    out << cellText(sheet.griMain.at(r, c));
        }
        out << g.frmNames.txtName << QString::number(g.frmNames.NameIndex) << QString::number(g.frmNames.visible);
        // Names and hint flags are indexed by player from 1, so index 0 is left out.
        for (int p = 1; p <= MaxPlayers; ++p)
            out << g.PlayerNames[p];
        out << talk.txtOthers;
        for (int p = 1; p <= MaxPlayers; ++p)
            out << QStringLiteral("hint %1: %2").arg(p).arg(g.state.hintTaken[p]);
        // One item per line, so a failing QCOMPARE shows which part changed.
        return out.join(u'\n');
    }
};

// Player 1 has written his first turn (three 1s into Ones of the Down column),
// player 2 has thrown once (1, 2, 3, 4, 5) and has a Twos of 4 in the Free column.
std::unique_ptr<Position> playerTwoHasThrown(int localPlayer, bool server)
{
    // Returned through a pointer so the object, whose members are built from one another, stays
    // where it was built.
    auto p = std::make_unique<Position>(localPlayer, server);
    // Player 1 throws 1 1 1 2 3 and writes 3 into Ones of column 0, which passes the turn to
    // player 2.
    p->f.writeTurn(Ones, 0, {1, 1, 1, 2, 3});
    p->f.fill(Twos, 1, QStringLiteral("4"), 2);
    p->goNetwork();
    // The first throw of player 2. A server hears it from player 2's socket, while a client hears
    // it relayed from the server, hence 0.
    p->feed("thr12345", server ? 2 : 0);
    return p;
}

QString probe(Position &p, const QString &what)
{
    Game &g = p.f.game;
    const GameState &s = g.state;
    // The first word picks what to report; `cell` reads three more words, so a shorter request
    // would index past the list.
    const QStringList parts = what.split(u' ');
    if (parts[0] == u"dice") {
        QStringList d;
        for (int i = 0; i < s.dice(); ++i)
            d << QString::number(s.DiceValues[i]);
        // ThrowNumber is the number of the next throw, so after two throws it is 3 and this prints
        // "after throw 2".
        return d.join(u' ') + QStringLiteral(" after throw %1").arg(s.ThrowNumber - 1);
    }
    if (parts[0] == u"kept") {
        QStringList d;
        for (int i = 0; i < s.dice(); ++i)
            d << QString::number(int(s.KeptDice[i]));
        return d.join(u' ');
    }
    // Adds the player to play, so a write that passed the turn shows in the same string as the
    // cell.
    if (parts[0] == u"cell") // cell player row col
        return cellText(g.sheet(parts[1].toInt()).griMain.at(parts[2].toInt(), parts[3].toInt()))
            + QStringLiteral(", player %1 to play").arg(s.CurrentPlayer);
    // Column 3 is the announce column of the 4-column game these fixtures use.
    if (parts[0] == u"announced")
        return QStringLiteral("%1 %2").arg(announcementText(s.announcement)).arg(cellText(g.currentSheet().griMain.at(s.announcement.row(), 3)));
    if (parts[0] == u"talk")
        return g.frmDices.lblTalk
            + (s.lastDecision.kind == LastDecision::Kind::WritePressed ? QStringLiteral(", Write pressed") : QString());
    if (parts[0] == u"chat")
        return p.talk.txtOthers;
    if (parts[0] == u"hints") {
        QStringList players;
        // Lists the players whose hint flag is set, in order, joined by spaces; an empty string
        // means no hints.
        for (int player = 1; player <= MaxPlayers; ++player)
            if (s.hintTaken[player])
                players << QString::number(player);
        return players.join(u' ');
    }
    return QStringLiteral("unknown probe");
}

// A client (player 2) of a network game that has not started yet: no sheets,
// the dispatcher fed directly.
struct WaitingClient {
    FakeUi ui;
    // The game draws its dice from this scripted source; it is declared before `game`, which is
    // built from it and from `ui`.
    ScriptedDiceSource diceSource;
    Game game{ui, diceSource};
    // This copy plays player 2 and is not the server.
    RecordingNetLink link{2, false};
    TalkWindow talk{game};
    MessageDispatcher dispatcher{game, talk};

    WaitingClient()
    {
        game.state.NetworkGame = true;
        game.Network = &link;
    }
};

} // namespace

// Each test feeds raw bytes to the dispatcher and checks what changed, what the dispatcher counted
// as dropped, and what it sent.
class TestDispatcher : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void dropsHostileInput_data();
    void dropsHostileInput();
    void replaysWhatIsValid_data();
    void replaysWhatIsValid();
    void keptDiceKeepTheirFaces_data();
    void keptDiceKeepTheirFaces();
    void messageSplitAcrossReads();
    void writeUndoBelongsToTheWriter_data();
    void writeUndoBelongsToTheWriter();
    void namesFollowTheOneBeingNamed();
    void variantArrivesWhole_data();
    void variantArrivesWhole();
    void localGameHearsNothing();
};

void TestDispatcher::dropsHostileInput_data()
{
    QTest::addColumn<int>("localPlayer");
    QTest::addColumn<bool>("server");
    QTest::addColumn<int>("fromPlayer");
    QTest::addColumn<QByteArray>("bytes");

    // a client (player 3) hearing the server while player 2 has the turn
    QTest::newRow("face 7") << 3 << false << 0 << QByteArray("thr12347");
    QTest::newRow("face 0") << 3 << false << 0 << QByteArray("thr01234");
    // With 5 dice the dice are numbered 0 to 4, so index 5 names no die.
    QTest::newRow("die beyond the fifth") << 3 << false << 0 << QByteArray("mar5");
    // Rows 6, 9 and 14 hold sums the sheet works out itself, and no message may write them.
    QTest::newRow("write into the upper sum") << 3 << false << 0 << QByteArray("wri6c1");
    QTest::newRow("write into the difference") << 3 << false << 0 << QByteArray("wri9c1");
    QTest::newRow("write into the lower sum") << 3 << false << 0 << QByteArray("wri14c1");
    QTest::newRow("write into row 99") << 3 << false << 0 << QByteArray("wri99c1");
    // The game has columns 0 to 3.
    QTest::newRow("write beyond the columns") << 3 << false << 0 << QByteArray("wri0c4");
    // Player 2's Twos in column 1 already holds 4.
    QTest::newRow("write a filled cell") << 3 << false << 0 << QByteArray("wri1c1");
    // Player 2's column 0 is empty, so only its first row is open there.
    QTest::newRow("write against the column order") << 3 << false << 0 << QByteArray("wri2c0");
    QTest::newRow("announce outside the announce column") << 3 << false << 0 << QByteArray("ass0c0");
    QTest::newRow("announce a sum") << 3 << false << 0 << QByteArray("ass6c3");
    QTest::newRow("undo of a write that is final") << 3 << false << 0 << QByteArray("und0");
    QTest::newRow("undo flag 2") << 3 << false << 0 << QByteArray("und2");
    QTest::newRow("variant in the middle of a game") << 3 << false << 0 << QByteArray("NoC6NoD6");
    QTest::newRow("a second Start") << 3 << false << 0 << QByteArray("Start3");
    QTest::newRow("cOK with no names asked") << 3 << false << 0 << QByteArray("cOK");
    QTest::newRow("chat with a control character") << 3 << false << 0 << QByteArray("mesa\x07z\r");
    QTest::newRow("name with a control character") << 3 << false << 0 << QByteArray("txta\x01~");
    QTest::newRow("upper-case token") << 3 << false << 0 << QByteArray("THR12345");
    QTest::newRow("binary bytes") << 3 << false << 0 << QByteArray("\x00\xff\xfe\x80", 4);
    // This client is player 3 itself, and the server is player 1.
    QTest::newRow("this copy's player said to be gone") << 3 << false << 0 << QByteArray("Gone3");
    QTest::newRow("the server said to be gone") << 3 << false << 0 << QByteArray("Gone1");
    // The game has only three players.
    QTest::newRow("a player beyond the game gone") << 3 << false << 0 << QByteArray("Gone4");
    QTest::newRow("a count of players in the middle of a game") << 3 << false << 0 << QByteArray("Of2");
    QTest::newRow("this copy's player said to have asked for a hint") << 3 << false << 0 << QByteArray("Help3");
    QTest::newRow("a hint of a player beyond the game") << 3 << false << 0 << QByteArray("Help4");
    QTest::newRow("a hint of player 0") << 3 << false << 0 << QByteArray("Help0");

    // a client whose own player has the turn: only its own copy acts for him
    QTest::newRow("throw for me") << 2 << false << 0 << QByteArray("thr66666");
    QTest::newRow("keep for me") << 2 << false << 0 << QByteArray("mar0");
    QTest::newRow("write for me") << 2 << false << 0 << QByteArray("wri0c1");
    QTest::newRow("announce for me") << 2 << false << 0 << QByteArray("ass0c3");

    // the server knows who sent what
    QTest::newRow("throw from a player out of turn") << 1 << true << 3 << QByteArray("thr66666");
    QTest::newRow("keep from a player out of turn") << 1 << true << 3 << QByteArray("mar0");
    QTest::newRow("write from a player out of turn") << 1 << true << 3 << QByteArray("wri0c1");
    QTest::newRow("undo from a player out of turn") << 1 << true << 3 << QByteArray("und1");
    QTest::newRow("throw from an unknown socket") << 1 << true << 0 << QByteArray("thr66666");
    // A socket claiming player 1 speaks for the server's own player.
    QTest::newRow("throw in the server's own name") << 1 << true << 1 << QByteArray("thr66666");
    QTest::newRow("name from a player not being named") << 1 << true << 2 << QByteArray("txtMallory~");
    QTest::newRow("variant from a client") << 1 << true << 2 << QByteArray("NoC6");
    QTest::newRow("a client says another is gone") << 1 << true << 2 << QByteArray("Gone3");
    QTest::newRow("a count of players from an unknown socket") << 1 << true << 0 << QByteArray("Of2");
    QTest::newRow("a client tells of another's hint") << 1 << true << 2 << QByteArray("Help3");
    QTest::newRow("a client tells of the server's hint") << 1 << true << 3 << QByteArray("Help1");
}

void TestDispatcher::dropsHostileInput()
{
    QFETCH(int, localPlayer);
    QFETCH(bool, server);
    QFETCH(int, fromPlayer);
    QFETCH(QByteArray, bytes);

    auto p = playerTwoHasThrown(localPlayer, server);
    const QString before = p->state();
    // The count before feeding, so the check after it sees the refusal counted even if earlier
    // messages were dropped.
    const int dropped = p->dispatcher.dropped();

    p->feed(bytes, fromPlayer);

    QCOMPARE(p->state(), before);
    QVERIFY(p->dispatcher.dropped() > dropped);
    // A refused message is still used up and not left in the buffer, where it would block what
    // comes after it.
    QVERIFY(p->pending.isEmpty());
    QVERIFY(p->link.sent.isEmpty()); // nothing answered, nothing passed on
}

void TestDispatcher::replaysWhatIsValid_data()
{
    QTest::addColumn<int>("localPlayer");
    QTest::addColumn<bool>("server");
    QTest::addColumn<int>("fromPlayer");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("what");
    QTest::addColumn<QString>("expected");

    // The first throw was 1 2 3 4 5, so these faces come from the second throw.
    QTest::newRow("second throw") << 3 << false << 0 << QByteArray("thr35126") << "dice" << "3 5 1 2 6 after throw 2";
    QTest::newRow("third throw") << 3 << false << 0 << QByteArray("thr35126thr66666") << "dice" << "6 6 6 6 6 after throw 3";
    // Each `mar` toggles a die: die 2 is kept, and die 4 is kept and then released, giving 0 0 1 0
    // 0.
    QTest::newRow("keep, release, keep") << 3 << false << 0 << QByteArray("mar2mar4mar4") << "kept" << "0 0 1 0 0";
    QTest::newRow("announce") << 3 << false << 0 << QByteArray("ass4c3") << "announced" << "4 A!";
    // Player 2's dice 1 2 3 4 5 hold one 1, so Ones of column 1 reads 1.
    QTest::newRow("write by hand") << 3 << false << 0 << QByteArray("wri0c1") << "cell 2 0 1" << "1, player 3 to play";
    // Row 4 announced, then five 5s written there: 5 × 5 = 25, and the turn passes to player 3.
    QTest::newRow("announce then write") << 3 << false << 0 << QByteArray("ass4c3thr55555wri4c3") << "cell 2 4 3" << "25, player 3 to play";
    QTest::newRow("write taken back") << 3 << false << 0 << QByteArray("und1") << "talk" << "Changed decision!, Write pressed";
    // A chat line ends at the carriage return, and the talk window shows it with a line feed
    // added.
    QTest::newRow("chat") << 3 << false << 0 << QByteArray("mesgood luck\r") << "chat" << "good luck\r\n";
    QTest::newRow("empty chat line") << 3 << false << 0 << QByteArray("mes\r") << "chat" << "\r\n";
    // The server accepts a move only from the socket of the player who has the turn, here player
    // 2.
    QTest::newRow("server: write of the player at turn") << 1 << true << 2 << QByteArray("wri0c1") << "cell 2 0 1" << "1, player 3 to play";
    QTest::newRow("server: chat from anyone") << 1 << true << 3 << QByteArray("meshi\r") << "chat" << "hi\r\n";
    // a hint asked on another copy, at any time of the game
    QTest::newRow("hint of the player on turn") << 3 << false << 0 << QByteArray("Help2") << "hints" << "2";
    QTest::newRow("hint of the server's player") << 3 << false << 0 << QByteArray("Help1") << "hints" << "1";
    QTest::newRow("server: hint from its own asker") << 1 << true << 3 << QByteArray("Help3") << "hints" << "3";
}

void TestDispatcher::replaysWhatIsValid()
{
    QFETCH(int, localPlayer);
    QFETCH(bool, server);
    QFETCH(int, fromPlayer);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, what);
    QFETCH(QString, expected);

    auto p = playerTwoHasThrown(localPlayer, server);
    const int dropped = p->dispatcher.dropped();
    p->feed(bytes, fromPlayer);
    QCOMPARE(probe(*p, what), expected);
    QCOMPARE(p->dispatcher.dropped(), dropped);
    QVERIFY(p->link.sent.isEmpty()); // a replay sends nothing back
}

void TestDispatcher::keptDiceKeepTheirFaces_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("dice");
    QTest::addColumn<bool>("refused");

    // player 2 has thrown 1 2 3 4 5; this copy is player 3's
    QTest::newRow("kept die shows its face") << QByteArray("mar0thr12222") << "1 2 2 2 2 after throw 2" << false;
    QTest::newRow("kept die with a new face") << QByteArray("mar0thr22222") << "1 2 3 4 5 after throw 1" << true;
    QTest::newRow("last kept die with a new face") << QByteArray("mar4thr12346") << "1 2 3 4 5 after throw 1" << true;
    // Keeping and releasing die 0 leaves no die kept, so every face may change.
    QTest::newRow("released die may change") << QByteArray("mar0mar0thr22222") << "2 2 2 2 2 after throw 2" << false;
    // With Ones announced, the two 1s of the second throw stay put; the third throw turns die 0
    // into a 2, so it is refused and the dice stay as after throw 2.
    QTest::newRow("kept after an announced number, new face")
        << QByteArray("ass0c3thr11456thr21666") << "1 1 4 5 6 after throw 2" << true;
    QTest::newRow("kept after an announced number, same face")
        << QByteArray("ass0c3thr11456thr11666") << "1 1 6 6 6 after throw 3" << false;
}

void TestDispatcher::keptDiceKeepTheirFaces()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, dice);
    QFETCH(bool, refused);

    // This copy is player 3's, a client, so every message comes from the server as 0.
    auto p = playerTwoHasThrown(3, false);
    const int dropped = p->dispatcher.dropped();
    p->feed(bytes, 0);
    QCOMPARE(probe(*p, QStringLiteral("dice")), dice);
    QCOMPARE(p->dispatcher.dropped() > dropped, refused);
}

void TestDispatcher::messageSplitAcrossReads()
{
    auto p = playerTwoHasThrown(3, false);
    const QString before = p->state();
    // Six bytes out of the eight a throw needs: no change, and all of them wait in `pending`.
    p->feed("thr351", 0);
    QCOMPARE(p->state(), before); // half a throw is no throw
    QCOMPARE(p->pending, QByteArray("thr351"));
    // Completes the throw; "wri1" has no column yet and stays pending.
    p->feed("26wri1", 0);
    QCOMPARE(probe(*p, QStringLiteral("dice")), QStringLiteral("3 5 1 2 6 after throw 2"));
    QCOMPARE(p->pending, QByteArray("wri1"));
    // Completes "wri1c0", Twos in column 0 before Ones: refused, the cell stays empty and player 2
    // keeps the turn.
    p->feed("c0", 0);
    QCOMPARE(probe(*p, QStringLiteral("cell 2 1 0")), QStringLiteral(", player 2 to play")); // Twos before Ones: refused
    p->feed("wri0c0", 0);
    // The one 1 among 3 5 1 2 6 is written, and the turn passes to player 3.
    QCOMPARE(probe(*p, QStringLiteral("cell 2 0 0")), QStringLiteral("1, player 3 to play"));
    QVERIFY(p->pending.isEmpty());
}

void TestDispatcher::writeUndoBelongsToTheWriter_data()
{
    QTest::addColumn<int>("localPlayer");
    QTest::addColumn<bool>("server");
    QTest::addColumn<int>("fromPlayer");
    QTest::addColumn<bool>("accepted");

    // Player 2 has written; player 3 has the turn and has not thrown yet.
    QTest::newRow("server, from the writer") << 1 << true << 2 << true;
    QTest::newRow("server, from the player at turn") << 1 << true << 3 << false;
    QTest::newRow("client at turn, through the server") << 3 << false << 0 << true;
    // A client whose own player wrote hears of it only from its own copy, so the same undo from
    // the server is refused.
    QTest::newRow("client of the writer itself") << 2 << false << 0 << false;
}

void TestDispatcher::writeUndoBelongsToTheWriter()
{
    QFETCH(int, localPlayer);
    QFETCH(bool, server);
    QFETCH(int, fromPlayer);
    QFETCH(bool, accepted);

    // Built without the network so the two turns below are written as in a local game.
    Position p(localPlayer, server);
    p.f.writeTurn(Ones, 0, {1, 1, 1, 2, 3});
    // Player 2 throws two 1s and writes 2 into Ones of column 1; his Undo stays visible after the
    // turn passes.
    p.f.writeTurn(Ones, 1, {1, 1, 2, 3, 4});
    p.goNetwork();
    QCOMPARE(p.f.game.state.CurrentPlayer, 3);
    QVERIFY(p.f.sheet(2).cmdUndo.visible);

    p.feed("und0", fromPlayer);
    // An accepted undo gives the turn back to player 2 and empties his cell.
    QCOMPARE(p.f.game.state.CurrentPlayer, accepted ? 2 : 3);
    QCOMPARE(p.f.cell(Ones, 1, 2), accepted ? QString() : QStringLiteral("2"));
    QVERIFY(p.link.sent.isEmpty());
}

void TestDispatcher::namesFollowTheOneBeingNamed()
{
    // A client (player 2) of a two-player game, with the names dialog open.
    WaitingClient c;
    Game &game = c.game;
    RecordingNetLink &link = c.link;
    MessageDispatcher &dispatcher = c.dispatcher;
    game.state.PlayerCount = 2;
    // Starting the variant opens the names dialog at player 1.
    game.startVariant(game.state.ColumnsOption);
    QVERIFY(game.frmNames.visible);
    QVERIFY(!game.frmNames.enabled); // player 1 is being named elsewhere

    // Each `txt` carries the whole name so far, ended by "~"; the last one is what the dialog
    // shows.
    QByteArray data("txtA~txtAn~txtAnn~");
    dispatcher.DispatchMessages(data, 0);
    QCOMPARE(game.frmNames.txtName, QStringLiteral("Ann"));
    data = "cOK";
    dispatcher.DispatchMessages(data, 0);
    // A name confirmed by cOK is padded to 20 characters; the sheet caption puts the player's
    // number before it.
    QCOMPARE(game.PlayerNames[1], QStringLiteral("Ann").leftJustified(20));
    QCOMPARE(game.sheet(1).caption, QStringLiteral(" 1 : Ann                 "));
    QCOMPARE(game.frmNames.NameIndex, 2);
    QVERIFY(game.frmNames.enabled);

    // Now this copy's own player is asked: the server cannot type for him.
    data = "txtMallory~cOK";
    dispatcher.DispatchMessages(data, 0);
    QCOMPARE(game.frmNames.NameIndex, 2);
    QVERIFY(game.frmNames.txtName != QStringLiteral("Mallory"));
    QVERIFY(link.sent.isEmpty());

    // Typing here is sent, without the "~" that would end the name early.
    game.frmNames.txtName_Change(QStringLiteral("B~o"));
    QCOMPARE(game.frmNames.txtName, QStringLiteral("Bo"));
    game.frmNames.cmdOk_Click();
    // Only what is typed here is sent: the name ended by "~", then the confirmation.
    QCOMPARE(link.sent, (QStringList{"txtBo~", "cOK"}));
    QVERIFY(!game.frmNames.visible);
    QCOMPARE(game.PlayerNames[2], QStringLiteral("Bo").leftJustified(20));
}

void TestDispatcher::variantArrivesWhole_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("outcome");

    QTest::newRow("columns, then dice") << QByteArray("NoC6NoD6") << "game 6 6";
    QTest::newRow("dice, then columns") << QByteArray("NoD6NoC6") << "game 6 6";
    // The order of the two messages does not matter: the game starts once both have arrived.
    QTest::newRow("5 dice before 4 columns") << QByteArray("NoD5NoC4") << "game 4 5";
    QTest::newRow("4 columns and 6 dice") << QByteArray("NoC4NoD6") << "game 4 6";
    // A later count of columns replaces an earlier one while the dice are still awaited.
    QTest::newRow("columns said twice") << QByteArray("NoC6NoC4NoD5") << "game 4 5";
    QTest::newRow("columns only") << QByteArray("NoC4") << "waiting";
    QTest::newRow("dice only") << QByteArray("NoD6") << "waiting";
    QTest::newRow("5 columns") << QByteArray("NoC5") << "unplayable";
    // The test shows 6 columns are refused with 5 dice and taken with 6.
    QTest::newRow("6 columns with 5 dice") << QByteArray("NoC6NoD5") << "unplayable";
    QTest::newRow("5 dice with 6 columns") << QByteArray("NoD5NoC6") << "unplayable";
    QTest::newRow("7 dice") << QByteArray("NoD7") << "unplayable";
    QTest::newRow("no columns") << QByteArray("NoD6NoC0") << "unplayable";
    // the server's count of players comes first: this copy's game has 2
    QTest::newRow("the same number of players") << QByteArray("Of2NoC6NoD6") << "game 6 6";
    // This copy's game has 2 players; a failure carries this copy's count first and then the
    // server's.
    QTest::newRow("more players on the server") << QByteArray("Of3NoC6NoD6") << "players 2 3";
    QTest::newRow("fewer players on the server, after the columns") << QByteArray("NoC6Of1NoD6") << "players 2 1";
}

void TestDispatcher::variantArrivesWhole()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, outcome);

    WaitingClient c;
    c.game.state.PlayerCount = 2;
    MessageDispatcher &dispatcher = c.dispatcher;
    QStringList heard;
    // The first callback gets the variant once both counts agree; the second gets a failure whose
    // text names the reason.
    dispatcher.expectVariant([&](Variant variant) {
        heard << QStringLiteral("game %1 %2").arg(columnsOf(variant)).arg(diceOf(variant));
    },
                             [&](const NetFailure &failure) {
                                 heard << (failure.id == Text::NetBadVariant
                                               ? QStringLiteral("unplayable")
                                               : QStringLiteral("players %1").arg(failure.args.join(u' ')));
                             });

    // The trailing "thr" must be left in the buffer for the game that has not started.
    QByteArray data = bytes + "thr";
    dispatcher.DispatchMessages(data, 0);
    QCOMPARE(heard.join(u','), outcome == u"waiting" ? QString() : outcome);
    // Still awaiting only when the columns or the dice have not both come and nothing failed.
    QCOMPARE(dispatcher.awaitingVariant(), outcome == u"waiting");
    QCOMPARE(data, QByteArray("thr")); // what follows waits for the game
    if (outcome.startsWith(u"game")) {
        // a variant once the game runs is ignored
        data = "NoC6NoD5NoC5";
        dispatcher.DispatchMessages(data, 0);
        QCOMPARE(heard.size(), 1);
        QCOMPARE(heard.first(), outcome);
    }
}

void TestDispatcher::localGameHearsNothing()
{
    auto p = playerTwoHasThrown(3, false);
    p->f.game.state.NetworkGame = false;
    // Redraws the windows for a local game, so the snapshot taken next already matches what a
    // local game shows.
    p->f.game.showTurn(); // the windows follow the game made local behind its back
    const QString before = p->state();
    // One message of each kind a player could send; none may change a game that is no longer
    // played over the network.
    p->feed("thr66666mar0wri0c1und1meshi\rtxtX~", 0);
    QCOMPARE(p->state(), before);
}

QTEST_GUILESS_MAIN(TestDispatcher)
#include "tst_dispatcher.moc"
