// SPDX-License-Identifier: GPL-3.0-or-later
#include "GameFixture.h"
#include "play/Decisions.h"
#include "play/DiceFlow.h"
#include "play/TurnFlow.h"

#include <QSignalSpy>
#include <QTest>

namespace {

// Counts what a finished game leaves for the best-score lists, the duel tally
// and the statistics.
struct CountingRecorder : ResultsRecorder {
    int bestScores = 0;
    int duels = 0;
    int statistics = 0;
    void UpdateBestScores() override { ++bestScores; }
    void UpdateDuelScore() override { ++duels; }
    void recordStatistics() override { ++statistics; }
};

} // namespace

// Passing the turn, rounds, the end of the game and the Check preview.
class TurnsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void turnPassesAndRoundsCount()
    {
        GameFixture f(3, 1);
        QCOMPARE(f.game.frmDices.caption, QStringLiteral("Throw dices, P1                  "));
        f.writeTurn(Ones, 1, {1, 2, 3, 4, 5, 6});
        QCOMPARE(f.game.state.CurrentPlayer, 2);
        QVERIFY(!f.grid(1).Enabled);
        QVERIFY(f.sheet(1).cmdUndo.visible);
        QVERIFY(!f.sheet(1).cmdCheck.visible);
        const DiceWindow &dice = f.game.frmDices;
        QCOMPARE(dice.caption, QStringLiteral("Throw dices, P2                  "));
        QCOMPARE(dice.lblTalk, QStringLiteral("Take a throw !"));
        QVERIFY(dice.enabled && dice.cmdThrow.enabled);
        QVERIFY(!dice.cmdWrite.enabled && !dice.cmdAssign.enabled);
        for (int i = 0; i < 6; ++i)
            QVERIFY(!dice.User_Dice[i].enabled && !f.game.state.KeptDice[i]);
        QCOMPARE(f.game.state.ThrowNumber, 1);
        QCOMPARE(f.game.state.RoundNumber, 0);
        f.writeTurn(Ones, 1, {1, 2, 3, 4, 5, 6});
        f.writeTurn(Ones, 1, {1, 2, 3, 4, 5, 6});
        QCOMPARE(f.game.state.CurrentPlayer, 1);
        QCOMPARE(f.game.state.RoundNumber, 1);
    }

    void writeIntoTheAnnounceColumnIsFinal()
    {
        GameFixture f(2, 1);
        f.writeTurn(Fours, 3, {4, 4, 1, 2, 3, 5}); // by hand after the first throw
        QCOMPARE(f.cell(Fours, 3, 1), QStringLiteral("8"));
        QVERIFY(!f.sheet(1).cmdUndo.visible);
        f.writeTurn(Fours, 1, {4, 4, 1, 2, 3, 5});
        QVERIFY(f.sheet(2).cmdUndo.visible);
    }

    void oneplayerGameEndsWithTheSheet()
    {
        GameFixture f(1, 1);
        CountingRecorder recorder;
        f.game.results = &recorder;
        f.fillAllBut(ZarnRow, 3, 1);
        f.writeTurn(ZarnRow, 3, {3, 3, 3, 3, 3, 1}); // 75, by hand
        QVERIFY(f.game.state.GameOver);
        QVERIFY(!f.game.frmDices.loaded);
        QVERIFY(!f.sheet(1).cmdUndo.visible && !f.sheet(1).cmdCheck.visible);
        QCOMPARE(f.cell(LowerSum, 3), QStringLiteral("81"));
        QCOMPARE(f.cell(ColumnTotal, 3), QStringLiteral("83"));
        // the total counts the cells: (12 + 0 + 8) in each filled column, and
        // 12 + 0 + 81 in the last one (the filled sum rows are mere fillers)
        QCOMPARE(f.sheet(1).resultText(), QStringLiteral("153"));
        QCOMPARE(recorder.bestScores, 1);
        QCOMPARE(recorder.duels, 0); // never for one player
        // the game is over: nothing more can be thrown
        f.diceSource.push({1, 1, 1, 1, 1, 1});
        f.game.dice.cmdThrow_Click();
        QCOMPARE(f.diceSource.pending(), 6);
    }

    void severalPlayersEndWithTheLastSheet()
    {
        GameFixture f(2, 0);
        CountingRecorder recorder;
        f.game.results = &recorder;
        f.fillAllBut(Straight, 0, 1);
        f.fillAllBut(Straight, 0, 2);
        f.click(0, 0); // no throw yet: the grid is disabled, nothing happens
        QCOMPARE(f.ui.beeps, 0);
        f.writeTurn(Straight, 0, {1, 2, 3, 4, 5});
        QCOMPARE(f.cell(ColumnTotal, 0, 1), QStringLiteral("53")); // 1 + 1 + (45 + 2 + 2 + 2)
        // the first sheet's total counts its cells: 3 * (12 + 0 + 8) + 12 + 0 + 51
        QCOMPARE(f.sheet(1).resultText(), QStringLiteral("123"));
        QVERIFY(!f.game.state.GameOver);
        QCOMPARE(f.game.state.CurrentPlayer, 2);
        QCOMPARE(recorder.bestScores, 0);
        QCOMPARE(recorder.statistics, 0);
        f.writeTurn(Straight, 0, {2, 3, 4, 5, 6});
        QVERIFY(f.game.state.GameOver);
        QCOMPARE(recorder.bestScores, 1);
        QCOMPARE(recorder.duels, 1);
        QCOMPARE(recorder.statistics, 1);
    }

    void tooManySavesSkipTheBestScores()
    {
        GameFixture f(1, 1);
        CountingRecorder recorder;
        f.game.results = &recorder;
        f.game.state.SaveLoadCount = 3;
        f.fillAllBut(ZarnRow, 3, 1);
        f.writeTurn(ZarnRow, 3, {3, 3, 3, 3, 3, 1});
        QVERIFY(f.game.state.GameOver);
        QCOMPARE(recorder.bestScores, 0);
        QCOMPARE(recorder.statistics, 1); // the statistics keep every finished game
        QCOMPARE(f.ui.messages.size(), 1);
        QVERIFY(f.ui.messages.first().endsWith(
            QStringLiteral("You cannot reach high scores, because you've already made your bonus of number of saving this game !")));
    }

    void checkPreviewShowsAndClears()
    {
        GameFixture f(1, 1);
        f.game.turn.setCheckPreviewMs(20);
        f.throwDice({6, 6, 6, 1, 2, 3});
        QVERIFY(f.sheet().cmdCheck.visible);
        QVERIFY(!f.grid().Enabled);
        f.game.turn.cmdCheck_Click();
        QVERIFY(f.grid().Enabled);
        QVERIFY(!f.game.frmDices.enabled);
        f.click(Sixes, 2); // column rules do not apply to a preview
        QCOMPARE(cellText(f.sheet().shownCell(Sixes, 2)), QStringLiteral("18"));
        QCOMPARE(cellText(f.sheet().shownCell(UpperSum, 2)), QStringLiteral("93"));
        // shown over the sheet, not written into it
        QCOMPARE(f.cell(Sixes, 2), QString());
        QCOMPARE(f.cell(UpperSum, 2), QString());
        QCOMPARE(f.sheet().resultText(), QString());
        QVERIFY(!f.grid().Enabled);
        QVERIFY(f.game.turn.checkTimerActive());
        QTRY_VERIFY_WITH_TIMEOUT(!f.sheet().preview, 5000);
        QCOMPARE(cellText(f.sheet().shownCell(Sixes, 2)), QString());
        QCOMPARE(cellText(f.sheet().shownCell(UpperSum, 2)), QString());
        QVERIFY(f.game.frmDices.enabled);
        QVERIFY(!f.grid().Enabled);
        QVERIFY(f.sheet().cmdCheck.enabled);
        QCOMPARE(f.ui.beeps, 0);
        QCOMPARE(f.game.state.CurrentPlayer, 1);
        QCOMPARE(f.game.state.ThrowNumber, 2);
    }

    void checkRefusals_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("beeps");
        QTest::newRow("non-number row") << int(Max) << 1;
        QTest::newRow("filled cell") << int(Ones) << 2;
        QTest::newRow("sum row") << int(UpperSum) << 2;
    }

    void checkRefusals()
    {
        QFETCH(int, row);
        QFETCH(int, beeps);
        GameFixture f(1, 1);
        f.fill(Ones, 1, QStringLiteral("3"));
        f.throwDice({6, 6, 6, 1, 2, 3});
        f.game.turn.cmdCheck_Click();
        f.click(row, 1);
        QCOMPARE(f.ui.beeps, beeps);
        QVERIFY(!f.grid().Enabled);
        QVERIFY(f.game.frmDices.enabled);
        QVERIFY(f.sheet().cmdCheck.enabled);
        QVERIFY(!f.game.state.CheckMode);
        QCOMPARE(f.cell(Max, 1), QString());
        // the turn goes on normally
        f.game.decisions.cmdWrite_Click();
        f.click(Twos, 1);
        QCOMPARE(f.cell(Twos, 1, 1), QStringLiteral("2"));
    }

    void checkAfterTheThirdThrowKeepsTheGridEnabled()
    {
        GameFixture f(1, 1);
        f.throwDice({6, 6, 6, 1, 2, 3});
        f.throwDice({6, 6, 6, 1, 2, 3});
        f.throwDice({6, 6, 6, 1, 2, 3});
        QVERIFY(f.grid().Enabled);
        f.game.turn.cmdCheck_Click();
        f.click(Sixes, 1);
        QCOMPARE(cellText(f.sheet().shownCell(Sixes, 1)), QStringLiteral("18"));
        f.game.turn.tmrCheck_Timer();
        QCOMPARE(cellText(f.sheet().shownCell(Sixes, 1)), QString());
        QVERIFY(f.grid().Enabled);
        QVERIFY(!f.game.frmDices.enabled);
        f.click(Ones, 0);
        QCOMPARE(f.cell(Ones, 0), QStringLiteral("1"));
    }

    // Windows repaint on the change notice: one per outside event, however
    // deep the handlers nest, for every listener connected at any time.
    void changeNoticeReachesEveryListenerOncePerEvent()
    {
        GameFixture f(2, 1);
        QSignalSpy spy(&f.game, &Game::changed);
        int lambdaCalls = 0;
        // the game itself as the context: the same as a connection without one
        QMetaObject::Connection lambda = QObject::connect(&f.game, &Game::changed, &f.game, [&] { ++lambdaCalls; });
        f.throwDice({1, 1, 1, 2, 3, 4});
        QCOMPARE(spy.count(), 1);
        f.game.decisions.cmdWrite_Click();
        f.click(Ones, 0); // click, cell rule, write, sums, turn passing: one event
        QCOMPARE(spy.count(), 3);
        QCOMPARE(lambdaCalls, 3);

        QObject::disconnect(lambda);
        QObject late;
        int lateCalls = 0;
        QObject::connect(&f.game, &Game::changed, &late, [&] { ++lateCalls; });
        QObject::disconnect(&f.game, nullptr, &late, nullptr); // wholesale, then again by name
        QObject::connect(&f.game, &Game::changed, &late, [&] { ++lateCalls; });
        f.throwDice({2, 2, 2, 3, 4, 5});
        QCOMPARE(spy.count(), 4);
        QCOMPARE(lambdaCalls, 3);
        QCOMPARE(lateCalls, 1);
    }
};

QTEST_GUILESS_MAIN(TurnsTest)
#include "tst_turns.moc"
