// SPDX-License-Identifier: GPL-3.0-or-later
#include "AutoPlayer.h"
#include "GameFixture.h"
#include "HeadlessGame.h"
#include "play/ComputerPlayer.h"
#include "play/Decisions.h"
#include "play/DiceFlow.h"
#include "play/GameReview.h"
#include "play/MainMenu.h"
#include "play/ReviewWorker.h"

#include <QTest>

namespace {

std::array<bool, MaxPlayers + 1> seatsOf(const Game &game)
{
    std::array<bool, MaxPlayers + 1> seats{};
    for (int p = 1; p <= MaxPlayers; ++p)
        seats[size_t(p)] = game.state.computerSeat[p];
    return seats;
}

} // namespace

// The review weighs each decision of a game against the engine's best move.
class ReviewTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The engine's own moves cost nothing by its own measure, and its
    // expectations at each turn end in the totals scored.
    void engineMovesLoseNothing_data()
    {
        QTest::addColumn<int>("players");
        QTest::addColumn<int>("variantOption");
        QTest::newRow("2 computers, 4 columns, 5 dice") << 2 << 0;
        QTest::newRow("1 computer, 6 columns") << 1 << 2;
    }

    void engineMovesLoseNothing()
    {
        QFETCH(int, players);
        QFETCH(int, variantOption);
        HeadlessGame h(quint32(90 + players), 0, variantOption);
        h.game.state.PendingPlayerCount = players;
        for (int p = 1; p <= players; ++p)
            h.game.computerChoice[p] = true;
        h.game.newGame.NewGame();
        AutoPlayer bot(h.game, 3, {});
        QVERIFY(bot.playToEnd());
        QVERIFY(h.game.state.GameOver);

        const std::optional<GameReview> review = reviewGame(h.game.record, seatsOf(h.game));
        QVERIFY(review.has_value());
        QVERIFY(review->over);
        const int turns = columnsOf(variantAt(variantOption)) * 12;
        QVERIFY(int(review->decisions.size()) >= players * turns); // a write a turn, at least
        for (const ReviewedDecision &d : review->decisions) {
            QVERIFY2(d.loss == 0, qPrintable(QStringLiteral("player %1, turn %2, entry %3: %4 lost")
                                                 .arg(d.player).arg(d.turn).arg(d.entry).arg(d.loss)));
            QCOMPARE(d.madeTotal, d.best.expectedTotal);
        }
        for (int p = 1; p <= players; ++p) {
            QVERIFY(review->computer[size_t(p)]);
            QCOMPARE(review->finalTotal[size_t(p - 1)], h.game.sheet(p).result.value_or(-1));
            const std::vector<double> &line = review->expected[size_t(p - 1)];
            QCOMPARE(int(line.size()), turns + 1); // each turn's start, then the total scored
            QCOMPARE(line.back(), double(review->finalTotal[size_t(p - 1)]));
            // before the last turn the engine knows the sheet but that one cell
            QVERIFY(std::abs(line[line.size() - 2] - line.back()) < 60);
        }
        QVERIFY(review->costliest().empty()); // nothing was lost
    }

    // Six sixes written as a zero in Ones is a bad move; writing them where
    // the engine would costs nothing.
    void badMoveLosesPoints()
    {
        GameFixture f(2, 1); // people, 4 columns, 6 dice
        f.writeTurn(0, 0, {6, 6, 6, 6, 6, 6}); // P1: Ones, down column: 0
        // P2 has the same first throw and plays his turn as the engine would
        f.diceSource.push({6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6});
        ComputerPlayer engine(f.game);
        QVERIFY(engine.playTurn());

        const std::optional<GameReview> review = reviewGame(f.game.record, {});
        QVERIFY(review.has_value());
        QVERIFY(!review->over);
        QVERIFY(review->decisions.size() >= 2);
        const ReviewedDecision &bad = review->decisions[0];
        QCOMPARE(bad.player, 1);
        QCOMPARE(bad.made.kind, engine::Action::Kind::Write);
        QCOMPARE(bad.made.row, 0);
        QVERIFY2(bad.loss > 20, qPrintable(QString::number(bad.loss)));
        QCOMPARE(bad.loss, bad.best.expectedTotal - bad.madeTotal);
        for (size_t i = 1; i < review->decisions.size(); ++i) {
            QCOMPARE(review->decisions[i].player, 2);
            QCOMPARE(review->decisions[i].loss, 0.0);
        }
        QCOMPARE(review->totalLoss(1), bad.loss);
        QCOMPARE(review->costliest(), std::vector<int>{0});
        QCOMPARE(moveInWords(bad.made, bad.dice, Variant::FourSix, Language::English),
                 QStringLiteral("write Ones in the down column"));
    }

    // A throw keeping the wrong dice is weighed over every outcome of the
    // dice thrown; keeping what the engine keeps costs nothing.
    void keepingTheWrongDiceLoses()
    {
        GameFixture f(1, 0); // 4 columns, 5 dice
        f.throwDice({5, 5, 5, 5, 1});
        // keep the one, throw the four fives again
        f.game.dice.User_Dice_Click(4);
        f.throwDice({2, 3, 4, 6});
        const std::optional<GameReview> review = reviewGame(f.game.record, {});
        QVERIFY(review.has_value());
        QCOMPARE(int(review->decisions.size()), 1);
        const ReviewedDecision &d = review->decisions[0];
        QCOMPARE(d.made.kind, engine::Action::Kind::Throw);
        QCOMPARE(d.throwNumber, 2);
        QVERIFY2(d.loss > 5, qPrintable(QString::number(d.loss)));
        QCOMPARE(moveInWords(d.made, d.dice, Variant::FourFive, Language::English), QStringLiteral("keep 1 and throw"));
        QCOMPARE(moveInWords(d.made, d.dice, Variant::FourFive, Language::Serbian), QStringLiteral("sacuvati 1 i baciti"));
    }

    // The costliest decisions: people's, costliest first, the earlier of two equal ones first.
    void costliestThreeInOrder()
    {
        GameReview r;
        r.players = 2;
        r.computer[2] = true;
        const QList<QPair<int, double>> made = {{1, 2.5}, {1, 0}, {2, 40}, {1, 7.25}, {1, 2.5}, {1, 1}, {1, 9}};
        for (const auto &[player, loss] : made) {
            ReviewedDecision d;
            d.player = player;
            d.loss = loss;
            r.decisions.push_back(d);
        }
        QCOMPARE(r.costliest(), (std::vector<int>{6, 3, 0}));
        QCOMPARE(r.costliest(5), (std::vector<int>{6, 3, 0, 4, 5}));
        QCOMPARE(r.totalLoss(1), 22.25);
        QCOMPARE(r.decisionCount(2), 1);
        // a game of computers alone shows the computers' own
        r.computer[1] = true;
        QCOMPARE(r.costliest(1), std::vector<int>{2});
    }

    // Off the window's thread: the same review, with its progress, and one
    // that is stopped never answers.
    void workerReviewsInTheBackground()
    {
        HeadlessGame h(5, 2, 0);
        AutoPlayer bot(h.game, 5, {true, true});
        QVERIFY(bot.playToEnd());
        const GameReview direct = *reviewGame(h.game.record, {});
        QVERIFY(direct.totalLoss(1) > 0); // random play loses points

        ReviewWorker worker;
        std::optional<GameReview> answered;
        worker.start(h.game.record, {}, [&](const GameReview &r) { answered = r; });
        QVERIFY(worker.running());
        worker.deliverAnswer();
        QVERIFY(answered.has_value());
        QVERIFY(!worker.running());
        QCOMPARE(worker.progress(), 1.0);
        QCOMPARE(answered->decisions.size(), direct.decisions.size());
        QCOMPARE(answered->totalLoss(2), direct.totalLoss(2));

        answered.reset();
        worker.start(h.game.record, {}, [&](const GameReview &r) { answered = r; });
        worker.cancel();
        worker.deliverAnswer();
        QVERIFY(!answered.has_value());
        // stopped from the progress callback
        int calls = 0;
        QVERIFY(!reviewGame(h.game.record, {}, [&](int, int) { return ++calls < 3; }).has_value());
        QCOMPARE(calls, 3);
    }

    // Review is offered with replay, and at the end of a game.
    void menuOffersReview()
    {
        HeadlessGame h(8, 1, 1);
        MainMenu menu(h.game);
        QVERIFY(!menu.enabled(MainMenu::mnuGameReview));
        QVERIFY(!menu.offersReview());
        h.game.dice.cmdThrow_Click();
        QVERIFY(menu.enabled(MainMenu::mnuGameReview));
        QVERIFY(!menu.offersReview());
        AutoPlayer bot(h.game, 1, {});
        QVERIFY(bot.playToEnd());
        QVERIFY(menu.offersReview());
    }
};

QTEST_GUILESS_MAIN(ReviewTest)
#include "tst_review.moc"
