// SPDX-License-Identifier: GPL-3.0-or-later
#include "AutoPlayer.h"
#include "StoreFixture.h"
#include "play/DiceFlow.h"
#include "play/MainMenu.h"
#include "play/NewGameFlow.h"
#include "play/Percentages.h"
#include "play/TurnFlow.h"
#include "store/SavedGameFile.h"
#include "store/Scrambling.h"

#include <QTest>

namespace {

struct Turn {
    int row;
    int col;
    QList<int> faces;
};

// Both players of a 4-column, 6-dice game, taking turns: every section gets
// written, P1 completes an upper sum with its bonus, both lose the bonus of
// column 3, and P2's Difference comes to -1 ((6 - 7) x 1).
const QList<Turn> TwoPlayerTurns = {
    {Ones, 1, {1, 1, 1, 2, 3, 4}},   {Max, 1, {1, 1, 1, 1, 1, 2}},     {Twos, 1, {2, 2, 2, 1, 3, 4}},
    {Min, 1, {1, 1, 1, 1, 3, 6}},    {Threes, 1, {3, 3, 3, 1, 2, 4}},  {Ones, 1, {1, 2, 3, 4, 5, 6}},
    {Fours, 1, {4, 4, 4, 1, 2, 3}},  {Full, 1, {6, 6, 2, 2, 2, 1}},    {Fives, 1, {5, 5, 5, 1, 2, 3}},
    {Straight, 1, {1, 2, 3, 4, 6, 6}}, {Sixes, 1, {6, 6, 6, 1, 2, 3}}, {Sixes, 3, {1, 2, 3, 4, 5, 1}},
    {Max, 1, {6, 6, 6, 6, 5, 1}},    {Fives, 3, {1, 2, 3, 4, 6, 1}},   {Min, 1, {1, 1, 1, 1, 2, 6}},
    {Poker, 1, {4, 4, 4, 4, 1, 2}},  {Sixes, 3, {1, 2, 3, 4, 5, 1}},   {Ones, 0, {1, 1, 2, 3, 4, 5}},
    {Fives, 3, {1, 2, 3, 4, 6, 1}},  {ZarnRow, 2, {3, 3, 3, 3, 3, 1}}, {Full, 1, {5, 5, 5, 3, 3, 1}},
};

void play(GameFixture &f, const QList<Turn> &turns)
{
    for (const Turn &turn : turns)
        f.writeTurn(turn.row, turn.col, turn.faces);
}

QStringList percentLines(Game &game, int player)
{
    return sheetSnapshot(game, player).filter(QStringLiteral("section"));
}

// Every cell of a sheet, from one place in the file: value v as v XOR CellMask,
// "0" as the zero marker, "" as CellMask itself.
int stored(const QString &text)
{
    if (text.isEmpty())
        return CellMask;
    if (text == QStringLiteral("0"))
        return qint16(~CellMask);
    return text.toInt() ^ CellMask;
}

// A saved game of one player on 4 columns, built from the documented layout.
// `cells` gives the texts; unlisted cells are empty.
QByteArray onePlayerFile(const QHash<QPair<int, int>, QString> &cells, int total, int currentPlayer = 1,
                         int counter = 0)
{
    LayoutBytes file;
    file.i16(1).i16(2).i16(4).i16(2).i16(6);
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < SheetRows; ++r)
            file.i16(stored(cells.value({r, c})));
    file.field("Solo", ' ', true).i16(total).i16(currentPlayer).i16(counter);
    return file.data;
}

} // namespace

// Saving and opening games: the file layout, the counter, and damaged files.
class SavedGameTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void twoPlayerFourColumnLayout()
    {
        // a position of the game: player 1 has written six cells and announced
        // a row, player 2 five cells, and it is player 2's turn
        StoreFixture f(2, 1);
        const QHash<QPair<int, int>, QString> player1 = {
            {{Ones, 0}, "3"}, {{Full, 1}, "0"}, {{Ones, 1}, "2"}, {{Max, 1}, "6"},
            {{Min, 1}, "10"}, {{Difference, 1}, "-8"}, {{Twos, 1}, "0"}};
        const QHash<QPair<int, int>, QString> player2 = {
            {{Sixes, 1}, "18"}, {{Fives, 1}, "15"}, {{Fours, 1}, "12"}, {{Threes, 1}, "9"}, {{Twos, 1}, "6"}};
        for (auto cell = player1.begin(); cell != player1.end(); ++cell)
            f.fill(cell.key().first, cell.key().second, cell.value(), 1);
        f.fill(Full, 1, QStringLiteral("///"), 1);
        f.fill(Straight, 3, QStringLiteral("A!"), 1);
        for (auto cell = player2.begin(); cell != player2.end(); ++cell)
            f.fill(cell.key().first, cell.key().second, cell.value(), 2);
        f.sheet(1).result = -3;
        f.sheet(2).result = 60;
        f.game.state.CurrentPlayer = 2;

        f.store.savedGames.mnuGameSave_Click(); // no file yet: Save As
        QCOMPARE(f.chooser.asked, 1);
        QCOMPARE(f.chooser.lastPurpose, FileChooser::Purpose::Save);
        QCOMPARE(f.chooser.lastFilter, QStringLiteral("Zarn Files(*.zrn)"));
        f.chooser.reply(f.path(QStringLiteral("two.zrn")));

        LayoutBytes expected;
        expected.i16(2).i16(2).i16(4).i16(2).i16(6);
        for (int c = 0; c < 4; ++c)
            for (int r = 0; r < SheetRows; ++r)
                expected.i16(stored(player1.value({r, c})));
        expected.field("P1", ' ', true).i16(-3);
        for (int c = 0; c < 4; ++c)
            for (int r = 0; r < SheetRows; ++r)
                expected.i16(stored(player2.value({r, c})));
        expected.field("P2", ' ', true).i16(60);
        expected.i16(2).i16(1);

        const QByteArray written = f.bytes(QStringLiteral("two.zrn"));
        QCOMPARE(written.left(314).toHex(), expected.data.toHex());
        QCOMPARE(written.mid(314, 4), QByteArray("ZRNT")); // the record follows
        QCOMPARE(f.game.state.SaveLoadCount, 1);
        QCOMPARE(f.store.GameFileName, f.path(QStringLiteral("two.zrn")));

        // and back: the crossed row and the written 0 keep apart, the announcement is gone
        StoreFixture other(1, 0);
        other.store.savedGames.openFile(f.path(QStringLiteral("two.zrn")));
        QCOMPARE(other.game.sheetCount(), 2);
        QCOMPARE(other.cell(Full, 1, 1), CrossedText);
        QCOMPARE(other.cell(Twos, 1, 1), QStringLiteral("0"));
        QCOMPARE(other.cell(Straight, 3, 1), QString());
        QCOMPARE(other.cell(Ones, 0, 1), QStringLiteral("3"));
        QCOMPARE(other.cell(Difference, 1, 1), QStringLiteral("-8"));
        QCOMPARE(other.game.PlayerNames[2], QStringLiteral("P2").leftJustified(20));
        QCOMPARE(other.sheet(2).caption, QStringLiteral("2 : P2                  "));
        QCOMPARE(other.sheet(2).resultText(), QStringLiteral("60"));
        QCOMPARE(other.game.state.CurrentPlayer, 2);
        QCOMPARE(other.game.state.SaveLoadCount, 2);
    }

    void fourPlayerSixColumnGame()
    {
        StoreFixture f(4, 2);
        f.writeTurn(Ones, 5, {1, 1, 2, 3, 4, 5});
        f.saveAs(QStringLiteral("four.zrn"));
        QCOMPARE(f.bytes(QStringLiteral("four.zrn")).mid(870, 4), QByteArray("ZRNT"));

        StoreFixture other(1, 0);
        QVERIFY(other.store.savedGames.openFile(f.path(QStringLiteral("four.zrn"))));
        QCOMPARE(other.game.sheetCount(), 4);
        QCOMPARE(other.sheet(4).kind(), SheetWindow::Kind::SixColumns);
        QCOMPARE(other.game.state.variant, Variant::SixSix);
        QCOMPARE(other.cell(Ones, 5, 1), QStringLiteral("2"));
        QCOMPARE(other.game.state.CurrentPlayer, 2);
        QVERIFY(other.game.menu.optionsDuelEnabled);
        QList<int> lefts;
        for (int p = 1; p <= 4; ++p)
            lefts << other.sheet(p).geometry.left;
        QCOMPARE(lefts, QList<int>({0, 5520, 11040, 16560}));
    }

    void playedGameRoundTrip()
    {
        StoreFixture f(2, 1);
        play(f, TwoPlayerTurns);
        QCOMPARE(f.cell(Difference, 1, 2), QStringLiteral("-1"));
        QCOMPARE(f.cell(UpperSum, 1, 1), QStringLiteral("93"));
        f.saveAs(QStringLiteral("game.zrn"));

        StoreFixture opened(1, 0);
        opened.game.state.SaveLoadCount = 1; // whatever the game on screen had, the file's counter counts
        opened.open(QStringLiteral("../") + QDir(f.dir.path()).dirName() + QStringLiteral("/game.zrn"));
        Game &g = opened.game;
        QCOMPARE(g.state.PlayerCount, 2);
        QCOMPARE(g.state.columns(), 4);
        QCOMPARE(g.state.dice(), 6);
        QCOMPARE(g.state.variant, Variant::FourSix);
        QCOMPARE(g.state.CurrentPlayer, 2);
        QVERIFY(!g.state.GameOver);
        QCOMPARE(g.state.SaveLoadCount, 2); // one save, one open
        QCOMPARE(g.state.RoundNumber, 10);
        for (int p = 1; p <= 2; ++p) {
            for (int c = 0; c < 4; ++c) {
                for (int r = 0; r < SheetRows; ++r)
                    QVERIFY2(opened.grid(p).at(r, c) == f.grid(p).at(r, c),
                             qPrintable(QStringLiteral("player %1 row %2 col %3: '%4' opened as '%5'")
                                            .arg(p)
                                            .arg(r)
                                            .arg(c)
                                            .arg(f.cell(r, c, p), opened.cell(r, c, p))));
            }
            QCOMPARE(opened.sheet(p).resultText(), f.sheet(p).resultText());
            QCOMPARE(g.PlayerNames[p], f.game.PlayerNames[p]);
            // the figures stand as if the game had been played here
            QCOMPARE(percentLines(g, p), percentLines(f.game, p));
        }
        // the open wrote the raised counter back at once, and nothing else changed
        const QByteArray file = f.bytes(QStringLiteral("game.zrn"));
        SavedGame written = opened.store.savedGames.snapshot();
        QCOMPARE(written.record.at(written.record.size() - 1).kind(), RecordEntry::Kind::Resume);
        QCOMPARE(written.record.size(), f.game.record.size() + 1);
        written.record = f.game.record; // the game's record as it was read, before play went on
        QCOMPARE(file, encodeSavedGame(written));
        QCOMPARE(file.mid(savedGameSize(2, 4) - 2, 2), QByteArray("\x02\x00", 2));

        // the turn starts afresh and play goes on
        QVERIFY(g.frmDices.loaded && g.frmDices.enabled);
        QCOMPARE(g.frmDices.caption, QStringLiteral("Throw dices, P2                  "));
        QCOMPARE(g.state.ThrowNumber, 1);
        QVERIFY(g.state.announcement.isNone());
        opened.writeTurn(Twos, 1, {2, 2, 1, 3, 4, 5});
        QCOMPARE(opened.cell(Twos, 1, 2), QStringLiteral("4"));
        QCOMPARE(g.state.CurrentPlayer, 1);
        QCOMPARE(g.state.RoundNumber, 11);
    }

    // A label that play had not shown yet (nothing written in its section)
    // stays hidden after an open, and the total stays as it was.
    void labelsComeBackAsPlayLeftThem()
    {
        StoreFixture f(1, 1);
        f.writeTurn(Max, 1, {6, 6, 6, 6, 6, 5});
        QCOMPARE(f.sheet().resultText(), QString()); // Max alone scores nothing yet
        QCOMPARE(f.game.percent.possibleLabel(1, 2), QString());
        f.saveAs(QStringLiteral("g.zrn"));
        const QStringList played = percentLines(f.game, 1);

        StoreFixture opened(1, 1);
        opened.open(QStringLiteral("../") + QDir(f.dir.path()).dirName() + QStringLiteral("/g.zrn"));
        QCOMPARE(percentLines(opened.game, 1), played);
        QCOMPARE(opened.game.percent.possibleLabel(1, 2), QString());
        QCOMPARE(opened.sheet().resultText(), QString());
    }

    void minusOneSumsComeBackFromTheirSources()
    {
        // column 0: Ones 1, other number rows 0, Max 5, Min 7: Difference -2, total 1 - 2 + 0 = -1
        // column 1: the same sheet but Max 6: Difference -1, total 1 - 1 + 0 = 0
        QHash<QPair<int, int>, QString> cells;
        for (int c = 0; c < 2; ++c) {
            cells[{Ones, c}] = "1";
            for (int r = Twos; r <= Sixes; ++r)
                cells[{r, c}] = "0";
            cells[{UpperSum, c}] = "1";
            cells[{Max, c}] = c == 0 ? "5" : "6";
            cells[{Min, c}] = "7";
            cells[{Difference, c}] = c == 0 ? "-2" : "0"; // a -1 is stored like the zero marker
            for (int r = Straight; r <= LowerSum; ++r)
                cells[{r, c}] = "0";
            cells[{ColumnTotal, c}] = "0";
        }
        SavedGame game;
        QVERIFY(!decodeSavedGame(onePlayerFile(cells, -1), game));
        QCOMPARE(cellText(game.players[0].cells[Difference][0]), QStringLiteral("-2"));
        QCOMPARE(cellText(game.players[0].cells[ColumnTotal][0]), QStringLiteral("-1"));
        QCOMPARE(cellText(game.players[0].cells[Difference][1]), QStringLiteral("-1"));
        QCOMPARE(cellText(game.players[0].cells[ColumnTotal][1]), QStringLiteral("0"));
        QCOMPARE(cellText(game.players[0].cells[Straight][1]), CrossedText);
        QCOMPARE(cellText(game.players[0].cells[LowerSum][1]), QStringLiteral("0"));
        QCOMPARE(cellText(game.players[0].cells[Twos][1]), QStringLiteral("0"));
    }

    void saveAndOpenCountUp()
    {
        StoreFixture f(1, 1);
        f.store.savedGames.mnuGameSave_Click();
        f.chooser.reply(QString()); // cancelled
        QCOMPARE(f.store.GameFileName, QString());
        QCOMPARE(f.game.state.SaveLoadCount, 0);
        QVERIFY(QDir(f.dir.path()).isEmpty());

        f.store.savedGames.mnuGameSave_Click();
        f.chooser.reply(f.path(QStringLiteral("a.zrn")));
        f.store.savedGames.mnuGameSave_Click(); // the file is known now: no question
        QCOMPARE(f.chooser.asked, 2);
        QCOMPARE(f.game.state.SaveLoadCount, 2);
        QCOMPARE(f.bytes(QStringLiteral("a.zrn")).mid(savedGameSize(1, 4) - 2, 2), QByteArray("\x02\x00", 2));

        // a cancelled open changes nothing either
        f.store.savedGames.mnuGameOpen_Click();
        QCOMPARE(f.chooser.lastPurpose, FileChooser::Purpose::Open);
        f.chooser.reply(QString());
        QCOMPARE(f.game.state.SaveLoadCount, 2);

        // a new game forgets the file: its Save asks where, and the old game stays
        const QByteArray oldGame = f.bytes(QStringLiteral("a.zrn"));
        f.game.newGame.NewGame();
        f.game.frmNames.cmdOk_Click();
        QCOMPARE(f.game.state.SaveLoadCount, 0);
        f.store.savedGames.mnuGameSave_Click();
        QCOMPARE(f.chooser.asked, 4);
        QCOMPARE(f.chooser.lastPurpose, FileChooser::Purpose::Save);
        f.chooser.reply(f.path(QStringLiteral("b.zrn")));
        QCOMPARE(f.bytes(QStringLiteral("a.zrn")), oldGame);
        QCOMPARE(f.bytes(QStringLiteral("b.zrn")).mid(savedGameSize(1, 4) - 2, 2), QByteArray("\x01\x00", 2));
    }

    // Whatever way a new game starts, the file of the game before is no
    // longer the one in use: Save asks, and a cancel leaves that file alone.
    void newGameForgetsTheFileInUse_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("Game > New") << QStringLiteral("new");
        QTest::newRow("Options") << QStringLiteral("options");
        QTest::newRow("network game") << QStringLiteral("network");
        QTest::newRow("give up") << QStringLiteral("give up");
    }

    void newGameForgetsTheFileInUse()
    {
        QFETCH(QString, way);
        StoreFixture f(2, 1);
        // the network's answer, as a server gives it: the game goes on with its variant
        struct ServerStarter : NetworkStarter {
            Game *game = nullptr;
            void beginNetworkGame() override { game->startVariant(game->state.ColumnsOption); }
        } starter;
        starter.game = &f.game;
        f.game.networkStarter = &starter;
        f.writeTurn(Ones, 1, {1, 1, 2, 3, 4, 5});
        f.saveAs(QStringLiteral("old.zrn"));
        QVERIFY(f.store.savedGames.openFile(f.path(QStringLiteral("old.zrn"))));
        const QByteArray oldGame = f.bytes(QStringLiteral("old.zrn"));

        MainMenu menu(f.game);
        if (way == QStringLiteral("new")) {
            menu.mnuGameNew_Click();
        } else if (way == QStringLiteral("give up")) {
            menu.GiveUp(true);
        } else {
            menu.mnuOptions_Click();
            f.game.frmOptions.setNetwork(way == QStringLiteral("network"));
            f.game.frmOptions.cmdOk_Click();
            QCOMPARE(f.game.state.NetworkGame, way == QStringLiteral("network"));
        }
        while (f.game.frmNames.visible)
            f.game.frmNames.cmdOk_Click();
        QVERIFY(f.game.frmDices.loaded);
        QCOMPARE(f.store.GameFileName, QString());

        f.writeTurn(Twos, 1, {2, 2, 2, 3, 4, 5});
        const int asked = f.chooser.asked;
        f.store.savedGames.mnuGameSave_Click();
        QCOMPARE(f.chooser.asked, asked + 1);
        QCOMPARE(f.chooser.lastPurpose, FileChooser::Purpose::Save);
        f.chooser.reply(QString());
        QCOMPARE(f.bytes(QStringLiteral("old.zrn")), oldGame);
        QCOMPARE(f.store.GameFileName, QString());
        QVERIFY(f.ui.messages.isEmpty());
    }

    // The count stops at its limit, so whatever Save and Open write back at
    // the limit is read again.
    void counterStopsAtItsLimit()
    {
        StoreFixture f(1, 1);
        f.writeTurn(Threes, 1, {3, 3, 1, 2, 4, 5});
        f.saveAs(QStringLiteral("g.zrn"));
        // the fields alone, with the counter set as a program that knows only them would
        QByteArray content = f.bytes(QStringLiteral("g.zrn")).left(savedGameSize(1, 4));
        content.chop(2);
        content += LayoutBytes().i16(MaxSaveLoadCount).data;
        f.writeBytes(QStringLiteral("g.zrn"), content);
        const QByteArray limit = content.right(2);

        StoreFixture other(1, 0);
        QVERIFY(other.store.savedGames.openFile(f.path(QStringLiteral("g.zrn"))));
        QCOMPARE(other.game.state.SaveLoadCount, MaxSaveLoadCount);
        QCOMPARE(f.bytes(QStringLiteral("g.zrn")).right(2), limit);
        other.store.savedGames.mnuGameSave_Click();
        QCOMPARE(other.game.state.SaveLoadCount, MaxSaveLoadCount);
        QCOMPARE(f.bytes(QStringLiteral("g.zrn")).right(2), limit);
        QVERIFY(other.ui.messages.isEmpty());
        QVERIFY(other.store.savedGames.openFile(f.path(QStringLiteral("g.zrn"))));
        QVERIFY(other.ui.messages.isEmpty());
    }

    void thirdSaveOrOpenKeepsTheGameOutOfTheLists_data()
    {
        QTest::addColumn<int>("operations");
        QTest::newRow("two") << 2;
        QTest::newRow("three") << 3;
    }

    void thirdSaveOrOpenKeepsTheGameOutOfTheLists()
    {
        QFETCH(int, operations);
        StoreFixture f(1, 1);
        f.saveAs(QStringLiteral("g.zrn"));
        f.open(QStringLiteral("g.zrn"));
        if (operations == 3)
            f.store.savedGames.mnuGameSave_Click();
        QCOMPARE(f.game.state.SaveLoadCount, operations);

        f.fillAllBut(ZarnRow, 3, 1);
        f.writeTurn(ZarnRow, 3, {3, 3, 3, 3, 3, 1});
        QVERIFY(f.game.state.GameOver);

        if (operations == 3) {
            QCOMPARE(f.ui.messages, QStringList(QStringLiteral(
                "Zarn: You cannot reach high scores, because you've already made your bonus of number of saving this game !")));
            QVERIFY(!f.exists(QStringLiteral("zscore2.sco")));
        } else {
            QVERIFY(f.ui.messages.isEmpty());
            QCOMPARE(f.bytes(QStringLiteral("zscore2.sco")).size(), 1700);
        }
    }

    void finishedGameOpensForViewingOnly()
    {
        StoreFixture f(1, 0);
        AutoPlayer player(f.game, 5, {});
        QVERIFY(player.playToEnd());
        f.saveAs(QStringLiteral("done.zrn"));
        const QByteArray before = f.bytes(QStringLiteral("done.zrn"));

        StoreFixture other(2, 1);
        QVERIFY(other.game.frmDices.loaded);
        QVERIFY(other.store.savedGames.openFile(f.path(QStringLiteral("done.zrn"))));
        QVERIFY(other.game.state.GameOver);
        QCOMPARE(other.game.state.SaveLoadCount, 2);
        QCOMPARE(other.game.state.variant, Variant::FourFive);
        QVERIFY(!other.game.frmDices.loaded);
        QVERIFY(!other.game.menu.optionsDuelEnabled);
        QCOMPARE(f.bytes(QStringLiteral("done.zrn")), before);
        other.game.dice.cmdThrow_Click();
        QCOMPARE(other.cell(Ones, 0, 1).trimmed(), f.cell(Ones, 0, 1));
    }

    void checkPreviewIsNotSaved()
    {
        StoreFixture f(1, 1);
        f.throwDice({6, 6, 6, 1, 2, 3});
        f.game.turn.cmdCheck_Click();
        f.game.turn.clickCell(1, Sixes, 1);
        QVERIFY(f.sheet().preview);
        const SavedGame saved = f.store.savedGames.snapshot();
        QVERIFY(saved.players[0].cells[Sixes][1].isEmpty());
        QVERIFY(saved.players[0].cells[UpperSum][1].isEmpty());
    }

};

QTEST_GUILESS_MAIN(SavedGameTest)
#include "tst_savedgame.moc"
