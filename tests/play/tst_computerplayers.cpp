// SPDX-License-Identifier: GPL-3.0-or-later
#include "AutoPlayer.h"
#include "FakeUi.h"
#include "GameFixture.h"
#include "HeadlessGame.h"
#include "Snapshot.h"
#include "play/Advisor.h"
#include "play/ComputerPlayer.h"
#include "play/ComputerTurns.h"
#include "play/Decisions.h"
#include "play/DiceFlow.h"
#include "play/MainMenu.h"
#include "play/Move.h"
#include "play/NewGameFlow.h"
#include "play/Remembered.h"
#include "play/SavedPosition.h"
#include "play/TurnFlow.h"
#include "play/UndoFlow.h"
#include "rules/CellText.h"

#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <atomic>
#include <functional>
#include <memory>

using engine::Action;

namespace {

// What the turn looks like, beyond the sheet: enough to see that nothing moved.
QString turnState(const Game &g)
{
    const GameState &s = g.state;
    QString kept;
    for (int i = 0; i < s.dice(); ++i)
        kept += QString::number(int(s.KeptDice[i]));
    return QStringLiteral("player %1 throw %2 announced %3 kept %4 grid %5 window %6 check %7")
        .arg(s.CurrentPlayer).arg(s.ThrowNumber).arg(s.announcement.row()).arg(kept)
        .arg(g.currentSheetConst().griMain.Enabled).arg(g.frmDices.enabled).arg(s.CheckMode);
}

// What happens to a game while the engine decides for it.
using Meanwhile = std::function<void(GameFixture &, const SavedPosition &)>;

} // namespace

// Computer seats, their turns and the hint.
class ComputerPlayersTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void humanCannotActForTheComputer_data()
    {
        QTest::addColumn<bool>("afterFirstThrow");
        QTest::addColumn<std::function<void(GameFixture &)>>("act");
        using F = std::function<void(GameFixture &)>;
        QTest::newRow("Throw") << false << F([](GameFixture &f) { f.game.dice.cmdThrow_Click(); });
        QTest::newRow("Throw again") << true << F([](GameFixture &f) { f.game.dice.cmdThrow_Click(); });
        QTest::newRow("keep a die") << true << F([](GameFixture &f) { f.game.dice.User_Dice_Click(0); });
        QTest::newRow("digit key") << true << F([](GameFixture &f) { f.game.dice.Form_KeyPress('2'); });
        QTest::newRow("Assign") << true << F([](GameFixture &f) { f.game.decisions.cmdAssign_Click(); });
        QTest::newRow("Write") << true << F([](GameFixture &f) { f.game.decisions.cmdWrite_Click(); });
        QTest::newRow("click a cell") << true << F([](GameFixture &f) { f.click(ZarnRow, 1); });
        QTest::newRow("Enter on the sheet") << true << F([](GameFixture &f) { f.game.turn.sheetKeyPress(2, 13); });
        QTest::newRow("Check") << true << F([](GameFixture &f) { f.game.turn.cmdCheck_Click(); });
        QTest::newRow("Hint") << true << F([](GameFixture &f) { f.game.advisor.mnuGameHint_Click(); });
    }

    // Player 2 is the computer: during its turn no input of the person reaches the game.
    void humanCannotActForTheComputer()
    {
        QFETCH(bool, afterFirstThrow);
        QFETCH(std::function<void(GameFixture &)>, act);
        GameFixture f(2, 1);
        f.game.state.computerSeat[2] = true;
        f.writeTurn(Ones, 1, {1, 1, 2, 3, 4, 5});
        QCOMPARE(f.game.state.CurrentPlayer, 2);
        QVERIFY(f.game.computers.waiting()); // its first step is due after a pause
        if (afterFirstThrow) {
            f.diceSource.push({4, 4, 4, 2, 2, 6});
            f.game.computers.stepNow();
            QCOMPARE(f.game.state.ThrowNumber, 2);
        }
        const QStringList sheet = sheetSnapshot(f.game, 2);
        const QString state = turnState(f.game);
        const QString talk = f.game.frmDices.lblTalk;

        act(f);

        QCOMPARE(turnState(f.game), state);
        QCOMPARE(sheetSnapshot(f.game, 2), sheet);
        if (QByteArray(QTest::currentDataTag()) != "Hint")
            QCOMPARE(f.game.frmDices.lblTalk, talk);
    }

    void aComputerTurnGoesStepByStep()
    {
        GameFixture f(2, 1);
        f.game.state.computerSeat[2] = true;
        f.writeTurn(Ones, 1, {1, 1, 2, 3, 4, 5});
        const int rounds = f.game.state.RoundNumber;
        // a step at a time: the first throw first, and the turn is not over yet
        f.game.computers.stepNow();
        QCOMPARE(f.game.state.ThrowNumber, 2);
        QCOMPARE(f.game.state.CurrentPlayer, 2);
        QVERIFY(!f.game.sheet(2).cmdCheck.visible);
        int steps = 1;
        while (f.game.state.CurrentPlayer == 2 && steps < 40) {
            QVERIFY(f.game.computers.waiting() || f.game.state.CurrentPlayer != 2);
            f.game.computers.stepNow();
            ++steps;
        }
        QCOMPARE(f.game.state.CurrentPlayer, 1);
        QCOMPARE(f.game.state.RoundNumber, rounds + 1);
        QVERIFY(!f.game.computers.waiting()); // the person's turn: nothing scheduled
        QCOMPARE(f.ui.beeps, 0);
        // the computer's write cannot be taken back by the person
        QVERIFY(!f.game.sheet(2).cmdUndo.visible);
        const QStringList sheet = sheetSnapshot(f.game, 2);
        f.game.sheet(2).cmdUndo.visible = true; // even if its button were there
        f.game.undo.cmdUndo_Click(2);
        QCOMPARE(f.game.state.CurrentPlayer, 1);
        QCOMPARE(sheetSnapshot(f.game, 2), sheet);
    }

    void pauseFollowsTheSpeed_data()
    {
        QTest::addColumn<int>("speed");
        QTest::addColumn<bool>("paused");
        QTest::newRow("slow") << int(ComputerSpeed::Slow) << true;
        QTest::newRow("normal") << int(ComputerSpeed::Normal) << true;
        QTest::newRow("fast") << int(ComputerSpeed::Fast) << true;
        QTest::newRow("instant") << int(ComputerSpeed::Instant) << false;
    }

    void pauseFollowsTheSpeed()
    {
        QFETCH(int, speed);
        QFETCH(bool, paused);
        const auto chosen = ComputerSpeed(speed);
        QCOMPARE(ComputerTurns::pauseMs(chosen) > 0, paused);
        if (chosen != ComputerSpeed::Slow) // each step faster than the one before
            QVERIFY(ComputerTurns::pauseMs(chosen) < ComputerTurns::pauseMs(ComputerSpeed(speed - 1)));
        GameFixture f(1, 1);
        MainMenu menu(f.game);
        f.game.menu.computerSpeed = ComputerSpeed::Normal;
        menu.mnuSpeed_Click(chosen);
        QVERIFY(f.game.menu.computerSpeed == chosen);
        for (int s = int(ComputerSpeed::Slow); s <= int(ComputerSpeed::Instant); ++s)
            QCOMPARE(menu.checked(MainMenu::Entry(MainMenu::mnuSpeedSlow + s)), s == speed);
    }

    void undoOutlastsTheComputersFirstPause_data()
    {
        QTest::addColumn<int>("speed");
        QTest::newRow("slow") << int(ComputerSpeed::Slow);
        QTest::newRow("normal") << int(ComputerSpeed::Normal);
        QTest::newRow("fast") << int(ComputerSpeed::Fast);
        QTest::newRow("instant") << int(ComputerSpeed::Instant);
    }

    // A computer plays after the person: at any speed its first throw leaves
    // the person time to take the write back, and Undo works until it comes.
    // A computer after a computer waits only its speed's pause.
    void undoOutlastsTheComputersFirstPause()
    {
        QFETCH(int, speed);
        GameFixture f(3, 1);
        f.game.state.computerSeat[2] = f.game.state.computerSeat[3] = true;
        f.game.menu.computerSpeed = ComputerSpeed(speed);
        f.writeTurn(Ones, 1, {1, 1, 2, 3, 4, 5});
        QCOMPARE(f.game.state.CurrentPlayer, 2);
        QVERIFY(f.game.computers.scheduledMs() >= ComputerTurns::UndoGraceMs);
        QVERIFY(f.game.sheet(1).cmdUndo.visible);

        // taken back during the pause: the person is on turn and nothing is scheduled
        f.game.undo.cmdUndo_Click(1);
        QCOMPARE(f.game.state.CurrentPlayer, 1);
        QVERIFY(f.grid(1).at(Ones, 1).isEmpty());
        QVERIFY(!f.game.computers.waiting());

        // written elsewhere: the grace starts again, and ends with the computer's throw
        f.game.decisions.cmdWrite_Click();
        f.click(Twos, 1);
        QCOMPARE(f.game.state.CurrentPlayer, 2);
        QVERIFY(f.game.computers.scheduledMs() >= ComputerTurns::UndoGraceMs);
        QVERIFY(f.game.sheet(1).cmdUndo.visible);
        f.game.computers.stepNow(); // the timer's tick
        QVERIFY(f.game.state.ThrowNumber > 1 || f.game.state.CurrentPlayer != 2);
        QVERIFY(!f.game.sheet(1).cmdUndo.visible);
        QVERIFY(!f.game.legal(Move::undo(), 1));

        for (int steps = 0; f.game.state.CurrentPlayer == 2 && steps < 40; ++steps)
            f.game.computers.stepNow();
        QCOMPARE(f.game.state.CurrentPlayer, 3);
        QCOMPARE(f.game.state.ThrowNumber, 1);
        QCOMPARE(f.game.computers.scheduledMs(), ComputerTurns::pauseMs(ComputerSpeed(speed)));
    }

    // While windows wait for the player's answer the computer takes no step,
    // however many are open; it goes on once the last has closed, with the
    // pause it would have waited.
    void computerWaitsWhilePaused()
    {
        GameFixture f(2, 1);
        f.game.state.computerSeat[2] = true;
        f.game.menu.computerSpeed = ComputerSpeed::Normal;
        f.game.computers.pause();
        f.writeTurn(Ones, 1, {1, 1, 2, 3, 4, 5});
        QCOMPARE(f.game.state.CurrentPlayer, 2);
        QVERIFY(!f.game.computers.waiting());
        f.game.computers.pause(); // a second window above the first
        const QString state = turnState(f.game);
        const QStringList sheet = sheetSnapshot(f.game, 2);
        f.game.computers.stepNow(); // a tick that was due already
        f.game.computers.resume();
        QVERIFY(!f.game.computers.waiting());
        f.game.computers.stepNow();
        QCOMPARE(turnState(f.game), state);
        QCOMPARE(sheetSnapshot(f.game, 2), sheet);

        f.game.computers.resume(); // the last one closes: the person's Undo still has its time
        QVERIFY(f.game.computers.scheduledMs() >= ComputerTurns::UndoGraceMs);
        f.game.computers.stepNow();
        QCOMPARE(f.game.state.ThrowNumber, 2);

        // paused in the middle of the computer's turn, and on again
        QVERIFY(f.game.computers.waiting());
        f.game.computers.pause();
        QVERIFY(!f.game.computers.waiting());
        f.game.computers.resume();
        f.game.computers.resume(); // one more than there were pauses: nothing to end
        QCOMPARE(f.game.computers.scheduledMs(), ComputerTurns::pauseMs(ComputerSpeed::Normal));
        f.game.computers.pause();
        QVERIFY(f.game.computers.paused());
        f.game.computers.resume();
        QVERIFY(!f.game.computers.paused());
    }

    void computersPlayAGameAlone_data()
    {
        QTest::addColumn<int>("columnsOption");
        QTest::addColumn<bool>("background");
        for (int option = 0; option < 3; ++option)
            QTest::addRow("variant %d", option + 1) << option << false;
        QTest::addRow("variant 3, the engine in the background") << 2 << true;
    }

    // Four computer seats chosen for the next game: it runs to its end by itself.
    void computersPlayAGameAlone()
    {
        QFETCH(int, columnsOption);
        QFETCH(bool, background);
        HeadlessGame h(7, 1, columnsOption);
        h.game.computers.setBackground(background);
        h.game.menu.computerSpeed = ComputerSpeed::Instant;
        for (int p = 1; p <= MaxPlayers; ++p)
            h.game.computerChoice[p] = true;
        h.game.state.PendingPlayerCount = 4;
        h.game.newGame.NewGame();
        QTRY_VERIFY_WITH_TIMEOUT(h.game.state.GameOver, 120000);
        QCOMPARE(h.ui.beeps, 0);
        for (int p = 1; p <= 4; ++p) {
            const Grid &grid = h.game.sheet(p).griMain;
            int total = 0;
            for (int c = 0; c < h.game.state.columns(); ++c) {
                for (int r = 0; r < SheetRows; ++r)
                    QVERIFY(grid.filled(r, c) && !grid.at(r, c).isAnnounced());
                total += grid.value(ColumnTotal, c);
            }
            QCOMPARE(h.game.sheet(p).result.value_or(0), total);
        }
    }

    void hintIsWhatTheComputerWouldDo_data()
    {
        QTest::addColumn<int>("columnsOption");
        for (int option = 0; option < 3; ++option)
            QTest::addRow("variant %d", option + 1) << option;
    }

    void staleAnswerTouchesNothing_data()
    {
        QTest::addColumn<Meanwhile>("meanwhile");
        // each leaves the computer on turn before its first throw again, as it was asked
        QTest::newRow("undone and written again") << Meanwhile([](GameFixture &f, const SavedPosition &) {
            f.game.undo.cmdUndo_Click(1);
            f.game.decisions.cmdWrite_Click();
            f.click(Twos, 1);
        });
        QTest::newRow("restarted") << Meanwhile([](GameFixture &f, const SavedPosition &) {
            f.game.menu.optionsStatistics = true; // no names to ask
            f.game.computerChoice[2] = true;
            f.game.newGame.NewGame();
            f.writeTurn(Ones, 1, {1, 1, 2, 3, 4, 5});
        });
        QTest::newRow("opened from a file") << Meanwhile([](GameFixture &f, const SavedPosition &saved) {
            f.game.resume(saved);
        });
    }

    // The engine decides in the background while the game it was asked for
    // goes: its answer comes to a game that stands where it stood, but is
    // another moment of it, and is thrown away. The computer goes on as if
    // it had never been asked: after its own pause, with an answer of its own.
    void staleAnswerTouchesNothing()
    {
        QFETCH(Meanwhile, meanwhile);
        GameFixture f(2, 1);
        f.game.state.computerSeat[2] = true;
        f.game.computers.setBackground(true);
        f.writeTurn(Ones, 1, {1, 1, 2, 3, 4, 5});
        const SavedPosition saved = savedPositionOf(f.game);
        f.game.computers.stepNow(); // the pause is over: the engine is asked for the first throw
        QVERIFY(f.game.computers.thinking());
        QCOMPARE(f.game.state.ThrowNumber, 1);
        EngineWorker &worker = f.game.computers.player().worker();
        QCOMPARE(worker.unanswered(), 1);

        meanwhile(f, saved);
        QCOMPARE(f.game.state.CurrentPlayer, 2);
        QCOMPARE(f.game.state.ThrowNumber, 1);
        QVERIFY(!f.game.computers.thinking()); // what is on its way is not for this moment
        QVERIFY(f.game.computers.waiting());
        const QString state = turnState(f.game);
        const QStringList sheet = sheetSnapshot(f.game, 2);

        worker.deliverAnswers();
        QCOMPARE(worker.unanswered(), 0);
        QCOMPARE(turnState(f.game), state);
        QCOMPARE(sheetSnapshot(f.game, 2), sheet);
        QVERIFY(f.game.computers.waiting()); // its pause still runs

        f.game.computers.stepNow(); // the pause's end asks again, and that answer is taken
        QVERIFY(f.game.computers.thinking());
        worker.deliverAnswers();
        QCOMPARE(f.game.state.ThrowNumber, 2);
        QCOMPARE(f.game.state.CurrentPlayer, 2);
        QCOMPARE(f.ui.beeps, 0);
    }

    // The game is closed while the engine decides for it: the decision ends,
    // and its answer reaches nothing.
    void closedGameIsNotTouched()
    {
        auto f = std::make_unique<GameFixture>(2, 1);
        f->game.state.computerSeat[2] = true;
        f->game.computers.setBackground(true);
        std::atomic<bool> started = false;
        std::atomic<bool> decided = false;
        ComputerPlayer &player = f->game.computers.player();
        player.beforeDecision = [&started] {
            started = true;
            QThread::msleep(50); // still deciding when the game goes
        };
        player.afterDecision = [&decided] { decided = true; };
        f->writeTurn(Ones, 1, {1, 1, 2, 3, 4, 5});
        f->game.computers.stepNow();
        QVERIFY(f->game.computers.thinking());
        QTRY_VERIFY(started);
        f.reset();
        QVERIFY(decided);
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }

    // A hint asked for in the background shows only if the turn still stands
    // where it was asked; the player's total stays his own otherwise.
    void hintComesOnlyToTheTurnItWasAskedFor()
    {
        GameFixture f(1, 1);
        f.game.advisor.setBackground(true);
        EngineWorker &worker = f.game.advisor.worker();
        f.throwDice({6, 6, 6, 1, 2, 3});
        f.game.advisor.mnuGameHint_Click();
        QVERIFY(!f.game.advisor.current()); // on its way
        f.throwDice({5, 4, 3, 2, 1, 1}); // the player throws before it comes
        const QString line = f.game.frmDices.lblTalk;
        worker.deliverAnswers();
        QVERIFY(!f.game.advisor.current());
        QCOMPARE(f.game.frmDices.lblTalk, line);
        QVERIFY(!f.game.state.hintTaken[1]);

        f.game.advisor.mnuGameHint_Click();
        worker.deliverAnswers();
        const Action *hint = f.game.advisor.current();
        QVERIFY(hint);
        QVERIFY(*hint == ComputerPlayer(f.game).advise());
        QCOMPARE(f.game.frmDices.lblTalk, f.game.advisor.describe(*f.game.advisor.currentAdvice(), Language::English));
        QVERIFY(f.game.state.hintTaken[1]);

        // asked, then a new game: nothing of it shows there
        f.throwDice({1, 2, 3, 4, 5, 6});
        f.game.advisor.mnuGameHint_Click();
        f.game.menu.optionsStatistics = true;
        f.game.newGame.NewGame();
        const QString fresh = f.game.frmDices.lblTalk;
        worker.deliverAnswers();
        QVERIFY(!f.game.advisor.current());
        QCOMPARE(f.game.frmDices.lblTalk, fresh);
        QVERIFY(!f.game.state.hintTaken[1]);
    }

    // At positions of random games, the hint is the computer's action there,
    // said in the message line and marked, and it changes nothing else.
    void hintIsWhatTheComputerWouldDo()
    {
        QFETCH(int, columnsOption);
        HeadlessGame h(11, 2, columnsOption);
        AutoPlayer random(h.game, 11, {true, true});
        int hints = 0;
        for (int i = 0; i < 400 && !h.game.state.GameOver; ++i) {
            random.playToEnd(1);
            if (h.game.state.GameOver || !h.game.frmDices.loaded)
                break;
            const int player = h.game.state.CurrentPlayer;
            const QStringList sheet = sheetSnapshot(h.game, player);
            const QString state = turnState(h.game);
            const int beeps = h.ui.beeps;
            h.game.advisor.mnuGameHint_Click();
            QCOMPARE(h.ui.beeps, beeps);
            QCOMPARE(sheetSnapshot(h.game, player), sheet);
            QCOMPARE(turnState(h.game), state);

            const Action *hint = h.game.advisor.current();
            QVERIFY(hint);
            QVERIFY(*hint == ComputerPlayer(h.game).advise());
            QCOMPARE(h.game.frmDices.lblTalk, h.game.advisor.describe(*h.game.advisor.currentAdvice(), Language::English));
            QVERIFY(h.game.frmDices.lblTalk.contains(QString::number(qRound(hint->expectedTotal))));
            for (int d = 0; d < h.game.state.dice(); ++d)
                QCOMPARE(h.game.advisor.dieMarked(d),
                         hint->kind == Action::Kind::Throw && h.game.state.ThrowNumber > 1 && hint->keep[size_t(d)]);
            if (hint->kind == Action::Kind::Write || hint->kind == Action::Kind::Announce)
                QVERIFY(h.game.advisor.cellMarked(player, hint->row, hint->col));
            ++hints;
        }
        QVERIFY(hints > 100);
    }

    void hintSaysTheActionInBothLanguages()
    {
        GameFixture f(1, 0);
        f.throwDice({6, 6, 6, 2, 3});
        f.game.advisor.mnuGameHint_Click();
        const engine::Advice *advice = f.game.advisor.currentAdvice();
        QVERIFY(advice && advice->alternative);
        QCOMPARE(advice->best.kind, Action::Kind::Throw); // three sixes on an empty sheet: throw for more
        const QString best = QString::number(qRound(advice->best.expectedTotal));
        const QString other = QString::number(qRound(advice->alternative->expectedTotal));
        const QString english = f.game.frmDices.lblTalk;
        QVERIFY2(english.startsWith(QStringLiteral("Hint: keep 6 6 6, throw: ~%1; ").arg(best))
                     && english.endsWith(QStringLiteral(": ~%1").arg(other)),
                 qPrintable(english));
        // the line follows a change of language at once
        MainMenu menu(f.game);
        menu.mnuSerbian_Click();
        const QString serbian = f.game.frmDices.lblTalk;
        QVERIFY2(serbian.startsWith(QStringLiteral("Savet: sacuvaj 6 6 6, bacaj: ~%1; ").arg(best))
                     && serbian.endsWith(QStringLiteral(": ~%1").arg(other)),
                 qPrintable(serbian));
        f.game.advisor.mnuGameHint_Click();
        QCOMPARE(f.game.frmDices.lblTalk, serbian);
        menu.mnuEnglish_Click();
        QCOMPARE(f.game.frmDices.lblTalk, english);
        menu.mnuSerbian_Click();
        // once the position moves on, the marks go
        f.game.dice.User_Dice_Click(3);
        f.throwDice({1, 1});
        QVERIFY(!f.game.advisor.current());
        QVERIFY(!f.game.advisor.dieMarked(0));
    }

    void hintWeighsTheBestOtherMove_data()
    {
        QTest::addColumn<QList<int>>("open"); // the rows left in the free column, the rest of the sheet full
        QTest::addColumn<QList<int>>("dice"); // after the third throw; none: before the first
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("serbian");
        // %1 the best move's total, %2 the other's
        QTest::newRow("a made Zarn against crossing Straight")
            << QList<int>{Straight, ZarnRow} << QList<int>{6, 6, 6, 6, 6}
            << "Hint: write Zarn (free): ~%1; cross Straight (free): ~%2"
            << "Savet: upisi zarn (slobodna): ~%1; precrtaj kentu (slobodna): ~%2";
        QTest::newRow("the last cell, crossed") << QList<int>{ZarnRow} << QList<int>{1, 2, 3, 4, 6}
                                                << "Hint: cross Zarn (free): ~%1, the only move"
                                                << "Savet: precrtaj zarn (slobodna): ~%1, jedini potez";
        QTest::newRow("the last cell, written") << QList<int>{Fours} << QList<int>{4, 4, 1, 2, 3}
                                                << "Hint: write Fours (free): ~%1, the only move"
                                                << "Savet: upisi cetvorke (slobodna): ~%1, jedini potez";
        QTest::newRow("before the first throw") << QList<int>{Straight, ZarnRow} << QList<int>{}
                                                << "Hint: throw: ~%1, the only move"
                                                << "Savet: bacaj: ~%1, jedini potez";
    }

    // Fixed positions: the line names the best move and the best other one
    // with the totals the engine gives them, in either language, or says that
    // there is only one move.
    void hintWeighsTheBestOtherMove()
    {
        QFETCH(QList<int>, open);
        QFETCH(QList<int>, dice);
        QFETCH(QString, english);
        QFETCH(QString, serbian);
        GameFixture f(1, 0);
        for (int col = 0; col < 4; ++col)
            f.fillColumn(col, col == 1 ? open : QList<int>{});
        if (!dice.isEmpty())
            for (int t = 0; t < 3; ++t)
                f.throwDice(dice);
        f.game.advisor.mnuGameHint_Click();
        const engine::Advice *advice = f.game.advisor.currentAdvice();
        QVERIFY(advice);
        auto filled = [&](const QString &line) {
            QString out = line.arg(qRound(advice->best.expectedTotal));
            return advice->alternative ? out.arg(qRound(advice->alternative->expectedTotal)) : out;
        };
        QCOMPARE(f.game.frmDices.lblTalk, filled(english));
        MainMenu menu(f.game);
        menu.mnuSerbian_Click();
        QCOMPARE(f.game.frmDices.lblTalk, filled(serbian));
        if (open.size() == 1) // the last cell, written as the other columns have it: the total is certain
            QCOMPARE(qRound(advice->best.expectedTotal), 4 * GameFixture::FilledColumn);
    }

    void hintIsRefusedWhileCheckIsUnderWay_data()
    {
        QTest::addColumn<bool>("preview");
        QTest::newRow("Check armed") << false;
        QTest::newRow("Check preview") << true;
    }

    // While Check is armed or shows what a cell would bring, the hint is
    // refused with a beep, and the line keeps what it said, during the
    // preview and after it.
    void hintIsRefusedWhileCheckIsUnderWay()
    {
        QFETCH(bool, preview);
        GameFixture f(1, 1);
        f.throwDice({6, 6, 6, 1, 2, 3});
        f.game.turn.cmdCheck_Click();
        if (preview) {
            f.click(Sixes, 2);
            QVERIFY(f.sheet().preview);
        }
        const QString line = f.game.frmDices.lblTalk;
        f.game.advisor.mnuGameHint_Click();
        QCOMPARE(f.ui.beeps, 1);
        QVERIFY(!f.game.advisor.current());
        QCOMPARE(f.game.frmDices.lblTalk, line);
        if (preview) {
            f.game.turn.tmrCheck_Timer(); // the preview's time is over
            QVERIFY(!f.sheet().preview);
            QCOMPARE(f.game.frmDices.lblTalk, line);
            // the turn as it stands takes a hint again
            f.game.advisor.mnuGameHint_Click();
            QCOMPARE(f.ui.beeps, 1);
            QVERIFY(f.game.advisor.current());
        }
    }

    void optionsGiveSeatsToTheComputer_data()
    {
        QTest::addColumn<int>("players");
        QTest::addColumn<bool>("network");
        QTest::addColumn<QList<int>>("ticked");
        QTest::addColumn<QList<int>>("computers");
        QTest::newRow("one of two") << 2 << false << QList<int>{1} << QList<int>{2};
        QTest::newRow("all four") << 4 << false << QList<int>{0, 1, 2, 3} << QList<int>{1, 2, 3, 4};
        QTest::newRow("seats beyond the players") << 2 << false << QList<int>{0, 3} << QList<int>{1};
        QTest::newRow("network game: people only") << 2 << true << QList<int>{1} << QList<int>{};
    }

    void optionsGiveSeatsToTheComputer()
    {
        QFETCH(int, players);
        QFETCH(bool, network);
        QFETCH(QList<int>, ticked);
        QFETCH(QList<int>, computers);
        GameFixture f(1, 1);
        f.game.menu.optionsStatistics = true; // no names to ask
        f.game.frmOptions.show();
        f.game.frmOptions.playersScroll_Change(players);
        f.game.frmOptions.setNetwork(network);
        for (int seat : ticked)
            f.game.frmOptions.chkComputer_Click(seat, true);
        f.game.frmOptions.cmdOk_Click(); // starts the new game (no network link: it is played here)
        QCOMPARE(f.game.sheetCount(), players);
        for (int p = 1; p <= MaxPlayers; ++p) {
            QCOMPARE(f.game.state.computerSeat[p], computers.contains(p));
            if (p <= players)
                QCOMPARE(f.game.computers.sheetLabel(p).isEmpty(), !computers.contains(p));
        }
    }

    // The computer boxes follow "Network game?" both ways, within the number
    // of players, and the windows hear of every change.
    void computerBoxesFollowTheNetworkBox()
    {
        GameFixture f(1, 1);
        OptionsDialog &options = f.game.frmOptions;
        int told = 0;
        QObject::connect(&f.game, &Game::changed, &f.game, [&told] { ++told; });
        const auto open = [&options] {
            QList<int> seats;
            for (int seat = 0; seat < MaxPlayers; ++seat)
                if (options.computerSeatOpen(seat))
                    seats << seat;
            return seats;
        };
        options.show();
        options.playersScroll_Change(3);
        options.chkComputer_Click(1, true);
        QCOMPARE(open(), (QList<int>{0, 1, 2}));

        told = 0;
        options.setNetwork(true);
        QCOMPARE(told, 1);
        QCOMPARE(open(), QList<int>{});
        options.playersScroll_Change(4);
        QCOMPARE(open(), QList<int>{});

        told = 0;
        options.setNetwork(false);
        QCOMPARE(told, 1);
        QCOMPARE(open(), (QList<int>{0, 1, 2, 3}));
        options.playersScroll_Change(2);
        QCOMPARE(open(), (QList<int>{0, 1}));
        // the tick made before survives the round trip and still counts
        QVERIFY(options.chkComputer[1]);
        f.game.menu.optionsStatistics = true; // no names to ask
        options.cmdOk_Click();
        QVERIFY(f.game.state.computerSeat[2]);
    }

    // The names dialog asks the people only; a computer's seat takes its
    // label, and the name remembered for that seat stays for a person.
    void namesAreAskedOfPeopleOnly_data()
    {
        QTest::addColumn<int>("players");
        QTest::addColumn<QList<int>>("computers");
        QTest::addColumn<bool>("serbian");
        QTest::newRow("the second of three") << 3 << QList<int>{2} << false;
        QTest::newRow("the first of two") << 2 << QList<int>{1} << false;
        QTest::newRow("the last of four, in Serbian") << 4 << QList<int>{4} << true;
        QTest::newRow("all of them") << 2 << QList<int>{1, 2} << false;
    }

    void namesAreAskedOfPeopleOnly()
    {
        QFETCH(int, players);
        QFETCH(QList<int>, computers);
        QFETCH(bool, serbian);
        QTemporaryDir dir;
        Remembered remembered(dir.filePath(QStringLiteral("zarn.ini")));
        for (int p = 1; p <= players; ++p)
            remembered.setName(p, QStringLiteral("Seat %1").arg(p));
        FakeUi ui;
        ScriptedDiceSource dice;
        Game game(ui, dice);
        game.remembered = &remembered;
        game.menu.language = serbian ? Language::Serbian : Language::English;
        game.state.PendingPlayerCount = players;
        for (int p : computers)
            game.computerChoice[p] = true;
        game.computers.pause(); // the names, not the play, are looked at here
        game.newGame.NewGame();

        QList<int> asked;
        while (game.frmNames.visible) {
            const int seat = game.frmNames.NameIndex;
            asked << seat;
            QVERIFY(!computers.contains(seat));
            QCOMPARE(game.frmNames.offsetLeft, (seat - 1) * NamesDialog::StepTwips);
            QCOMPARE(game.frmNames.txtName, QStringLiteral("Seat %1").arg(seat));
            game.frmNames.txtName_Change(QStringLiteral("Person %1").arg(seat));
            game.frmNames.cmdOk_Click();
        }
        QCOMPARE(asked.size() + computers.size(), players);
        QVERIFY(game.frmDices.loaded);
        QCOMPARE(game.state.CurrentPlayer, 1);
        const QString label = text(Text::ComputerLabel, serbian ? Language::Serbian : Language::English);
        for (int p = 1; p <= players; ++p) {
            const QString name = computers.contains(p) ? label : QStringLiteral("Person %1").arg(p);
            QCOMPARE(game.PlayerNames[p].trimmed(), name);
            QCOMPARE(game.sheet(p).caption, QStringLiteral(" %1 : ").arg(p) + name.leftJustified(NameWidth));
            QCOMPARE(remembered.name(p), computers.contains(p) ? QStringLiteral("Seat %1").arg(p) : name);
        }
        QCOMPARE(game.frmDices.caption.trimmed().endsWith(game.PlayerNames[1].trimmed()), true);
    }

    void sheetSaysComputerInTheLanguage()
    {
        GameFixture f(2, 2);
        f.game.menu.optionsStatistics = true;
        f.game.computerChoice[2] = true;
        f.game.state.PendingPlayerCount = 2;
        f.game.newGame.NewGame();
        QCOMPARE(f.game.computers.sheetLabel(1), QString());
        QCOMPARE(f.game.computers.sheetLabel(2), QStringLiteral("Computer"));
        MainMenu menu(f.game);
        menu.mnuSerbian_Click();
        QCOMPARE(f.game.computers.sheetLabel(2), QStringLiteral("Racunar"));
        QCOMPARE(menu.caption(MainMenu::mnuGameHint), QStringLiteral("&Savet"));
    }
};

QTEST_GUILESS_MAIN(ComputerPlayersTest)
#include "tst_computerplayers.moc"
