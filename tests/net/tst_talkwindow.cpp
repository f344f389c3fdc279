// SPDX-License-Identifier: GPL-3.0-or-later
#include "FakeUi.h"
#include "ScriptedDiceSource.h"
#include "net/TalkWindow.h"
#include "play/DiceSource.h"
#include "play/Game.h"
#include "play/NewGameFlow.h"

#include <QTest>

namespace {

// Members are built in declaration order: game needs ui and dice, and frmTalk needs game. Anything
// TalkWindow sends can then be read back from link.sent.
struct Chat {
    FakeUi ui;
    ScriptedDiceSource dice;
    Game game{ui, dice};
    RecordingNetLink link{2};
    TalkWindow frmTalk{game};

    Chat()
    {
        // The game is marked as networked and given the link after all members exist, so
        // TalkWindow sees a network game with somewhere to send.
        game.state.NetworkGame = true;
        game.Network = &link;
    }
};

} // namespace

class TestTalkWindow : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void keyPress_data();
    void keyPress();
    void longLineIsCut();
    void receivedLinesAreAppended();
    void shownInNetworkGamesOnly();
};

// Enter (13) sends only the text after the last line break, wherever the caret is, as "mes" plus
// the text plus "\r". For example, "a\r\nb\r\nsee you" sends "messee you\r". '&' moves the caret
// to the end, so 1 becomes 3 in "abc", and other keys send nothing.
void TestTalkWindow::keyPress_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("caret");
    QTest::addColumn<int>("key");
    QTest::addColumn<QStringList>("sent");
    QTest::addColumn<int>("caretAfter");

    const int enter = 13;
    QTest::newRow("a word") << "hello" << 5 << enter << QStringList{"meshello\r"} << 5;
    QTest::newRow("second line, CR LF") << "hello\r\nworld" << 12 << enter << QStringList{"mesworld\r"} << 12;
    QTest::newRow("second line, LF") << "hello\nworld" << 11 << enter << QStringList{"mesworld\r"} << 11;
    QTest::newRow("third line") << "a\r\nb\r\nsee you" << 13 << enter << QStringList{"messee you\r"} << 13;
    QTest::newRow("empty line after a break") << "hello\r\n" << 7 << enter << QStringList{"mes\r"} << 7;
    QTest::newRow("nothing typed at all") << "" << 0 << enter << QStringList{"mes\r"} << 0;
    QTest::newRow("Enter in the middle sends the last line") << "one\r\ntwo" << 1 << enter << QStringList{"mestwo\r"} << 1;
    QTest::newRow("& moves the caret to the end") << "abc" << 1 << int('&') << QStringList{} << 3;
    QTest::newRow("& at the end stays") << "abc" << 3 << int('&') << QStringList{} << 3;
    QTest::newRow("other keys send nothing") << "abc" << 1 << int('x') << QStringList{} << 1;
    // The tab is dropped from the sent line, so "a\tb" goes out as "mesab\r".
    QTest::newRow("tab is kept out of the line") << "a\tb" << 3 << enter << QStringList{"mesab\r"} << 3;
}

void TestTalkWindow::keyPress()
{
    QFETCH(QString, text);
    QFETCH(int, caret);
    QFETCH(int, key);
    QFETCH(QStringList, sent);
    QFETCH(int, caretAfter);

    Chat chat;
    chat.frmTalk.txtMe_Change(text);
    chat.frmTalk.txtMeSelStart = caret;
    chat.frmTalk.txtMe_KeyPress(key);
    QCOMPARE(chat.link.sent, sent);
    QCOMPARE(chat.frmTalk.txtMeSelStart, caretAfter);
    QCOMPARE(chat.frmTalk.txtMe, text); // nothing is ever cleared
}

void TestTalkWindow::longLineIsCut()
{
    Chat chat;
    // A line of MaxLine + 500 characters goes out cut to its first MaxLine, still framed by "mes"
    // and "\r".
    chat.frmTalk.txtMe_Change(QString(TalkWindow::MaxLine + 500, u'z'));
    chat.frmTalk.txtMe_KeyPress(13);
    QCOMPARE(chat.link.sent, QStringList{QStringLiteral("mes") + QString(TalkWindow::MaxLine, u'z') + u'\r'});
}

void TestTalkWindow::receivedLinesAreAppended()
{
    Chat chat;
    // Each received line is appended with CR LF, even an empty one, which gives
    // "hello\r\n\r\nbye\r\n". Receiving sends nothing back over the link.
    chat.frmTalk.receive(QStringLiteral("hello"));
    chat.frmTalk.receive(QString());
    chat.frmTalk.receive(QStringLiteral("bye"));
    QCOMPARE(chat.frmTalk.txtOthers, QStringLiteral("hello\r\n\r\nbye\r\n"));
    QVERIFY(chat.link.sent.isEmpty());
}

void TestTalkWindow::shownInNetworkGamesOnly()
{
    Chat chat;
    QCOMPARE(chat.frmTalk.caption, QStringLiteral("Talk"));
    // Two players are set up so that startVariant can begin a network game, and that start makes
    // the window visible.
    chat.game.state.PendingPlayerCount = 2;
    chat.game.menu.optionsStatistics = true; // no names dialog
    chat.game.startVariant(chat.game.state.ColumnsOption);
    QVERIFY(chat.frmTalk.visible());
    chat.game.state.NetworkGame = false;
    // A new game that is not networked hides the window again.
    chat.game.newGame.NewGame();
    QVERIFY(!chat.frmTalk.visible());
    // hidden, it sends nothing
    chat.frmTalk.txtMe_Change(QStringLiteral("anyone?"));
    chat.frmTalk.txtMe_KeyPress(13);
    QVERIFY(chat.link.sent.isEmpty());
}

QTEST_GUILESS_MAIN(TestTalkWindow)
#include "tst_talkwindow.moc"
