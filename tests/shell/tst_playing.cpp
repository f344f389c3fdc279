// SPDX-License-Identifier: GPL-3.0-or-later
#include "GameFixture.h"
#include "ShellFixture.h"
#include "play/Advisor.h"
#include "play/ComputerTurns.h"
#include "play/Move.h"
#include "play/TurnFlow.h"
#include "rules/ColumnRules.h"
#include "rules/RowScoring.h"

#include "AutoPlayer.h"
#include "shell/ScoreWindows.h"
#include "shell/SheetLook.h"

#include <QLabel>
#include <QListWidget>

// The sheet and dice windows hand the player's input to the game and show
// what it answers.
class TestPlaying : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void clickOnCellWrites();
    void clicksThatReachNothing_data();
    void clicksThatReachNothing();
    void enterWritesTheCurrentCell();
    void keyboardTakesTheSheetAfterTheLastThrow();
    void enterWritesWhereTheCursorStarts();
    void announcingByKeyboardGivesThrowTheKeyboard();
    void keysPressTheDiceWindowsButtons_data();
    void keysPressTheDiceWindowsButtons();
    void undoButtonTakesTheWriteBack();
    void checkButtonPreviews();
    void digitKeysKeepDice_data();
    void digitKeysKeepDice();
    void clickOnDieKeepsIt();
    void diceWindowWidthFollowsTheDice_data();
    void diceWindowWidthFollowsTheDice();
    void buttonsFollowTheTurn();
    void wholeGameEndsWithTheBestScores_data();
    void wholeGameEndsWithTheBestScores();
    void computersGameEndsWithTheBestScoresOnTop();
    void rowLabelsShowTheSymbols_data();
    void rowLabelsShowTheSymbols();
    void columnCaptionsFitTheirColumns_data();
    void columnCaptionsFitTheirColumns();
    void hintFitsTheMessageLine_data();
    void hintFitsTheMessageLine();
};

// The dice 2,2,5,5,5,1 hold three fives, so Fives in the free column scores 3×5=15; the write
// takes no beep and passes the turn.
void TestPlaying::clickOnCellWrites()
{
    ShellFixture f;
    f.throwDice({2, 2, 5, 5, 5, 1});
    QTest::mouseClick(f.diceView()->cmdWrite(), Qt::LeftButton);
    // The grid only accepts clicks once Write has been pressed.
    QVERIFY(f.sheet()->model()->griMain.Enabled);
    f.clickCell(Fives, 1); // the free column
    QCOMPARE(cellText(f.sheet()->model()->griMain.at(Fives, 1)), QStringLiteral("15"));
    QCOMPARE(f.sheet()->model()->resultText(), QStringLiteral("15"));
    QCOMPARE(f.ui.beeps, 0);
    // the turn has passed: Throw! is usable again and has the keyboard
    QVERIFY(f.diceView()->cmdThrow()->isEnabled());
    QCOMPARE(f.diceView()->lblTalk()->text(), QStringLiteral("Take a throw !"));
}

// Each row gives whether Write is pressed first, the cell clicked and the beeps expected; only the
// Down column clicked out of its order beeps, the others are ignored in silence.
void TestPlaying::clicksThatReachNothing_data()
{
    QTest::addColumn<bool>("writeFirst");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("col");
    QTest::addColumn<int>("beeps");

    QTest::newRow("grid not enabled yet") << false << int(Ones) << 1 << 0;
    QTest::newRow("upper sum row") << true << int(UpperSum) << 1 << 0;
    QTest::newRow("difference row") << true << int(Difference) << 1 << 0;
    QTest::newRow("column total row") << true << int(ColumnTotal) << 0 << 0;
    QTest::newRow("down column out of order") << true << int(Fours) << 0 << 1;
}

// After the one throw ThrowNumber reads 2; an unanswered click leaves the cell empty, the same
// player on turn and the throw count unchanged.
void TestPlaying::clicksThatReachNothing()
{
    QFETCH(bool, writeFirst);
    QFETCH(int, row);
    QFETCH(int, col);
    QFETCH(int, beeps);
    ShellFixture f;
    f.throwDice({4, 4, 4, 1, 2, 3});
    if (writeFirst)
        QTest::mouseClick(f.diceView()->cmdWrite(), Qt::LeftButton);
    f.clickCell(row, col);
    QCOMPARE(cellText(f.sheet()->model()->griMain.at(row, col)), QString());
    QCOMPARE(f.ui.beeps, beeps);
    QCOMPARE(f.game.state.CurrentPlayer, 1);
    QCOMPARE(f.game.state.ThrowNumber, 2);
}

// With 6,6,6 Sixes scores 18. Five Down presses lead from Ones to Sixes, Right moves into the free
// column, and Down from Sixes jumps over the upper sum to Max, so Up is needed to come back.
void TestPlaying::enterWritesTheCurrentCell()
{
    ShellFixture f;
    f.throwDice({6, 6, 6, 1, 2, 3});
    QTest::mouseClick(f.diceView()->cmdWrite(), Qt::LeftButton);
    Grid &grid = f.sheet()->model()->griMain;
    grid.Row = Ones;
    grid.Col = 0;
    // down to Sixes, then right into the free column; Enter writes there
    for (int i = 0; i < 5; ++i)
        QTest::keyClick(f.sheet(), Qt::Key_Down);
    QTest::keyClick(f.sheet(), Qt::Key_Right);
    QCOMPARE(grid.Row, int(Sixes));
    QCOMPARE(grid.Col, 1);
    QTest::keyClick(f.sheet(), Qt::Key_Down); // skips the upper sum
    QCOMPARE(grid.Row, int(Max));
    QTest::keyClick(f.sheet(), Qt::Key_Up);
    QTest::keyClick(f.sheet(), Qt::Key_Return);
    QCOMPARE(cellText(grid.at(Sixes, 1)), QStringLiteral("18"));
}

// After three throws no throw is left: the message asks where to write and the sheet takes the
// keyboard with its cursor on a cell that is legal now.
void TestPlaying::keyboardTakesTheSheetAfterTheLastThrow()
{
    ShellFixture f;
    f.window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f.window));
    f.throwDice({2, 2, 2, 3, 4, 5});
    f.throwDice({});
    f.throwDice({});
    QCOMPARE(f.diceView()->lblTalk()->text(), QStringLiteral("Where to write?"));
    QVERIFY(f.sheet()->hasFocus());
    // the cursor is on a row that can be written, and Enter writes it
    const Grid &grid = f.sheet()->model()->griMain;
    QVERIFY(!isSumRow(grid.Row));
    QVERIFY(f.game.legal(Move::write(grid.Row, grid.Col), 1));
    const int row = grid.Row, col = grid.Col;
    // Down then Up brings the cursor back to the same cell.
    QTest::keyClick(f.sheet(), Qt::Key_Down);
    QTest::keyClick(f.sheet(), Qt::Key_Up);
    QCOMPARE(grid.Row, row);
    QCOMPARE(grid.Col, col);
    // to the first cell of the Down column, the one cell it takes first
    for (int i = 0; i < MaxColumns; ++i)
        QTest::keyClick(f.sheet(), Qt::Key_Left);
    for (int i = 0; i < SheetRows; ++i)
        QTest::keyClick(f.sheet(), Qt::Key_Up);
    QCOMPARE(grid.Row, int(Ones));
    QCOMPARE(grid.Col, 0);
    // what the dice on the table score in Ones (the scoring itself is tested in the core)
    const int expected = scoreRow(countFaces(f.game.state.DiceValues, f.game.state.dice()), Ones);
    // Return goes to whichever widget has the focus, which must be the sheet for the write to
    // happen.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(cellText(grid.at(Ones, 0)), QString::number(expected));
    QCOMPARE(f.ui.beeps, 0);
}

void TestPlaying::enterWritesWhereTheCursorStarts()
{
    // turns played with the keyboard alone: Throw! has it when a turn starts,
    // and the sheet's cursor waits on a cell that Enter writes
    ShellFixture f;
    f.window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f.window));
    const Grid &grid = f.sheet()->model()->griMain;
    // Sixteen one-player turns; the first die is turn%6+1, so it runs 2,3,4,5,6,1 and over again.
    // Even turns write after one throw by pressing Space on Write; odd turns throw three times
    // with Space, since Throw! keeps the keyboard until the throws run out.
    for (int turn = 1; turn <= 16; ++turn) {
        const QString at = QStringLiteral("turn %1").arg(turn);
        QVERIFY2(QApplication::focusWidget() == f.diceView()->cmdThrow(), qPrintable(at));
        f.dice.push({turn % 6 + 1, 2, 2, 4, 5, 6});
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        if (turn % 2 == 0) {
            QTest::keyClick(f.diceView()->cmdWrite(), Qt::Key_Space);
        } else {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        }
        QVERIFY2(f.sheet()->hasFocus(), qPrintable(at));
        const int row = grid.Row, col = grid.Col;
        QVERIFY2(f.game.legal(Move::write(row, col), 1),
                 qPrintable(at + QStringLiteral(": cursor on row %1, column %2").arg(row).arg(col)));
        // After Return the cell must be filled and ThrowNumber back at 1, meaning a new turn has
        // begun.
        QTest::keyClick(f.sheet(), Qt::Key_Return);
        QVERIFY2(!grid.at(row, col).isEmpty(), qPrintable(at));
        QCOMPARE(f.game.state.ThrowNumber, 1);
    }
    QCOMPARE(f.ui.beeps, 0);
}

void TestPlaying::announcingByKeyboardGivesThrowTheKeyboard()
{
    ShellFixture f;
    f.window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f.window));
    f.dice.push({4, 4, 4, 1, 2, 3});
    // Space on the focused Throw! throws once; Space on Assign then arms the announcement and
    // hands the keyboard to the sheet.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QTest::keyClick(f.diceView()->cmdAssign(), Qt::Key_Space);
    QVERIFY(f.sheet()->hasFocus());
    // the cursor waits in the announce column, on a row that can be announced
    const Grid &grid = f.sheet()->model()->griMain;
    QCOMPARE(grid.Col, announceColumn(f.game.state.columns()));
    QVERIFY(f.game.legal(Move::announce(grid.Row, grid.Col), 1));
    QTest::keyClick(f.sheet(), Qt::Key_Return);
    QVERIFY(f.game.state.announcement.hasRow());
    // Throw! has the keyboard again, so Space throws
    QCOMPARE(QApplication::focusWidget(), f.diceView()->cmdThrow());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    // The announced row is written by Return, the keyboard goes back to Throw!, and Space makes
    // the second throw, so ThrowNumber reads 3.
    QCOMPARE(f.game.state.ThrowNumber, 3);
    QCOMPARE(f.ui.beeps, 0);
}

namespace {

// What a turn shows of itself, to tell whether two ways of acting did the same.
QString turnOf(ShellFixture &f)
{
    // Builds one line from the throw number, stage, armed flag, the faces of the dice in play and
    // the message, so that two fixtures can be compared as strings.
    const GameState &s = f.game.state;
    QString faces;
    for (int i = 0; i < s.dice(); ++i)
        faces += QString::number(s.DiceValues[i]);
    return QStringLiteral("throw %1, stage %2, armed %3, dice %4, \"%5\"")
        .arg(s.ThrowNumber)
        .arg(int(s.phase.stage))
        .arg(s.announcement.isArmed())
        .arg(faces, f.game.frmDices.lblTalk);
}

} // namespace

// button gives 0 for Throw!, 1 for Assign and 2 for Write; throwsBefore is how many throws are
// made first. The last three rows are moves the turn does not allow, so acts is false there.
void TestPlaying::keysPressTheDiceWindowsButtons_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("button"); // 0 Throw!, 1 Assign, 2 Write
    QTest::addColumn<int>("throwsBefore");
    QTest::addColumn<bool>("serbian");
    QTest::addColumn<bool>("acts");
    QTest::newRow("F5 throws") << int(Qt::Key_F5) << 0 << 0 << false << true;
    QTest::newRow("F5 throws again") << int(Qt::Key_F5) << 0 << 1 << false << true;
    QTest::newRow("F6 assigns") << int(Qt::Key_F6) << 1 << 1 << false << true;
    QTest::newRow("F7 writes") << int(Qt::Key_F7) << 2 << 2 << false << true;
    QTest::newRow("F5 throws in Serbian") << int(Qt::Key_F5) << 0 << 1 << true << true;
    QTest::newRow("F6 assigns in Serbian") << int(Qt::Key_F6) << 1 << 1 << true << true;
    QTest::newRow("F7 writes in Serbian") << int(Qt::Key_F7) << 2 << 1 << true << true;
    QTest::newRow("F6 before the first throw") << int(Qt::Key_F6) << 1 << 0 << false << false;
    QTest::newRow("F7 before the first throw") << int(Qt::Key_F7) << 2 << 0 << false << false;
    QTest::newRow("F5 after the third throw") << int(Qt::Key_F5) << 0 << 3 << false << false;
}

void TestPlaying::keysPressTheDiceWindowsButtons()
{
    QFETCH(int, key);
    QFETCH(int, button);
    QFETCH(int, throwsBefore);
    QFETCH(bool, serbian);
    QFETCH(bool, acts);
    // Both fixtures are brought to the same point with the same dice, and a throw is queued for
    // either; one is then driven by mouse, the other by key.
    ShellFixture byClick, byKey;
    for (ShellFixture *f : {&byClick, &byKey}) {
        if (serbian)
            f->window.action(MainMenu::mnuSerbian)->trigger();
        for (int t = 0; t < throwsBefore; ++t)
            f->throwDice({2, 3, 3, 5, 6, 6});
        f->dice.push({4, 4, 1, 2, 6, 6});
    }
    auto buttonOf = [button](ShellFixture &f) {
        const DiceView *view = f.diceView();
        return button == 0 ? view->cmdThrow() : button == 1 ? view->cmdAssign() : view->cmdWrite();
    };
    // The state before any input is read from byKey, so acts can be checked as "something
    // changed".
    const QString before = turnOf(byKey);
    // A click on a disabled button does nothing, so when acts is false byClick stays unchanged too
    // and the two lines still match.
    QTest::mouseClick(buttonOf(byClick), Qt::LeftButton);

    byKey.window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&byKey.window));
    // the key works wherever the keyboard is in the main window, the sheet included
    QTest::keyClick(byKey.sheet(), Qt::Key(key));
    QCOMPARE(turnOf(byKey), turnOf(byClick));
    QCOMPARE(turnOf(byKey) != before, acts);
    // a key whose button cannot be pressed now is answered with a beep
    QCOMPARE(byKey.ui.beeps, acts ? 0 : 1);

    // the captions stay as they are
    const QStringList captions = serbian ? QStringList{QStringLiteral("Bacaj!"), QStringLiteral("Najava"),
                                                       QStringLiteral("Upisi")}
                                         : QStringList{QStringLiteral("Throw!"), QStringLiteral("Assign"),
                                                       QStringLiteral("Write")};
    const DiceView *view = byKey.diceView();
    // The function keys do not change the button captions, in either language.
    QCOMPARE(QStringList({view->cmdThrow()->text(), view->cmdAssign()->text(), view->cmdWrite()->text()}),
             captions);
}

// The write into Threes is taken back: the cell is empty again, Undo hides, the message reports
// the change and Throw! can be pressed.
void TestPlaying::undoButtonTakesTheWriteBack()
{
    ShellFixture f;
    f.throwDice({3, 3, 1, 1, 1, 2});
    QTest::mouseClick(f.diceView()->cmdWrite(), Qt::LeftButton);
    f.clickCell(Threes, 1);
    QVERIFY(f.sheet()->cmdUndo()->isVisible());
    QTest::mouseClick(f.sheet()->cmdUndo(), Qt::LeftButton);
    QCOMPARE(cellText(f.sheet()->model()->griMain.at(Threes, 1)), QString());
    QVERIFY(!f.sheet()->cmdUndo()->isVisible());
    QCOMPARE(f.diceView()->lblTalk()->text(), QStringLiteral("Changed decision!"));
    QVERIFY(f.diceView()->cmdThrow()->isEnabled());
}

void TestPlaying::checkButtonPreviews()
{
    ShellFixture f;
    // A 20 ms preview lets the preview vanish well inside the 5000 ms wait below.
    f.game.turn.setCheckPreviewMs(20);
    f.throwDice({6, 6, 6, 1, 2, 3});
    QVERIFY(f.sheet()->cmdCheck()->isVisible());
    QTest::mouseClick(f.sheet()->cmdCheck(), Qt::LeftButton);
    // While the preview is armed the Check button and the whole dice window are disabled.
    QVERIFY(!f.sheet()->cmdCheck()->isEnabled());
    QVERIFY(!f.diceView()->isEnabled());
    f.clickCell(Sixes, 0);
    // The preview shows the score the dice would give in Sixes (18 for three sixes) and the upper
    // sum that would follow from it, without writing the cell.
    QCOMPARE(cellText(f.sheet()->model()->shownCell(Sixes, 0)), QStringLiteral("18"));
    QCOMPARE(cellText(f.sheet()->model()->shownCell(UpperSum, 0)), QStringLiteral("93"));
    // the preview goes away by itself
    QTRY_COMPARE_WITH_TIMEOUT(cellText(f.sheet()->model()->shownCell(Sixes, 0)), QString(), 5000);
    QVERIFY(f.diceView()->isEnabled());
}

// die is the index of the die expected to be kept, or -1 for none; option 0 plays with five dice,
// so "6" has no die to keep, and "0" never names one.
void TestPlaying::digitKeysKeepDice_data()
{
    QTest::addColumn<int>("columnsOption");
    QTest::addColumn<char>("key");
    QTest::addColumn<int>("die");

    QTest::newRow("1 keeps the first die") << 1 << '1' << 0;
    QTest::newRow("6 keeps the sixth of six") << 1 << '6' << 5;
    QTest::newRow("6 does nothing with five dice") << 0 << '6' << -1;
    QTest::newRow("0 does nothing") << 1 << '0' << -1;
}

void TestPlaying::digitKeysKeepDice()
{
    QFETCH(int, columnsOption);
    QFETCH(char, key);
    QFETCH(int, die);
    ShellFixture f;
    // A new game with names is only started when the row asks for a variant other than the current
    // one.
    if (variantAt(columnsOption) != f.game.state.ColumnsOption) {
        f.game.state.ColumnsOption = variantAt(columnsOption);
        f.window.mainMenu().mnuGameNew_Click();
        f.enterNames({QStringLiteral("Ana")});
    }
    // before the first throw a digit does nothing
    QTest::keyClick(f.diceView()->cmdThrow(), key);
    // Before any throw a digit keeps no die.
    QCOMPARE(std::count(std::begin(f.game.state.KeptDice), std::end(f.game.state.KeptDice), true), 0);

    f.throwDice({1, 2, 3, 4, 5, 6});
    // the key reaches the window whichever control has the keyboard
    QTest::keyClick(f.diceView()->cmdWrite(), key);
    // Exactly the named die is kept and no other.
    for (int i = 0; i < 6; ++i)
        QCOMPARE(f.game.state.KeptDice[i], i == die);
}

void TestPlaying::clickOnDieKeepsIt()
{
    ShellFixture f;
    f.throwDice({1, 2, 3, 4, 5, 6});
    // A second click on the same die releases it.
    QTest::mouseClick(f.diceView()->die(2), Qt::LeftButton);
    QVERIFY(f.game.state.KeptDice[2]);
    QTest::mouseClick(f.diceView()->die(2), Qt::LeftButton);
    QVERIFY(!f.game.state.KeptDice[2]);
}

// The widths are divided by 15 in the test: 6900/15 gives 460 pixels for five dice, and 8000/15
// gives 533 with six.
void TestPlaying::diceWindowWidthFollowsTheDice_data()
{
    QTest::addColumn<int>("columnsOption");
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("sixthShown");
    QTest::newRow("five dice") << 0 << 6900 << false;
    QTest::newRow("six dice") << 1 << 8000 << true;
    QTest::newRow("six columns") << 2 << 8000 << true;
}

void TestPlaying::diceWindowWidthFollowsTheDice()
{
    QFETCH(int, columnsOption);
    QFETCH(int, width);
    QFETCH(bool, sixthShown);
    ShellFixture f;
    f.game.state.ColumnsOption = variantAt(columnsOption);
    f.window.mainMenu().mnuGameNew_Click();
    f.enterNames({QStringLiteral("Ana")});
    QCOMPARE(f.subWindowOf(f.diceView())->width(), width / 15);
    // The sixth die is visible only in the variants that throw six dice.
    QCOMPARE(f.diceView()->die(5)->isVisible(), sixthShown);
}

// Before the first throw only Throw! is enabled; a throw enables Assign and Write.
void TestPlaying::buttonsFollowTheTurn()
{
    ShellFixture f;
    DiceView *dice = f.diceView();
    QVERIFY(dice->cmdThrow()->isEnabled());
    QVERIFY(!dice->cmdAssign()->isEnabled());
    QVERIFY(!dice->cmdWrite()->isEnabled());
    f.throwDice({1, 1, 1, 1, 1, 1});
    QVERIFY(dice->cmdAssign()->isEnabled());
    QVERIFY(dice->cmdWrite()->isEnabled());
    QCOMPARE(dice->lblTalk()->text(), QStringLiteral("Choose dices to keep"));

    // Assign arms the announcement: the dice window waits for a row on the sheet
    QTest::mouseClick(dice->cmdAssign(), Qt::LeftButton);
    QVERIFY(!dice->isEnabled());
    QCOMPARE(dice->lblTalk()->text(), QStringLiteral("Assign What?"));
    f.clickCell(Ones, 3);
    QCOMPARE(cellText(f.sheet()->model()->griMain.at(Ones, 3)), QStringLiteral("A!"));
    QVERIFY(dice->isEnabled());
    QVERIFY(!dice->cmdAssign()->isEnabled());
    // After announcing Ones with six ones thrown, the first die is kept.
    QVERIFY(f.game.state.KeptDice[0]);
}

void TestPlaying::wholeGameEndsWithTheBestScores_data()
{
    QTest::addColumn<int>("columnsOption");
    QTest::addColumn<int>("players");
    QTest::newRow("4 columns, 5 dice, one player") << 0 << 1;
    QTest::newRow("4 columns, 6 dice, two players") << 1 << 2;
    QTest::newRow("6 columns, 6 dice, three players") << 2 << 3;
}

void TestPlaying::wholeGameEndsWithTheBestScores()
{
    QFETCH(int, columnsOption);
    QFETCH(int, players);
    ShellFixture f;
    f.game.state.ColumnsOption = variantAt(columnsOption);
    f.game.state.PendingPlayerCount = players;
    f.window.mainMenu().mnuGameNew_Click();
    QStringList names;
    for (int p = 1; p <= players; ++p)
        names << QStringLiteral("Player %1").arg(p);
    f.enterNames(names);

    // the shell follows every step of a whole game
    AutoPlayer player(f.game, 7, {true, true});
    QVERIFY(player.playToEnd());
    QVERIFY(f.game.state.GameOver);
    // At the end the dice window is gone and the best scores list is shown, its first line naming
    // a player.
    QVERIFY(!f.window.diceView());
    BestScoresView *scores = f.window.bestScoresView();
    QVERIFY(scores);
    QVERIFY(scores->lstScores()->item(0)->text().contains(QStringLiteral("Player")));
    // Every sheet ends with Undo hidden and a result shown.
    for (SheetView *sheet : f.window.sheetViews()) {
        QVERIFY(!sheet->cmdUndo()->isVisible());
        QVERIFY(!sheet->model()->resultText().isEmpty());
    }
}

// A game the computers play alone ends with the list in front, active, not
// behind the sheet of the last write. The last cell is in the Hand column, so
// the computer's last turn presses Write, which sends the keyboard to its
// sheet, in the same instant turn that ends the game.
void TestPlaying::computersGameEndsWithTheBestScoresOnTop()
{
    ShellFixture f;
    f.game.state.ColumnsOption = Variant::SixSix;
    f.game.computerChoice[1] = true;
    f.window.mainMenu().mnuSpeed_Click(ComputerSpeed::Instant);
    // The computer is paused before the new game so it cannot play before the sheet below is
    // filled in.
    f.game.computers.pause(); // until the sheet is filled
    f.window.mainMenu().mnuGameNew_Click(); // no name to ask: the computer's seat takes its label
    QVERIFY(!f.window.namesDialog()->isVisible());
    Grid &grid = f.game.sheet(1).griMain;
    // In six columns column 5 is the Hand column, as the check on the next line confirms.
    const int hand = 5;
    QCOMPARE(columnKind(6, hand), ColumnKind::Hand);
    for (int c = 0; c < 6; ++c)
        for (int r = 0; r < SheetRows; ++r)
            grid.at(r, c) = isSumRow(r) ? Cell::number(1) : Cell::number(2);
    for (int r : {int(ZarnRow), int(LowerSum), int(ColumnTotal)})
        grid.at(r, hand) = {};
    f.game.computers.resume();
    f.dice.push({6, 6, 6, 6, 6, 6});
    // One step plays the whole last turn with six sixes, which must end the game.
    f.game.computers.stepNow();
    QVERIFY(f.game.state.GameOver);
    QVERIFY(f.window.bestScoresView());
    QMdiSubWindow *list = f.subWindowOf(f.window.bestScoresView());
    QCOMPARE(f.window.mdiArea()->activeSubWindow(), list);
    // The last entry of the stacking order is the topmost window, so the list is both active and
    // on top.
    QCOMPARE(f.window.mdiArea()->subWindowList(QMdiArea::StackingOrder).last(), list);
}

void TestPlaying::rowLabelsShowTheSymbols_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("label");
    QTest::newRow("ones") << int(Ones) << "1";
    // Greek capital sigma marks the upper sum and delta the difference; the lower sum adds a 2.
    QTest::newRow("upper sum") << int(UpperSum) << QStringLiteral("\u03A3");
    QTest::newRow("max") << int(Max) << "+";
    QTest::newRow("min") << int(Min) << "-";
    QTest::newRow("difference") << int(Difference) << QStringLiteral("\u0394");
    QTest::newRow("straight") << int(Straight) << "K";
    QTest::newRow("zarn") << int(ZarnRow) << "Z";
    QTest::newRow("lower sum") << int(LowerSum) << QStringLiteral("\u03A32");
    QTest::newRow("column total") << int(ColumnTotal) << "COL";
}

void TestPlaying::rowLabelsShowTheSymbols()
{
    QFETCH(int, row);
    QFETCH(QString, label);
    QCOMPARE(SheetLook::rowLabel(row), label);
}

void TestPlaying::columnCaptionsFitTheirColumns_data()
{
    QTest::addColumn<int>("columns");
    QTest::addColumn<bool>("serbian");
    QTest::addColumn<qreal>("scale");
    // Two column counts, two languages and three scales give twelve rows.
    for (int columns : {4, 6})
        for (bool serbian : {false, true})
            for (qreal scale : {0.75, 1.0, 1.5})
                QTest::newRow(qPrintable(QStringLiteral("%1 columns, %2, x%3")
                                             .arg(columns).arg(serbian ? "Serbian" : "English").arg(scale)))
                    << columns << serbian << scale;
}

// "Najava" and "Rucno" side by side must not run together into one line.
void TestPlaying::columnCaptionsFitTheirColumns()
{
    QFETCH(int, columns);
    QFETCH(bool, serbian);
    QFETCH(qreal, scale);
    FakeUi ui;
    ScriptedDiceSource dice;
    Game game(ui, dice);
    SheetWindow sheet(SheetWindow::kindFor(columns));
    sheet.applyLanguage(serbian ? Language::Serbian : Language::English);
    SheetView view(game);
    view.setModel(&sheet, 0);
    // The view is scaled from its own size hint, so captions are checked both shrunk and grown.
    view.resize(view.sizeHint() * scale);
    int captions = 0;
    for (int c = 0; c < columns; ++c) {
        const QRectF ink = view.headerInk(c);
        // Columns without a caption are skipped; only the captioned ones are counted.
        if (ink.isEmpty())
            continue;
        ++captions;
        // clear of the column's edges by a pixel on each side
        const QRectF column = view.cellGeometry(Ones, c).toRectF();
        // The caption's ink must keep one pixel clear of each edge of its column, measured on the
        // Ones cell.
        QVERIFY2(ink.left() >= column.left() + 1 && ink.right() <= column.right() - 1,
                 qPrintable(QStringLiteral("column %1: %2..%3 over %4..%5")
                                .arg(c).arg(ink.left()).arg(ink.right()).arg(column.left()).arg(column.right())));
        // still a caption one can read, not a speck
        QVERIFY(ink.height() >= 6 * scale);
    }
    // Six columns carry two captions, four columns one.
    QCOMPARE(captions, columns == 6 ? 2 : 1);
}

void TestPlaying::hintFitsTheMessageLine_data()
{
    QTest::addColumn<int>("columnsOption");
    QTest::addColumn<bool>("serbian");
    QTest::addColumn<qreal>("scale");
    // Options 0 and 2 are named "variant 1" and "variant 3" in the row names.
    for (int option : {0, 2})
        for (bool serbian : {false, true})
            for (qreal scale : {0.75, 1.0, 1.5})
                QTest::newRow(qPrintable(QStringLiteral("variant %1, %2, x%3")
                                             .arg(option + 1).arg(serbian ? "Serbian" : "English").arg(scale)))
                    << option << serbian << scale;
}

// Every move a hint can name, each set against itself with four-digit totals
// (the longest line names the longest move twice): the message line holds
// the whole line, in letters at least four fifths of their usual size.
void TestPlaying::hintFitsTheMessageLine()
{
    QFETCH(int, columnsOption);
    QFETCH(bool, serbian);
    QFETCH(qreal, scale);
    GameFixture f(1, columnsOption);
    const int nod = f.game.state.dice();
    // mid(0, nod) cuts the list to the dice in play: with five dice 1,1,2,2,3, still with no
    // combination.
    f.throwDice(QList<int>{1, 1, 2, 2, 3, 3}.mid(0, nod)); // no combination: those read "cross"
    DiceView view(f.game);
    view.resize(view.sizeHint() * scale);
    std::vector<engine::Action> moves;
    // For each row up to Zarn that is not a sum, a write into every column is added, plus one
    // announce in the announce column.
    for (int row = 0; row <= ZarnRow; ++row) {
        if (isSumRow(row))
            continue;
        for (int col = 0; col < f.game.state.columns(); ++col) {
            engine::Action write;
            write.kind = engine::Action::Kind::Write;
            write.row = row;
            write.col = col;
            moves.push_back(write);
        }
        engine::Action announce;
        announce.kind = engine::Action::Kind::Announce;
        announce.row = row;
        announce.col = announceColumn(f.game.state.columns());
        moves.push_back(announce);
    }
    // A throw that keeps every die but the last one is added as well.
    engine::Action keep;
    keep.kind = engine::Action::Kind::Throw;
    for (int i = 0; i < nod - 1; ++i)
        keep.keep[size_t(i)] = true;
    moves.push_back(keep);
    // The plain message is shown first so that its pixel size can serve as the usual letter size.
    view.refresh(); // "Choose dices to keep": the usual letters
    const QLabel *label = view.lblTalk();
    const int usual = label->font().pixelSize();
    QVERIFY(usual >= 7);
    int longest = 0;
    for (engine::Action &move : moves) {
        // A total of 1888 gives every move a four-digit total.
        move.expectedTotal = 1888;
        // The move is given twice, so the line names the same move twice and is as long as that
        // move can make it.
        const QString line = f.game.advisor.describe({move, move}, serbian ? Language::Serbian : Language::English);
        longest = std::max(longest, int(line.size()));
        f.game.frmDices.lblTalk = line;
        f.game.frmDices.lblTalkVisible = true;
        view.refresh();
        // The label must need no more height than it has, and its letters must keep at least four
        // fifths of the usual size: with a usual 10 px, at least 8 px.
        QVERIFY2(label->heightForWidth(label->width()) <= label->height() && label->font().pixelSize() * 5 >= usual * 4,
                 qPrintable(QStringLiteral("%1: needs %2 px, has %3x%4, letters %5 px of %6")
                                .arg(line).arg(label->heightForWidth(label->width())).arg(label->width())
                                .arg(label->height()).arg(label->font().pixelSize()).arg(usual)));
    }
    // At least one line must be longer than 60 characters, so the longest names are really tested.
    QVERIFY(longest > 60); // the rows and columns with the longest names are among them
}

QTEST_MAIN(TestPlaying)
#include "tst_playing.moc"
