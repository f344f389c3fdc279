// SPDX-License-Identifier: GPL-3.0-or-later
#include "GameFixture.h"
#include "play/NewGameFlow.h"
#include "play/TurnFlow.h"

#include <QTest>

namespace {

// Counts how often a network game would be started, so networkOptions can check that the starter
// is reached only when OK is accepted with enough players.
struct CountingStarter : NetworkStarter {
    int calls = 0;
    void beginNetworkGame() override { ++calls; }
};

// Reads the left edge of each sheet in the order of game.Sheets, so a whole layout can be compared
// as one list. A game with no sheets gives an empty list.
QList<int> sheetLefts(Game &game)
{
    QList<int> lefts;
    for (auto &sheet : game.Sheets)
        lefts << sheet->geometry.left;
    return lefts;
}

} // namespace

// Setting up a game: sheets, placement, counters, and the options and names dialogs.
class NewGameTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // startProgram gives a single four-column, six-dice sheet, a window that is not maximized and
    // the duel option turned off. The names dialog must be answered before the dice window can be
    // used.
    void programStartsWithOnePlayer()
    {
        FakeUi ui;
        ScriptedDiceSource dice;
        Game game(ui, dice);
        game.newGame.startProgram();
        QCOMPARE(game.sheetCount(), 1);
        QCOMPARE(game.sheet(1).kind(), SheetWindow::Kind::FourColumns);
        QCOMPARE(game.state.columns(), 4);
        QCOMPARE(game.state.dice(), 6);
        QCOMPARE(game.state.variant, Variant::FourSix);
        QCOMPARE(game.sheet(1).geometry.left, 0);
        QCOMPARE(game.sheet(1).caption, QStringLiteral("1 : ") + QString(20, u' '));
        QVERIFY(!game.mainWindow.maximized);
        QCOMPARE(game.mainWindow.width, 8875);
        QVERIFY(!game.menu.optionsDuelEnabled);
        QCOMPARE(game.state.SectionMaxima[3], 4 * 542);
        // the names dialog asks first; the dice window follows its last OK
        QVERIFY(game.frmNames.visible);
        QCOMPARE(game.frmNames.lblName, QStringLiteral("Enter  1. Player's Name"));
        // The text must be typed before OK, because OK takes whatever the field holds at that
        // moment.
        game.frmNames.txtName_Change(QStringLiteral("Ana"));
        game.frmNames.cmdOk_Click();
        QVERIFY(!game.frmNames.visible);
        QCOMPARE(game.sheet(1).caption, QStringLiteral(" 1 : Ana                 "));
        QCOMPARE(game.frmDices.caption, QStringLiteral("Throw dices, Ana                 "));
        QVERIFY(game.frmDices.loaded && game.frmDices.enabled);
        // The last OK begins the first turn: player 1, throw 1, with no announcement.
        QCOMPARE(game.state.CurrentPlayer, 1);
        QCOMPARE(game.state.ThrowNumber, 1);
        QVERIFY(game.state.announcement.isNone());
    }

    // columnsOption is the index passed to variantAt. In each row the sheets are evenly spaced:
    // with percentages and four columns the lefts are 0, 4350, 8700 and 13050, which is i times
    // 4350. Showing percentages or choosing six columns widens the step.
    void placement_data()
    {
        QTest::addColumn<int>("columnsOption");
        QTest::addColumn<bool>("percentages");
        QTest::addColumn<QList<int>>("lefts");
        QTest::newRow("four columns with percentages") << 1 << true << QList<int>{0, 4350, 8700, 13050};
        QTest::newRow("four columns without") << 0 << false << QList<int>{0, 3160, 6320, 9480};
        QTest::newRow("six columns without") << 2 << false << QList<int>{0, 4360, 8720, 13080};
        QTest::newRow("six columns with percentages") << 2 << true << QList<int>{0, 5520, 11040, 16560};
    }

    void placement()
    {
        QFETCH(int, columnsOption);
        QFETCH(bool, percentages);
        QFETCH(QList<int>, lefts);
        FakeUi ui;
        ScriptedDiceSource dice;
        Game game(ui, dice);
        // These options are set before NewGame because NewGame is where the sheets are placed.
        game.menu.percentage = percentages;
        game.state.PendingPlayerCount = 4;
        game.state.ColumnsOption = variantAt(columnsOption);
        game.newGame.NewGame();
        QCOMPARE(sheetLefts(game), lefts);
        QCOMPARE(game.state.PercentShown, percentages);
        QVERIFY(game.mainWindow.maximized);
        QVERIFY(game.menu.optionsDuelEnabled);
        // NewGame moves the pending count into PlayerCount and then clears it, so the same count
        // is not applied again.
        QCOMPARE(game.state.PendingPlayerCount, 0);
        QCOMPARE(game.state.PlayerCount, 4);
    }

    // With percentages turned off, SizeSheets narrows each sheet to 4360 but leaves the lefts at 0
    // and 5520. That 5520 step is the spacing used for six columns with percentages, so the sheets
    // are resized but not moved.
    void percentagesToggleResizesWithoutMoving()
    {
        GameFixture f(2, 2);
        f.game.menu.percentage = false;
        f.game.newGame.SizeSheets();
        QCOMPARE(f.sheet(1).geometry.width, 4360);
        QCOMPARE(sheetLefts(f.game), (QList<int>{0, 5520}));
        QVERIFY(!f.game.state.PercentShown);
    }

    // For each seat the dialog moves 2500 to the right (0, 2500, 5000, 7500) and NameIndex counts
    // from 1 to 4. Each name is cut to 20 characters and padded with blanks to that length.
    void namesDialogWalksThePlayers()
    {
        FakeUi ui;
        ScriptedDiceSource dice;
        Game game(ui, dice);
        game.state.PendingPlayerCount = 4;
        game.newGame.NewGame();
        const QStringList typed = {QStringLiteral("A name of twenty-five chars"), QStringLiteral("Bo"),
                                   QStringLiteral("Cy"), QStringLiteral("Di")};
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(game.frmNames.offsetLeft, i * 2500);
            QCOMPARE(game.frmNames.NameIndex, i + 1);
            game.frmNames.txtName_Change(typed[i]);
            game.frmNames.cmdOk_Click();
        }
        // The 27-character entry keeps only its first 20 characters, "A name of twenty-fiv".
        QCOMPARE(game.PlayerNames[1], QStringLiteral("A name of twenty-fiv"));
        QCOMPARE(game.PlayerNames[2], QStringLiteral("Bo                  "));
        QCOMPARE(game.sheet(2).caption, QStringLiteral(" 2 : Bo                  "));
        QCOMPARE(game.frmDices.caption, QStringLiteral("Throw dices, A name of twenty-fiv"));
        // After the last seat, NameIndex is back at 1, ready for the next game.
        QCOMPARE(game.frmNames.NameIndex, 1);
        // the next game offers the padded names again
        game.newGame.NewGame();
        QCOMPARE(game.frmNames.txtName, QStringLiteral("A name of twenty-fiv"));
        QCOMPARE(game.sheet(2).caption, QStringLiteral("2 : Bo                  "));
    }

    // The language is set before NewGame, so the dialogs and sheets are built with Serbian text.
    void serbianDialogsAndWindows()
    {
        FakeUi ui;
        ScriptedDiceSource dice;
        Game game(ui, dice);
        game.menu.language = Language::Serbian;
        game.state.ColumnsOption = Variant::SixSix;
        game.newGame.NewGame();
        QCOMPARE(game.frmNames.caption, QStringLiteral("Imena"));
        QCOMPARE(game.frmNames.lblName, QStringLiteral("Unesite ime  1. igraca"));
        // Pressing OK with nothing typed leaves the name as 20 blanks, which is why the dice
        // caption ends in 20 spaces.
        game.frmNames.cmdOk_Click();
        QCOMPARE(game.frmDices.caption, QStringLiteral("Kockice baca ") + QString(20, u' '));
        QCOMPARE(game.frmDices.cmdThrow.caption, QStringLiteral("Bacaj!"));
        QCOMPARE(game.sheet(1).lblAssign, QStringLiteral("Najava"));
        QCOMPARE(game.sheet(1).lblHand, QStringLiteral("Rucno"));
        QCOMPARE(game.sheet(1).cmdUndo.caption, QStringLiteral("Vrati"));
    }

    // The options dialog only changes the running game through OK. Cancel keeps the game, and each
    // show starts again from the current player count. The label reads " 1" with a leading blank
    // when shown, but "3" after scrolling.
    void optionsTakeEffectThroughANewGame()
    {
        GameFixture f(1, 1);
        f.writeTurn(Ones, 1, {1, 1, 2, 3, 4, 5});
        OptionsDialog &options = f.game.frmOptions;
        options.show();
        QCOMPARE(options.lblPlayerNumber, QStringLiteral(" 1"));
        options.playersScroll_Change(3);
        QCOMPARE(options.lblPlayerNumber, QStringLiteral("3"));
        // A count of 5 is outside the accepted range, so ChosenPlayers stays at 3.
        options.playersScroll_Change(5); // out of range: nothing changes
        QCOMPARE(options.ChosenPlayers, 3);
        options.optCols_Click(0);
        options.cmdCancel_Click();
        // The cell still holds "2", the two ones from {1, 1, 2, 3, 4, 5}, so Cancel did not start
        // a new game.
        QCOMPARE(f.cell(Ones, 1), QStringLiteral("2")); // the running game stays
        QCOMPARE(f.game.state.PendingPlayerCount, 0);

        options.show();
        QCOMPARE(options.ChosenPlayers, 1);
        options.playersScroll_Change(3);
        options.optCols_Click(2);
        options.cmdOk_Click();
        QCOMPARE(f.game.sheetCount(), 3);
        QCOMPARE(f.game.state.columns(), 6);
        QCOMPARE(f.game.sheet(1).kind(), SheetWindow::Kind::SixColumns);
        QCOMPARE(f.game.state.PendingPlayerCount, 0);
    }

    // The close box repeats whichever of OK or Cancel was given last. Before any answer,
    // OptionsCancelled is 0, so closing acts as OK: a new game starts and the cell is cleared.
    // After a Cancel, closing keeps the game, so the "2" stays.
    void closeBoxRepeatsTheLastAnswer()
    {
        GameFixture f(1, 1);
        f.writeTurn(Ones, 1, {1, 1, 2, 3, 4, 5});
        f.game.frmOptions.show();
        f.game.frmOptions.closeBox(); // never answered: OptionsCancelled starts at 0
        QCOMPARE(f.cell(Ones, 1), QString());
        f.game.frmOptions.show();
        f.game.frmOptions.cmdCancel_Click();
        // The names dialog opened by the new game has to be dismissed before the next turn can be
        // written.
        f.game.frmNames.cmdOk_Click();
        f.writeTurn(Ones, 1, {1, 1, 2, 3, 4, 5});
        f.game.frmOptions.show();
        f.game.frmOptions.closeBox();
        QCOMPARE(f.cell(Ones, 1), QStringLiteral("2"));
    }

    // Asking for a network game with one player raises a warning. OK does not finish until the
    // message is closed. Closing it turns the network box off and starts an ordinary new game.
    // With three players the same steps call the starter once and set NetworkGame.
    void networkOptions()
    {
        GameFixture f(1, 1);
        CountingStarter starter;
        f.game.networkStarter = &starter;
        OptionsDialog &options = f.game.frmOptions;
        f.writeTurn(Ones, 1, {1, 1, 2, 3, 4, 5});
        options.show();
        options.setNetwork(true);
        options.cmdOk_Click();
        QCOMPARE(f.ui.messages, QStringList{QStringLiteral("Warning: You must increase number of players ")});
        // the warning is part of OK: until it is read the dialog stays and the game goes on
        QVERIFY(options.visible);
        QVERIFY(!f.game.frmNames.visible);
        QCOMPARE(f.cell(Ones, 1), QStringLiteral("2"));
        // While the warning is open, further OK and Cancel clicks add no message and leave the
        // dialog showing, so the message count stays at 1.
        options.cmdOk_Click();
        options.cmdCancel_Click();
        QCOMPARE(f.ui.messages.size(), 1);
        QVERIFY(options.visible);
        f.ui.closeMessages();
        QVERIFY(!options.visible);
        QVERIFY(!options.chkNetwork);
        QVERIFY(!options.OptionsCancelled);
        QVERIFY(f.game.frmNames.visible);
        QCOMPARE(f.cell(Ones, 1), QString());
        QVERIFY(!f.game.state.NetworkGame);
        QCOMPARE(starter.calls, 0);
        QCOMPARE(f.game.sheetCount(), 1);
        f.game.frmNames.cmdOk_Click();

        options.show();
        options.playersScroll_Change(3);
        options.setNetwork(true);
        options.cmdOk_Click();
        QVERIFY(f.game.state.NetworkGame);
        QCOMPARE(starter.calls, 1);
    }

    // A check pressed in the previous game must not carry into the new one. The new game's first
    // write lands in Twos as 4 (two twos), for player 1 in round 1.
    void anOldCheckDoesNotCarryOver()
    {
        GameFixture f(1, 1);
        f.throwDice({1, 2, 3, 4, 5, 6});
        f.game.turn.cmdCheck_Click();
        f.game.newGame.NewGame();
        f.game.frmNames.cmdOk_Click();
        f.writeTurn(Twos, 1, {2, 2, 3, 4, 5, 6});
        QCOMPARE(f.cell(Twos, 1), QStringLiteral("4"));
        QCOMPARE(f.game.state.CurrentPlayer, 1);
        QCOMPARE(f.game.state.RoundNumber, 1);
    }
};

QTEST_GUILESS_MAIN(NewGameTest)
#include "tst_newgame.moc"
