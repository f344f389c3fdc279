// SPDX-License-Identifier: GPL-3.0-or-later
#include "ShellFixture.h"

#include "play/ComputerTurns.h"
#include "store/SavedGameFile.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>

#include <functional>

// Windows that wait for the player's answer hold the computer players.
class TestModalWatch : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void computerWaitsBehindAWaitingWindow_data();
    void computerWaitsBehindAWaitingWindow();
    void saveAsStoresThePositionOnScreen();
};

namespace {

// Player 1 has written; player 2, a computer at instant speed, is next.
void computerAfterThePerson(ShellFixture &f)
{
    f.game.menu.optionsStatistics = true; // no names to ask
    f.game.menu.computerSpeed = ComputerSpeed::Instant;
    f.game.computerChoice[2] = true;
    f.game.state.PendingPlayerCount = 2;
    f.window.mainMenu().mnuGameNew_Click();
    f.throwDice({1, 1, 2, 3, 4, 5});
    QTest::mouseClick(f.diceView()->cmdWrite(), Qt::LeftButton);
    f.clickCell(Ones, 1);
}

} // namespace

using OpenWindow = std::function<QWidget *(ShellFixture &)>;
Q_DECLARE_METATYPE(OpenWindow)

void TestModalWatch::computerWaitsBehindAWaitingWindow_data()
{
    QTest::addColumn<OpenWindow>("open");
    QTest::newRow("Save As") << OpenWindow([](ShellFixture &f) -> QWidget * {
        f.window.action(MainMenu::mnuGameSaveAs)->trigger();
        return f.window.findChild<QFileDialog *>(QStringLiteral("cmdOpen"));
    });
    QTest::newRow("Open") << OpenWindow([](ShellFixture &f) -> QWidget * {
        f.window.action(MainMenu::mnuGameOpen)->trigger();
        return f.window.findChild<QFileDialog *>(QStringLiteral("cmdOpen"));
    });
    QTest::newRow("message box") << OpenWindow([](ShellFixture &f) -> QWidget * {
        f.window.showMessage(QStringLiteral("x"), QStringLiteral("Zarn")); // shown once the event is over
        if (!QTest::qWaitFor([&f] { return f.window.findChild<QMessageBox *>(QStringLiteral("MessageBox")); }))
            return nullptr;
        return f.window.findChild<QMessageBox *>(QStringLiteral("MessageBox"));
    });
}

void TestModalWatch::computerWaitsBehindAWaitingWindow()
{
    QFETCH(OpenWindow, open);
    ShellFixture f;
    computerAfterThePerson(f);
    QCOMPARE(f.game.state.CurrentPlayer, 2);
    QVERIFY(f.game.computers.waiting());

    QWidget *window = open(f);
    QVERIFY(window && window->isVisible());
    QCOMPARE(QApplication::activeModalWidget(), window);
    QVERIFY(f.game.computers.paused());
    QVERIFY(!f.game.computers.waiting());
    f.game.computers.stepNow(); // a tick that was due already does nothing
    QCOMPARE(f.game.state.CurrentPlayer, 2);
    QCOMPARE(f.game.state.ThrowNumber, 1);

    // closed: the computer goes on, after the grace for the person's Undo
    QMetaObject::invokeMethod(window, "reject");
    QVERIFY(!f.game.computers.paused());
    QVERIFY(f.game.computers.scheduledMs() >= ComputerTurns::UndoGraceMs);
    f.game.computers.stepNow();
    QCOMPARE(f.game.state.CurrentPlayer, 1);
}

void TestModalWatch::saveAsStoresThePositionOnScreen()
{
    ShellFixture f;
    computerAfterThePerson(f);
    f.window.action(MainMenu::mnuGameSaveAs)->trigger();
    QFileDialog *dialog = f.window.findChild<QFileDialog *>(QStringLiteral("cmdOpen"));
    QVERIFY(dialog && dialog->isVisible());
    // the computer's turn was due behind the dialog; it stays undone
    f.game.computers.stepNow();
    const QString path = f.startupDir.filePath(QStringLiteral("behind.zrn"));
    dialog->selectFile(path);
    QMetaObject::invokeMethod(dialog, "accept");

    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    SavedGame saved;
    QVERIFY(!decodeSavedGame(file.readAll(), saved));
    QCOMPARE(saved.CurrentPlayer, 2);
    for (int p = 1; p <= 2; ++p)
        for (int r = 0; r < SheetRows; ++r)
            for (int c = 0; c < f.game.state.columns(); ++c)
                QVERIFY(saved.players[p - 1].cells[r][c] == f.game.sheet(p).griMain.at(r, c));
    QCOMPARE(cellText(saved.players[0].cells[Ones][1]), QStringLiteral("2"));
    // and the computer plays on once the dialog has gone
    QVERIFY(f.game.computers.waiting());
}

QTEST_MAIN(TestModalWatch)
#include "tst_modalwatch.moc"
