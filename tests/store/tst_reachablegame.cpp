// SPDX-License-Identifier: GPL-3.0-or-later
#include "AutoPlayer.h"
#include "StoreFixture.h"
#include "store/SavedGameFile.h"

#include <QTest>

namespace {

// What the reader makes of `game` once it is written.
MaybeProblem readBack(const SavedGame &game)
{
    // The game goes through the writer and then the reader; only the reader's verdict is kept, so
    // each check covers both directions of the file format.
    SavedGame read;
    return decodeSavedGame(encodeSavedGame(game), read);
}

QString describe(const MaybeProblem &problem)
{
    // An empty MaybeProblem reads as "accepted". Otherwise the message is rendered in English with
    // a fixed file name, so the data rows can look for a fragment of it with contains().
    return problem ? problem->message(QStringLiteral("game.zrn"), Language::English) : QStringLiteral("accepted");
}

// A whole game of two players on 4 columns and 6 dice, as its file holds it.
SavedGame finishedGame()
{
    StoreFixture f(2, 1);
    // The automatic player has a fixed seed. If the game does not finish, the whole test run
    // stops, because the rows that start from a finished game would have nothing sound to change.
    AutoPlayer player(f.game, 7, {true, true});
    if (!player.playToEnd())
        qFatal("the automatic player did not finish its game");
    return f.store.savedGames.snapshot();
}

// Player 1 of two has written `text` into (row, col) in the first turn of a
// game of `columns` columns; player 2 is on turn.
SavedGame firstTurn(int row, int col, const QString &text, int columns = 4)
{
    // Everything not set here stays at the SavedGame defaults, so player 1's cell is the only one
    // written.
    SavedGame game;
    game.PlayerCount = 2;
    game.variant = columns == 6 ? Variant::SixSix : Variant::FourSix;
    // Names are padded to 20 characters, as the file holds them.
    game.players[0].name = QStringLiteral("P1").leftJustified(20);
    game.players[1].name = QStringLiteral("P2").leftJustified(20);
    game.players[0].cells[row][col] = cellFromText(text);
    // Only number and combination rows add the written value to the total; any other row adds 0.
    game.players[0].total = isNumberRow(row) || isCombinationRow(row) ? cellValue(text) : 0;
    // CurrentPlayer counts from one, so 2 means the second player, who moves after player 1's
    // single cell.
    game.CurrentPlayer = 2;
    return game;
}

// Each value is one edit that turns a sound game into one play cannot reach. The first seven start
// from the finished game, the rest from firstTurn.
enum class Change {
    SumsCleared, UpperSumOff, BonusLeftOut, DifferenceWithoutMin, ColumnTotalOff, TotalOff, TurnBack,
    OnTurnAgain, ExtraCell, FullNoDiceMake, MaxOfZero, DownSkips, UpStartsAtOnes, MiddleStartsAtFours,
};

} // namespace

// A saved game must be a position that play can reach, or an opened game may
// never end. Every position of real games is one; a file that passes every
// field's range but is no such position is refused, and says why.
class ReachableGameTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Games played by the automatic player (announcing, writing by hand and
    // undoing), stored after every decision: each stored game reads back, and
    // now and then one is opened in another program and played to its end.
    void everyPositionOfPlayedGamesOpens_data()
    {
        QTest::addColumn<int>("players");
        QTest::addColumn<int>("variant");
        // Three variants times four player counts gives twelve rows; the row name shows the
        // variant counting from one.
        for (int variant = 0; variant < 3; ++variant)
            for (int players = 1; players <= 4; ++players)
                QTest::addRow("%d players, variant %d", players, variant + 1) << players << variant;
    }

    void everyPositionOfPlayedGamesOpens()
    {
        QFETCH(int, players);
        QFETCH(int, variant);
        StoreFixture f(players, variant);
        // Each row gets its own seed, for example 100 * 3 + 2 = 302 for three players on the third
        // variant.
        AutoPlayer player(f.game, quint32(100 * players + variant), {true, true});
        int decisions = 0, reopened = 0;
        // The cap keeps a game that never ends from hanging the test; the GameOver check after the
        // loop then fails.
        while (!f.game.state.GameOver && decisions < 20000) {
            player.playToEnd(1);
            ++decisions;
            const SavedGame saved = f.store.savedGames.snapshot();
            const MaybeProblem problem = readBack(saved);
            QVERIFY2(!problem, qPrintable(QStringLiteral("after %1 decisions: %2").arg(decisions).arg(describe(problem))));
            // Every 61st decision, and at the end, the saved bytes go to a file and are opened in
            // a fresh fixture of one player and variant 0. The open must replace that setup with
            // what the file holds.
            if (decisions % 61 == 0 || f.game.state.GameOver) {
                f.writeBytes(QStringLiteral("now.zrn"), encodeSavedGame(saved));
                StoreFixture other(1, 0);
                QVERIFY2(other.store.savedGames.openFile(f.path(QStringLiteral("now.zrn"))),
                         qPrintable(other.ui.messages.join(u'\n')));
                AutoPlayer rest(other.game, quint32(decisions), {true, true});
                // The opened game must either be over already or be playable to its end by a new
                // automatic player.
                QVERIFY2(other.game.state.GameOver || rest.playToEnd(),
                         qPrintable(QStringLiteral("opened after %1 decisions").arg(decisions)));
                ++reopened;
            }
        }
        QCOMPARE(f.game.state.GameOver, 1);
        // More than one reopening shows that both the periodic copies and the final one were
        // exercised.
        QVERIFY(reopened > 1);
        // The run must have used undo and announcing at least once, or those positions went
        // untested.
        QVERIFY(player.undos() > 0 && player.announcements() > 0);
    }

    void unreachablePositionsAreRefused_data()
    {
        QTest::addColumn<int>("change");
        QTest::addColumn<QString>("problem");
        // These fragments are shared by several rows; the refusal message only has to contain
        // them.
        const QString sum = QStringLiteral("does not agree with the cells it adds up");
        const QString turns = QStringLiteral("do not fit player");
        const QString order = QStringLiteral("is written before the rows its column fills first");
        QTest::newRow("every cell written, sums empty") << int(Change::SumsCleared) << sum;
        QTest::newRow("upper sum one off") << int(Change::UpperSumOff) << sum;
        QTest::newRow("bonus left out") << int(Change::BonusLeftOut) << QStringLiteral("row 7 does not agree");
        QTest::newRow("difference without its Min") << int(Change::DifferenceWithoutMin) << sum;
        QTest::newRow("column total one off") << int(Change::ColumnTotalOff) << sum;
        QTest::newRow("total one off") << int(Change::TotalOff) << QStringLiteral("but the cells of the sheet give");
        QTest::newRow("finished game, first player on turn") << int(Change::TurnBack) << turns + " 1 being on turn";
        QTest::newRow("the writer on turn again") << int(Change::OnTurnAgain) << turns + " 1 being on turn";
        QTest::newRow("one extra cell") << int(Change::ExtraCell) << turns + " 2 being on turn";
        // Column index 1 appears as "column 2", so the messages count columns from one.
        QTest::newRow("a full the dice cannot make") << int(Change::FullNoDiceMake)
                                                    << QStringLiteral("player 1 has 41 in row 12, column 2");
        QTest::newRow("Max of 0") << int(Change::MaxOfZero) << QStringLiteral("player 1 has 0 in row 8, column 2");
        QTest::newRow("Down skips a row") << int(Change::DownSkips) << QStringLiteral("column 1 of player 1, row 3 ") + order;
        QTest::newRow("Up starts at Ones") << int(Change::UpStartsAtOnes) << QStringLiteral("row 1 ") + order;
        QTest::newRow("Middle starts at Fours") << int(Change::MiddleStartsAtFours)
                                               << QStringLiteral("column 4 of player 1, row 4 ") + order;
    }

    void unreachablePositionsAreRefused()
    {
        QFETCH(int, change);
        QFETCH(QString, problem);
        // Being static, the finished game is played once and shared by every row; each row edits
        // its own copy.
        static const SavedGame finished = finishedGame();
        SavedGame game;
        switch (Change(change)) {
        case Change::SumsCleared:
        case Change::UpperSumOff:
        case Change::BonusLeftOut:
        case Change::DifferenceWithoutMin:
        case Change::ColumnTotalOff:
        case Change::TotalOff:
        case Change::TurnBack: game = finished; break;
        case Change::OnTurnAgain:
        case Change::ExtraCell: game = firstTurn(Threes, 1, QStringLiteral(" 9")); break;
        case Change::FullNoDiceMake: game = firstTurn(Full, 1, QStringLiteral(" 58")); break;
        case Change::MaxOfZero: game = firstTurn(Max, 1, QStringLiteral(" 20")); break;
        case Change::DownSkips: game = firstTurn(Ones, 0, QStringLiteral(" 2")); break;
        case Change::UpStartsAtOnes: game = firstTurn(ZarnRow, 2, CrossedText); break;
        case Change::MiddleStartsAtFours: game = firstTurn(Sixes, 3, QStringLiteral(" 12"), 6); break;
        }
        // The unchanged game must be accepted, so the later refusal is due to the change alone.
        QVERIFY2(!readBack(game), qPrintable(describe(readBack(game)))); // sound before the change

        SavedGame::Player &first = game.players[0];
        auto setCell = [&first](int row, int col, int value) { first.cells[row][col] = Cell::number(value); };
        // one more or one less, staying inside what the row can hold
        auto offByOne = [&first](int row, int col) { const int v = first.cells[row][col].value(); return v < 100 ? v + 1 : v - 1; };
        switch (Change(change)) {
        case Change::SumsCleared:
            // Every sum row of every column is emptied while the written cells stay, so the sums
            // no longer agree with them.
            for (int c = 0; c < game.columns(); ++c)
                for (int r : {int(UpperSum), int(Difference), int(LowerSum), int(ColumnTotal)})
                    first.cells[r][c] = {};
            break;
        case Change::UpperSumOff: setCell(UpperSum, 0, offByOne(UpperSum, 0)); break;
        case Change::BonusLeftOut:
            // every number row of column 0 at its best: 105, and no bonus shown
            for (int r = Ones; r <= Sixes; ++r)
                setCell(r, 0, 5 * (r + 1));
            setCell(UpperSum, 0, 105);
            break;
        // Without its Min cell, the Difference has nothing to be worked out from.
        case Change::DifferenceWithoutMin: first.cells[Min][1] = {}; break;
        case Change::ColumnTotalOff: setCell(ColumnTotal, 2, offByOne(ColumnTotal, 2)); break;
        // The total ends up one more than the sheet's cells give.
        case Change::TotalOff: ++first.total; break;
        case Change::TurnBack:
        // In TurnBack the finished game is handed back to player 1. In OnTurnAgain player 1, who
        // has just written, is on turn again.
        case Change::OnTurnAgain: game.CurrentPlayer = 1; break;
        case Change::ExtraCell:
            // Player 2 now has a cell too, and its total matches it, so only the count of turns is
            // wrong.
            game.players[1].cells[Fours][1] = Cell::number(8);
            game.players[1].total = 8;
            break;
        // The total follows the new value, so only the check against what the dice can make fails.
        case Change::FullNoDiceMake: setCell(Full, 1, 41); first.total = 41; break;
        case Change::MaxOfZero: first.cells[Max][1] = Cell::number(0); break;
        case Change::DownSkips:
            // Column 0 gets Ones and then Threes with Twos skipped. The totals follow the cells,
            // so the fault lies in the order.
            setCell(Threes, 0, 6);
            first.total += 6;
            game.players[1].cells[Sixes][1] = Cell::number(6);
            game.players[1].total = 6;
            break;
        // Player 1's only cell moves from ZarnRow to Ones in column 2, with the total following
        // it.
        case Change::UpStartsAtOnes: first.cells[ZarnRow][2] = {}; setCell(Ones, 2, 3); first.total = 3; break;
        // In the six-column game, player 1's cell in column 3 moves from Sixes to Fours.
        case Change::MiddleStartsAtFours: first.cells[Sixes][3] = {}; setCell(Fours, 3, 4); first.total = 4; break;
        }
        const MaybeProblem refused = readBack(game);
        QVERIFY2(refused, "an unreachable position was accepted");
        QVERIFY2(describe(refused).contains(problem), qPrintable(describe(refused)));
    }

    // Refused through Open, with the game on screen and the file left as they were.
    void openRefusesAnUnreachableGame()
    {
        StoreFixture f(2, 1);
        // A turn is written and saved, so a game is on screen to compare against after the refused
        // open.
        f.writeTurn(Ones, 1, {1, 1, 1, 2, 3, 4});
        f.saveAs(QStringLiteral("mine.zrn"));
        SavedGame game = firstTurn(Threes, 1, QStringLiteral(" 9"));
        // This is the same position as OnTurnAgain: player 1 is on turn after writing.
        game.CurrentPlayer = 1;
        const QByteArray content = encodeSavedGame(game);
        f.writeBytes(QStringLiteral("bad.zrn"), content);
        // gameImage records the screen, so any change made by the refused open would show.
        const QStringList before = gameImage(f);

        f.open(QStringLiteral("bad.zrn"));

        QCOMPARE(gameImage(f), before);
        // The refused file must keep its bytes exactly.
        QCOMPARE(f.bytes(QStringLiteral("bad.zrn")), content);
        // Exactly one message is shown, and it names the turn problem.
        QCOMPARE(f.ui.messages.size(), 1);
        QVERIFY2(f.ui.messages[0].contains(QStringLiteral("player 1 being on turn")), qPrintable(f.ui.messages[0]));
    }
};

// QTEST_GUILESS_MAIN runs every private slot with a QCoreApplication, no widgets needed.
QTEST_GUILESS_MAIN(ReachableGameTest)
#include "tst_reachablegame.moc"
