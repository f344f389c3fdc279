// SPDX-License-Identifier: GPL-3.0-or-later
#include "NetHarness.h"
#include "play/NewGameFlow.h"
#include "play/Remembered.h"

#include <QTemporaryDir>
#include <QTest>

// The network settings offer the server and port of the last network game.
class NetSettingsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Each row sets the role chosen before OK and the address Remembered must hold afterwards; in
    // both rows the port must be the typed one.
    void offersAndKeepsTheLastServer_data()
    {
        QTest::addColumn<bool>("server");
        QTest::addColumn<QString>("expectedAddress");
        QTest::newRow("client") << false << QStringLiteral("127.0.0.1");
        // a server types no address: the one offered stays for the next time
        QTest::newRow("server") << true << QStringLiteral("old.host.example");
    }

    void offersAndKeepsTheLastServer()
    {
        QFETCH(bool, server);
        QFETCH(QString, expectedAddress);
        QTemporaryDir dir;
        // The settings file sits in a temporary directory, which is removed when the test ends, so
        // each run starts from only the values set below.
        Remembered remembered(dir.filePath(QStringLiteral("zarn.ini")));
        remembered.setServerAddress(QStringLiteral("old.host.example"));
        remembered.setPort(4321);

        NetCopy copy(2, 1);
        // The game must point at this Remembered before NewGame, because the dialog that NewGame
        // opens is filled from it, as the checks below show.
        copy.game.remembered = &remembered;
        copy.game.newGame.NewGame();
        NetLogDialog &dialog = copy.net.frmNetLog;
        QVERIFY(dialog.visible);
        QCOMPARE(dialog.txtServerAddress, QStringLiteral("old.host.example"));
        QCOMPARE(dialog.port, 4321);
        QVERIFY(!dialog.chkServer); // the role is asked every time

        const quint16 port = closedPort();
        // A port of 0 means no port was found, so the test stops here before OK is clicked.
        QVERIFY(port != 0);
        dialog.chkServer_Click(server);
        dialog.txtServerAddress = QStringLiteral("127.0.0.1");
        dialog.port = port;
        dialog.cmdOk_Click();

        QCOMPARE(remembered.serverAddress(), expectedAddress);
        QCOMPARE(remembered.port(), int(port));
    }

    // Cancel must write neither the typed address nor port 5000. Only the address was remembered
    // beforehand, so the port is still expected to read 0.
    void cancelKeepsWhatWasRemembered()
    {
        QTemporaryDir dir;
        Remembered remembered(dir.filePath(QStringLiteral("zarn.ini")));
        remembered.setServerAddress(QStringLiteral("old.host.example"));
        NetCopy copy(2, 1);
        copy.game.remembered = &remembered;
        copy.game.newGame.NewGame();
        copy.net.frmNetLog.txtServerAddress = QStringLiteral("typed.then.cancelled");
        copy.net.frmNetLog.port = 5000;
        copy.net.frmNetLog.cmdCancel_Click();
        QCOMPARE(remembered.serverAddress(), QStringLiteral("old.host.example"));
        QCOMPARE(remembered.port(), 0);
    }
};

// Runs the slots under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(NetSettingsTest)
#include "tst_netsettings.moc"
