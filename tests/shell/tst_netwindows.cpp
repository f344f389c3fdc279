// SPDX-License-Identifier: GPL-3.0-or-later
#include "FakeUi.h"
#include "LoopbackPorts.h"
#include "ScriptedDiceSource.h"
#include "net/NetPlay.h"
#include "play/DiceSource.h"
#include "play/Game.h"
#include "play/NewGameFlow.h"
#include "shell/ZarnApp.h"
#include "shell/ZarnWindow.h"
#include "shell/net/NetLogView.h"
#include "shell/net/NetWindows.h"
#include "shell/net/TalkView.h"
#include "shell/net/WaitView.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The main window with the network windows, as the program puts them together.
struct NetShell {
    // Declared before app because members are built in declaration order and app is constructed
    // from references to ui and dice; moving them below app would hand it unbuilt objects.
    FakeUi ui;
    ScriptedDiceSource dice;
    // The QTemporaryDir is removed with the fixture, so each test starts the program in a fresh,
    // empty directory.
    QTemporaryDir startupDir;
    ZarnApp app{ui, dice};
    // These references and the windows pointer are taken from app after it is built; they are only
    // names for its parts.
    Game &game = app.game;
    NetPlay &net = app.net;
    ZarnWindow &window = app.window;
    NetWindows *windows = app.netWindows;

    NetShell() { app.start(startupDir.path()); }

    // The player count and the network flag must be set before NewGame, which then opens the
    // settings dialog instead of starting a local game at once.
    void newNetworkGame(int players)
    {
        game.state.PendingPlayerCount = players;
        game.state.NetworkGame = true;
        game.newGame.NewGame();
    }
};

} // namespace

class TestNetWindows : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void settingsDialogAnswersItsModel();
    void waitWindowTellsWhyAndCancels();
    void chatWindowTypesAndShows();
    void f1ShowsTheNetworkTopic_data();
    void f1ShowsTheNetworkTopic();
};

// Every edit made in the dialog is written straight into net.frmNetLog. Cancel drops the network
// flag and leaves a local game with the two sheets that were asked for, but the port typed in
// stays.
void TestNetWindows::settingsDialogAnswersItsModel()
{
    NetShell s;
    QVERIFY(!s.windows->netLog()->isVisible());
    s.newNetworkGame(2);
    NetLogView *dialog = s.windows->netLog();
    QVERIFY(dialog->isVisible());
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Net Settings"));
    QCOMPARE(dialog->chkServer()->text(), QStringLiteral("Is this going to be a server?"));
    QCOMPARE(dialog->port()->value(), 1001);

    // Ticking the box makes this end the server, so the address field is disabled; a second click
    // clears it and enables the field again.
    QTest::mouseClick(dialog->chkServer(), Qt::LeftButton);
    QVERIFY(s.net.frmNetLog.chkServer);
    QVERIFY(!dialog->txtServerAddress()->isEnabled());
    QTest::mouseClick(dialog->chkServer(), Qt::LeftButton);
    QVERIFY(dialog->txtServerAddress()->isEnabled());
    QTest::keyClicks(dialog->txtServerAddress(), QStringLiteral("zarnhost:2001"));
    QCOMPARE(s.net.frmNetLog.txtServerAddress, QStringLiteral("zarnhost:2001"));
    dialog->port()->setValue(4321);
    QCOMPARE(s.net.frmNetLog.port, 4321);

    QTest::mouseClick(dialog->cmdCancel(), Qt::LeftButton);
    QVERIFY(!dialog->isVisible());
    QVERIFY(!s.game.state.NetworkGame);
    QCOMPARE(s.game.sheetCount(), 2);
    QCOMPARE(s.net.frmNetLog.port, 4321); // the port is kept for the run
}

void TestNetWindows::waitWindowTellsWhyAndCancels()
{
    NetShell s;
    // The test needs a nonzero port from closedPort before it tries to connect to it.
    const quint16 port = closedPort();
    QVERIFY(port != 0);

    s.newNetworkGame(2);
    QTest::keyClicks(s.windows->netLog()->txtServerAddress(), loopback(port));
    QTest::mouseClick(s.windows->netLog()->cmdOk(), Qt::LeftButton);
    WaitView *wait = s.windows->wait();
    QVERIFY(wait->isVisible());
    QCOMPARE(wait->windowTitle(), QStringLiteral("Client status"));
    QElapsedTimer timer;
    timer.start();
    // The wait is polled in 5 ms steps so that events run and the failed connection can report
    // itself; the loop gives up after 5000 ms.
    while (!s.net.frmWait.failed && timer.elapsed() < 5000)
        QTest::qWait(5);
    QVERIFY(s.net.frmWait.failed);
    // The label shows the model's status text, and that text names the port that could not be
    // reached.
    QCOMPARE(wait->lblStatus()->text(), s.net.frmWait.lblStatus);
    QVERIFY(wait->lblStatus()->text().contains(QString::number(port)));

    QTest::mouseClick(wait->cmdCancel(), Qt::LeftButton);
    QVERIFY(!wait->isVisible());
    QVERIFY(!s.game.state.NetworkGame);
    QCOMPARE(s.game.sheetCount(), 2);
}

void TestNetWindows::chatWindowTypesAndShows()
{
    NetShell s;
    QVERIFY(!s.windows->talkWindow()->isVisible()); // loaded hidden
    // The link records what the chat sends in link.sent, so the sent lines can be checked without
    // a real connection.
    RecordingNetLink link(2);
    s.game.Network = &link;
    QMdiSubWindow *active = s.window.mdiArea()->activeSubWindow();
    QVERIFY(active != nullptr);
    {
        ChangeGuard guard(s.game);
        s.game.state.NetworkGame = true;
        s.game.frmTalkVisible = true;
    }
    QVERIFY(s.windows->talkWindow()->isVisible());
    QCOMPARE(s.windows->talkWindow()->windowTitle(), QStringLiteral("Talk"));
    // Opening the chat does not activate its subwindow, so the sub-window that was active before
    // stays active.
    QCOMPARE(s.window.mdiArea()->activeSubWindow(), active); // the game keeps the keyboard

    QPlainTextEdit *me = s.windows->talk()->txtMe();
    me->setFocus();
    QTest::keyClicks(me, QStringLiteral("hi"));
    QTest::keyClick(me, Qt::Key_Return);
    QTest::keyClicks(me, QStringLiteral("yo"));
    // Return sends the line as "mes" plus the text plus a carriage return; "yo" is not sent until
    // the next Return, yet the edit keeps both lines.
    QCOMPARE(link.sent, QStringList{QStringLiteral("meshi\r")});
    QCOMPARE(me->toPlainText(), QStringLiteral("hi\nyo"));

    // "&" typed at the start of the text lands at its end
    QTextCursor cursor = me->textCursor();
    // The caret is moved to the very start before typing.
    cursor.setPosition(0);
    me->setTextCursor(cursor);
    QTest::keyClicks(me, QStringLiteral("&"));
    QCOMPARE(me->toPlainText(), QStringLiteral("hi\nyo&"));
    QTest::keyClick(me, Qt::Key_Return);
    // Only the line ended by this Return is sent ("yo&"), not the whole text of the edit.
    QCOMPARE(link.sent.last(), QStringLiteral("mesyo&\r"));

    // Each received text becomes its own line in the others' pane.
    s.net.frmTalk.receive(QStringLiteral("hello"));
    s.net.frmTalk.receive(QStringLiteral("there"));
    QCOMPARE(s.windows->talk()->txtOthers()->toPlainText(), QStringLiteral("hello\nthere"));

    // a local game hides it again
    s.game.Network = nullptr;
    s.game.state.NetworkGame = false;
    s.game.newGame.NewGame();
    // OK is pressed until the names dialog closes, whatever number of names it asks for.
    while (s.game.frmNames.visible)
        s.game.frmNames.cmdOk_Click();
    QVERIFY(!s.windows->talkWindow()->isVisible());
}

void TestNetWindows::f1ShowsTheNetworkTopic_data()
{
    QTest::addColumn<QString>("place");
    QTest::newRow("settings: address") << "txtServerAddress";
    QTest::newRow("settings: server box") << "chkServer";
    QTest::newRow("settings: port") << "txtPort";
    QTest::newRow("chat: own lines") << "txtMe";
    QTest::newRow("chat: others' lines") << "txtOthers";
}

void TestNetWindows::f1ShowsTheNetworkTopic()
{
    QFETCH(QString, place);
    NetShell s;
    // The spy counts helpRequested emissions and keeps their arguments.
    QSignalSpy help(s.windows, &NetWindows::helpRequested);
    QWidget *window = nullptr;
    // The chat fields only exist in a shown window after the chat is opened through the guard; the
    // settings fields need a new network game to bring up the dialog.
    if (place.startsWith(QLatin1String("txtMe")) || place.startsWith(QLatin1String("txtOthers"))) {
        ChangeGuard guard(s.game);
        s.game.state.NetworkGame = true;
        s.game.frmTalkVisible = true;
        window = s.windows->talk();
    } else {
        s.newNetworkGame(2);
        window = s.windows->netLog();
    }
    QVERIFY(window->isVisible());
    // The lookup is by object name, so each data row must match a child's objectName.
    QWidget *target = window->findChild<QWidget *>(place);
    QVERIFY(target);
    QTest::keyClick(target, Qt::Key_F1);
    QCOMPARE(help.size(), 1);
    // Each place gives exactly one request, and its first argument is 17 in every row.
    QCOMPARE(help.first().first().toInt(), 17);
}

QTEST_MAIN(TestNetWindows)
#include "tst_netwindows.moc"
