// SPDX-License-Identifier: GPL-3.0-or-later
#include "ShellFixture.h"
#include "play/ReplayModel.h"
#include "shell/ReplayWindow.h"

#include <QLabel>
#include <QSlider>

// Game > Replay in the program: the window shows the record's positions, the
// keys move through it, and the game on the table stays as it is.
class ReplayWindowTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void replayFollowsTheKeysAndLeavesTheGame()
    {
        ShellFixture f;
        QAction *replay = f.window.action(MainMenu::mnuGameReplay);
        QVERIFY(!replay->isEnabled()); // nothing happened yet
        f.throwDice({6, 6, 6, 2, 3, 1});
        QTest::mouseClick(f.diceView()->cmdWrite(), Qt::LeftButton);
        f.clickCell(5, 1); // Sixes, free column: 18
        f.throwDice({1, 1, 4, 4, 5, 2});
        QVERIFY(replay->isEnabled());
        const QString liveSixes = f.sheet()->model()->resultText();

        replay->trigger();
        ReplayWindow *window = f.window.replayWindow();
        QVERIFY(window && window->isVisible());
        ReplayModel *model = window->model();
        QCOMPARE(model->moves(), 3);
        QCOMPARE(model->position(), 0);
        QCOMPARE(window->sheetViews().size(), 1);
        // the replay's sheet is its own, and takes no clicks
        QVERIFY(window->sheetViews()[0]->model() != f.sheet()->model());

        struct Key {
            Qt::Key key;
            int position;
        };
        for (const Key &k : {Key{Qt::Key_End, 3}, Key{Qt::Key_Left, 2}, Key{Qt::Key_Home, 0}, Key{Qt::Key_Right, 1},
                             Key{Qt::Key_Right, 2}}) {
            QTest::keyClick(window, k.key);
            QCOMPARE(model->position(), k.position);
            // a step back replays on a new game: the views paint that one
            QVERIFY(!window->grab().isNull());
            QCOMPARE(window->sheetViews().size(), 1);
        }
        // after the write, where the game offered Undo, the replay's sheet offers nothing
        SheetView *view = window->sheetViews()[0];
        QVERIFY(view->model()->cmdUndo.visible);
        QVERIFY(!view->cmdUndo()->isVisible());
        QTest::mouseClick(view, Qt::LeftButton, {}, view->cellGeometry(0, 0).center());
        QCOMPARE(model->position(), 2);
        QCOMPARE(cellText(model->game().sheet(1).griMain.at(0, 0)), QString());
        // the sixes stand, the second throw has not come yet
        QCOMPARE(cellText(model->game().sheet(1).griMain.at(5, 1)), QStringLiteral("18"));
        QCOMPARE(model->game().state.DiceValues[0], 6);
        QVERIFY(window->moveLabel()->text().contains(QStringLiteral("Move 2 of 3")));
        QCOMPARE(window->findChild<QSlider *>(QStringLiteral("replaySlider"))->value(), 2);
        QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("replayForward")), Qt::LeftButton);
        QCOMPARE(model->position(), 3);
        QCOMPARE(model->game().state.DiceValues[0], 1);

        // the game on the table is where it was, and goes on
        QCOMPARE(f.game.state.ThrowNumber, 2);
        QCOMPARE(f.game.state.DiceValues[2], 4);
        QCOMPARE(f.sheet()->model()->resultText(), liveSixes);
        QVERIFY(f.diceView()->cmdThrow()->isEnabled());

        // the language switch reaches the replay
        f.window.action(MainMenu::mnuSerbian)->trigger();
        QCOMPARE(window->windowTitle(), QStringLiteral("Ponavljanje partije"));
        QVERIFY(window->moveLabel()->text().startsWith(QStringLiteral("Potez 3 od 3")));
    }
};

QTEST_MAIN(ReplayWindowTest)
#include "tst_replaywindow.moc"
