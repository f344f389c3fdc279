// SPDX-License-Identifier: GPL-3.0-or-later
#include "AutoPlayer.h"
#include "FakeUi.h"
#include "SheetChecks.h"
#include "play/DiceSource.h"
#include "play/NewGameFlow.h"
#include "play/Percentages.h"
#include "rules/CellText.h"

#include <QTest>

namespace {

// Counts the turns each player completed: one write that stood, per turn.
struct TurnCounter : ResultsRecorder {
    int bestScores = 0;
    void UpdateBestScores() override { ++bestScores; }
    void UpdateDuelScore() override {}
    void recordStatistics() override {}
};

} // namespace

// Whole games in every variant with one to four players, played by an automatic
// player through the same handlers a person uses; the finished sheets must add up.
class FullGameTest : public QObject {
    Q_OBJECT

private:
    void checkFinishedSheet(Game &game, int player)
    {
        const SheetWindow &sheet = game.sheet(player);
        const Grid &grid = sheet.griMain;
        int grandTotal = 0;
        for (int c = 0; c < grid.Cols; ++c) {
            int upper = 0, lower = 0;
            for (int r = 0; r < SheetRows; ++r) {
                QVERIFY2(grid.filled(r, c) && !grid.at(r, c).isAnnounced(),
                         qPrintable(QStringLiteral("player %1 cell %2,%3").arg(player).arg(r).arg(c)));
                if (isNumberRow(r))
                    upper += grid.value(r, c);
                if (isCombinationRow(r))
                    lower += grid.value(r, c);
            }
            if (upper >= 60)
                upper += 30;
            QCOMPARE(grid.value(UpperSum, c), upper);
            QCOMPARE(grid.value(Difference, c),
                     (grid.value(Max, c) - grid.value(Min, c)) * grid.value(Ones, c));
            QCOMPARE(grid.value(LowerSum, c), lower);
            const int total = grid.value(ColumnTotal, c);
            QCOMPARE(total, upper + grid.value(Difference, c) + lower);
            grandTotal += total;
        }
        QCOMPARE(sheet.result, std::optional<int>(grandTotal));
        // Every item is written, so what is still possible is what was achieved.
        const SheetFigures figures = game.percent.figures(player);
        for (int k = 0; k < 4; ++k) {
            QCOMPARE(figures.achievedMax[k], game.state.SectionMaxima[k]);
            QCOMPARE(figures.possible[k], figures.achieved[k]);
        }
        QCOMPARE(figures.achieved[3], grandTotal);
    }

private Q_SLOTS:
    void playsToTheEnd_data()
    {
        QTest::addColumn<int>("players");
        QTest::addColumn<int>("columnsOption");
        QTest::addColumn<bool>("decisions");
        for (int option = 0; option < 3; ++option)
            for (int players = 1; players <= 4; ++players)
                for (bool decisions : {false, true})
                    QTest::addRow("variant %d, %d players%s", option + 1, players, decisions ? ", announce/hand/undo" : "")
                        << players << option << decisions;
    }

    void playsToTheEnd()
    {
        QFETCH(int, players);
        QFETCH(int, columnsOption);
        QFETCH(bool, decisions);
        for (quint32 seed = 1; seed <= 3; ++seed) {
            FakeUi ui;
            RandomDiceSource dice(seed * 7919 + quint32(players * 10 + columnsOption));
            Game game(ui, dice);
            TurnCounter recorder;
            game.results = &recorder;
            game.state.PendingPlayerCount = players;
            game.state.ColumnsOption = variantAt(columnsOption);
            game.newGame.NewGame();
            for (int p = 1; p <= players; ++p)
                game.frmNames.cmdOk_Click();

            AutoPlayer bot(game, seed, {decisions, decisions});
            int undoChecks = 0;
            bot.onUndo = [&undoChecks](const QStringList &before, const QStringList &after) {
                ++undoChecks;
                QCOMPARE(after, before);
            };
            // the sum rows, the total and the figures agree with the cells
            // after every step, not only at the end
            QString badSum, badFigure, badControls;
            bot.afterStep = [&] {
                if (badSum.isEmpty())
                    badSum = firstBadSum(game);
                if (badFigure.isEmpty())
                    badFigure = firstBadFigure(game);
                // the windows offer exactly what the turn's phase allows
                if (badControls.isEmpty())
                    badControls = controlsDisagree(game);
            };
            QVERIFY(bot.playToEnd());
            QVERIFY2(badSum.isEmpty(), qPrintable(badSum));
            QVERIFY2(badFigure.isEmpty(), qPrintable(badFigure));
            QVERIFY2(badControls.isEmpty(), qPrintable(badControls));
            QCOMPARE(undoChecks, bot.undos());
            if (QTest::currentTestFailed())
                return;
            for (int p = 1; p <= players; ++p) {
                checkFinishedSheet(game, p);
                if (QTest::currentTestFailed())
                    return;
            }
            // every player had the same number of turns: one per player cell
            QCOMPARE(game.state.RoundNumber, game.state.columns() * 12 - 1);
            QCOMPARE(game.state.CurrentPlayer, players);
            QCOMPARE(recorder.bestScores, 1);
            if (decisions)
                QVERIFY(bot.announcements() > 0 && bot.handWrites() > 0 && bot.undos() > 0);
        }
    }
};

QTEST_GUILESS_MAIN(FullGameTest)
#include "tst_fullgame.moc"
