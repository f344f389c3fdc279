// SPDX-License-Identifier: GPL-3.0-or-later
#include "FakeUi.h"
#include "ScriptedDiceSource.h"
#include "play/Game.h"
#include "play/MainMenu.h"
#include "play/NewGameFlow.h"
#include "play/Remembered.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// What stands at `path` itself (a link is a link), so that a test can tell it was left in place.
mode_t kindOf(const QString &path)
{
    struct stat info {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & S_IFMT : 0;
}

QString speedName(std::optional<ComputerSpeed> speed)
{
    if (!speed)
        return QStringLiteral("none");
    switch (*speed) {
    case ComputerSpeed::Slow: return QStringLiteral("slow");
    case ComputerSpeed::Normal: return QStringLiteral("normal");
    case ComputerSpeed::Fast: return QStringLiteral("fast");
    case ComputerSpeed::Instant: return QStringLiteral("instant");
    }
    return QStringLiteral("?");
}

// A game with its own settings file, in which seats 1 and 2 remember "Ana" and "Bob".
struct RememberingGame {
    QTemporaryDir dir;
    Remembered remembered{dir.filePath(QStringLiteral("zarn.ini"))};
    FakeUi ui;
    ScriptedDiceSource dice;
    Game game{ui, dice};

    RememberingGame()
    {
        remembered.setName(1, QStringLiteral("Ana"));
        remembered.setName(2, QStringLiteral("Bob"));
        game.remembered = &remembered;
    }
};

} // namespace

// What is remembered between runs, and where the names dialog offers it.
class RememberedTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // A settings file edited by hand or left by another version: only values
    // the program could have written come back.
    void readBackChecksValues_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QString>("what"); // which answer to read
        QTest::addColumn<QVariant>("expected");

        QTest::newRow("name") << "names/seat2" << QVariant("Ana") << "name2" << QVariant("Ana");
        QTest::newRow("name, blanks after it") << "names/seat2" << QVariant(" Ana  ") << "name2" << QVariant(" Ana");
        QTest::newRow("name too long") << "names/seat2" << QVariant("A name of twenty-five ch.") << "name2"
                                       << QVariant("A name of twenty-fiv");
        QTest::newRow("name with controls and ~") << "names/seat2" << QVariant("A~n\ta\x7f") << "name2" << QVariant("Ana");
        QTest::newRow("seat 0") << "names/seat0" << QVariant("Ana") << "name0" << QVariant(QString());
        QTest::newRow("seat 5") << "names/seat5" << QVariant("Ana") << "name5" << QVariant(QString());
        QTest::newRow("server") << "network/server" << QVariant(" host.example:2000 ") << "server"
                                << QVariant("host.example:2000");
        QTest::newRow("server with a line break") << "network/server" << QVariant("a\nb") << "server" << QVariant(QString());
        QTest::newRow("server too long") << "network/server" << QVariant(QString(256, u'h')) << "server"
                                         << QVariant(QString());
        QTest::newRow("port") << "network/port" << QVariant(2001) << "port" << QVariant(2001);
        QTest::newRow("port 0") << "network/port" << QVariant(0) << "port" << QVariant(0);
        QTest::newRow("port too high") << "network/port" << QVariant(65536) << "port" << QVariant(0);
        QTest::newRow("port not a number") << "network/port" << QVariant("ten") << "port" << QVariant(0);
        QTest::newRow("folder gone") << "files/gameFolder" << QVariant("/no/such/folder/anywhere") << "folder"
                                     << QVariant(QString());
        // the speed comes back as its menu entry, or not at all
        QTest::newRow("speed") << "options/computerSpeed" << QVariant("instant") << "speed" << QVariant("instant");
        QTest::newRow("speed slow") << "options/computerSpeed" << QVariant("slow") << "speed" << QVariant("slow");
        QTest::newRow("speed unknown") << "options/computerSpeed" << QVariant("warp") << "speed" << QVariant("none");
        QTest::newRow("speed as a number") << "options/computerSpeed" << QVariant(3) << "speed" << QVariant("none");
    }

    void readBackChecksValues()
    {
        QFETCH(QString, key);
        QFETCH(QVariant, stored);
        QFETCH(QString, what);
        QFETCH(QVariant, expected);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("zarn.ini"));
        {
            QSettings raw(path, QSettings::IniFormat);
            raw.setValue(key, stored);
        }
        const Remembered remembered(path);
        QVariant answer;
        if (what.startsWith(QStringLiteral("name")))
            answer = remembered.name(what.mid(4).toInt());
        else if (what == QStringLiteral("server"))
            answer = remembered.serverAddress();
        else if (what == QStringLiteral("port"))
            answer = remembered.port();
        else if (what == QStringLiteral("speed"))
            answer = speedName(remembered.computerSpeed());
        else
            answer = remembered.gameFolder();
        QCOMPARE(answer, expected);
    }

    void valuesOutliveTheRun()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("zarn.ini"));
        {
            Remembered remembered(path);
            remembered.setName(1, QStringLiteral("Ana"));
            remembered.setName(4, QStringLiteral("Dan").leftJustified(20)); // as the dialog pads it
            remembered.setName(5, QStringLiteral("Nobody's seat"));
            remembered.setServerAddress(QStringLiteral("10.0.0.7"));
            remembered.setPort(4242);
            remembered.setPort(0); // not a port a game can use: the last good one stays
            remembered.setGameFolder(dir.path());
            remembered.setComputerSpeed(ComputerSpeed::Fast);
        }
        const Remembered later(path);
        QCOMPARE(speedName(later.computerSpeed()), QStringLiteral("fast"));
        QCOMPARE(later.name(1), QStringLiteral("Ana"));
        QCOMPARE(later.name(2), QString());
        QCOMPARE(later.name(4), QStringLiteral("Dan"));
        QCOMPARE(later.serverAddress(), QStringLiteral("10.0.0.7"));
        QCOMPARE(later.port(), 4242);
        QCOMPARE(later.gameFolder(), dir.path());
        const QSettings raw(path, QSettings::IniFormat);
        QCOMPARE(raw.value(QStringLiteral("names/seat4")).toString(), QStringLiteral("Dan"));
        QVERIFY(!raw.contains(QStringLiteral("names/seat5")));
    }

    // A settings file that is not an ordinary file is neither waited on nor
    // read nor replaced: the run starts with nothing remembered, keeps what is
    // set in memory, and names the file it refused. An alarm ends the test if
    // anything blocks on the pipe.
    void settingsFileThatIsNotAFile_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::newRow("pipe") << "pipe";
        QTest::newRow("folder") << "folder";
        QTest::newRow("loop of links") << "loop";
        QTest::newRow("link to a device") << "device";
    }

    void settingsFileThatIsNotAFile()
    {
        QFETCH(QString, entry);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Zarn.conf"));
        if (entry == QStringLiteral("pipe"))
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        else if (entry == QStringLiteral("folder"))
            QVERIFY(QDir().mkdir(path));
        else if (entry == QStringLiteral("loop"))
            QVERIFY(QFile::link(path + QStringLiteral(".other"), path) && QFile::link(path, path + QStringLiteral(".other")));
        else
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
        const mode_t before = kindOf(path);

        ::alarm(30);
        {
            Remembered remembered(path);
            QCOMPARE(remembered.refusedFile(), path);
            QCOMPARE(remembered.name(1), QString());
            QCOMPARE(remembered.port(), 0);
            // a device is never written to, even by a test of the refusal
            if (entry != QStringLiteral("device")) {
                remembered.setName(1, QStringLiteral("Ana"));
                remembered.setPort(2001);
                remembered.setComputerSpeed(ComputerSpeed::Slow);
                QCOMPARE(remembered.name(1), QStringLiteral("Ana"));
                QCOMPARE(remembered.port(), 2001);
                QCOMPARE(speedName(remembered.computerSpeed()), QStringLiteral("slow"));
            }
        }
        ::alarm(0);
        QCOMPARE(kindOf(path), before);
        QVERIFY(!QFileInfo::exists(path + QStringLiteral(".lock")));
    }

    // A link to an ordinary file is used like the file: read through, and
    // written through without being replaced.
    void settingsFileBehindALink()
    {
        QTemporaryDir dir;
        const QString real = dir.filePath(QStringLiteral("dotfiles/zarn.ini"));
        const QString path = dir.filePath(QStringLiteral("Zarn.conf"));
        QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("dotfiles"))));
        {
            QSettings raw(real, QSettings::IniFormat);
            raw.setValue(QStringLiteral("names/seat1"), QStringLiteral("Ana"));
        }
        QVERIFY(QFile::link(real, path));
        {
            Remembered remembered(path);
            QCOMPARE(remembered.refusedFile(), QString());
            QCOMPARE(remembered.name(1), QStringLiteral("Ana"));
            remembered.setName(2, QStringLiteral("Bob"));
        }
        QVERIFY(QFileInfo(path).isSymLink());
        QCOMPARE(QSettings(real, QSettings::IniFormat).value(QStringLiteral("names/seat2")).toString(), QStringLiteral("Bob"));
    }

    // A seat whose name was entered earlier in this run keeps that name as the
    // default; the others are offered what was entered for them last time.
    void namesDialogOffersRememberedNames()
    {
        RememberingGame r;
        Game &game = r.game;
        Remembered &remembered = r.remembered;
        game.PlayerNames[2] = QStringLiteral("Kept").leftJustified(20);
        game.state.PendingPlayerCount = 3;
        game.newGame.NewGame();

        QVERIFY(game.frmNames.visible);
        QCOMPARE(game.frmNames.txtName, QStringLiteral("Ana"));
        game.frmNames.cmdOk_Click();
        QCOMPARE(game.frmNames.txtName, QStringLiteral("Kept").leftJustified(20));
        game.frmNames.txtName_Change(QStringLiteral("Bea"));
        game.frmNames.cmdOk_Click();
        QCOMPARE(game.frmNames.txtName, QString()); // nothing anywhere for seat 3
        game.frmNames.txtName_Change(QStringLiteral("Cid"));
        game.frmNames.cmdOk_Click();
        QVERIFY(!game.frmNames.visible);
        QCOMPARE(game.PlayerNames[1], QStringLiteral("Ana").leftJustified(20));
        QCOMPARE(game.sheet(1).caption, QStringLiteral(" 1 : Ana                 "));

        QCOMPARE(remembered.name(1), QStringLiteral("Ana"));
        QCOMPARE(remembered.name(2), QStringLiteral("Bea"));
        QCOMPARE(remembered.name(3), QStringLiteral("Cid"));
        // the fourth seat was not asked: its name stays unset, as the duel tally expects
        QVERIFY(game.PlayerNames[4].isEmpty());
    }

    // The speed chosen in the menu is the one the next run starts with; a
    // run with nothing remembered starts at Normal.
    void computerSpeedOutlivesTheRun()
    {
        RememberingGame r;
        r.game.newGame.startProgram();
        QCOMPARE(r.game.menu.computerSpeed, ComputerSpeed::Normal);
        MainMenu(r.game).mnuSpeed_Click(ComputerSpeed::Instant);

        FakeUi ui;
        ScriptedDiceSource dice;
        Game next(ui, dice);
        Remembered settings(r.dir.filePath(QStringLiteral("zarn.ini")));
        next.remembered = &settings;
        next.newGame.startProgram();
        QCOMPARE(next.menu.computerSpeed, ComputerSpeed::Instant);
        QVERIFY(MainMenu(next).checked(MainMenu::mnuSpeedInstant));
        QVERIFY(!MainMenu(next).checked(MainMenu::mnuSpeedNormal));
    }

    // Every copy of a network game shows the same text for the seat being
    // named, so names remembered on one computer are neither offered nor kept.
    void networkGameLeavesNamesAlone()
    {
        RememberingGame r;
        Game &game = r.game;
        RecordingNetLink link(1, true);
        game.state.NetworkGame = true;
        game.Network = &link;
        game.state.PlayerCount = 2;
        game.startVariant(game.state.ColumnsOption);

        QVERIFY(game.frmNames.visible && game.frmNames.enabled);
        QCOMPARE(game.frmNames.txtName, QString());
        game.frmNames.txtName_Change(QStringLiteral("Al"));
        game.frmNames.cmdOk_Click();
        QCOMPARE(game.frmNames.txtName, QString());
        QCOMPARE(r.remembered.name(1), QStringLiteral("Ana"));
        QCOMPARE(link.sent, (QStringList{"txtAl~", "cOK"}));
    }
};

QTEST_GUILESS_MAIN(RememberedTest)
#include "tst_remembered.moc"
