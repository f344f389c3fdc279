// SPDX-License-Identifier: GPL-3.0-or-later
#include "ShellFixture.h"
#include "AutoPlayer.h"
#include "play/ReplayModel.h"
#include "shell/ReplayWindow.h"
#include "shell/ReviewChart.h"
#include "shell/ReviewWindow.h"

#include <QLabel>
#include <QPrinterInfo>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QToolButton>

// Game > Review in the program: offered once the game is over, worked out in
// the background, and each costly decision opens its position in the replay.
class ReviewWindowTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void reviewOpensItsDecisionsInTheReplay()
    {
        ShellFixture f;
        QVERIFY(!f.window.action(MainMenu::mnuGameReview)->isEnabled());
        QVERIFY(!f.window.reviewOffer()->isVisible());
        // a bad first write: five sixes as a zero in Ones
        f.throwDice({6, 6, 6, 6, 6, 2});
        QTest::mouseClick(f.diceView()->cmdWrite(), Qt::LeftButton);
        f.clickCell(0, 0);
        QVERIFY(f.window.action(MainMenu::mnuGameReview)->isEnabled());

        f.window.action(MainMenu::mnuGameReview)->trigger();
        ReviewWindow *review = f.window.reviewWindow();
        QVERIFY(review && review->isVisible());
        QVERIFY(review->progressBar()->isVisible() || review->ready());
        review->worker().deliverAnswer();
        QVERIFY(review->ready());
        QVERIFY(!review->progressBar()->isVisible());
        QCOMPARE(int(review->review()->decisions.size()), 1);
        QVERIFY(review->review()->decisions[0].loss > 10);
        QPushButton *show = review->showButtons()[0];
        QVERIFY(show->isVisible());
        QVERIFY(!review->showButtons()[1]->isVisible());
        QVERIFY(!review->grab().isNull()); // the chart paints

        QTest::mouseClick(show, Qt::LeftButton);
        ReplayWindow *replay = f.window.replayWindow();
        QVERIFY(replay && replay->isVisible());
        // where the decision was made: after the throw, before the write
        QCOMPARE(replay->model()->position(), 1);
        QCOMPARE(replay->model()->game().state.DiceValues[0], 6);

        // printed without a printer: a PDF, and the player is told where
        QTemporaryDir pdfs;
        const QString pdf = review->print(pdfs.path());
        QVERIFY(!pdf.isEmpty() || !QPrinterInfo::defaultPrinter().isNull());

        f.window.action(MainMenu::mnuSerbian)->trigger();
        QCOMPARE(review->windowTitle(), QStringLiteral("Analiza partije"));
    }

    void offeredWhenTheGameIsOver()
    {
        ShellFixture f;
        AutoPlayer bot(f.game, 4, {});
        QVERIFY(bot.playToEnd());
        QTest::qWait(50); // the window follows at the next frame at the latest
        QVERIFY(f.game.state.GameOver);
        QVERIFY(f.window.reviewOffer()->isVisibleTo(&f.window));
        QCOMPARE(f.window.reviewOffer()->text(), QStringLiteral("Review the game"));
    }
};

QTEST_MAIN(ReviewWindowTest)
#include "tst_reviewwindow.moc"
