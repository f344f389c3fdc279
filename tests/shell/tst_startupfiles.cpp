// SPDX-License-Identifier: GPL-3.0-or-later
#include "FakeUi.h"
#include "ScriptedDiceSource.h"
#include "play/Remembered.h"
#include "shell/ZarnApp.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

// What the program says about its settings file as it starts: one line when
// the file cannot be used, nothing when it can.
class StartupFilesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void settingsFileThatCannotBeUsedIsNamedOnce()
    {
        QTemporaryDir dir;
        const QString settings = dir.filePath(QStringLiteral("Zarn.conf"));
        // A FIFO is put where the settings file goes: the path exists but is not a regular file,
        // so the program cannot use it as its settings file.
        QCOMPARE(::mkfifo(QFile::encodeName(settings).constData(), 0600), 0);
        Remembered remembered(settings);
        FakeUi ui;
        ScriptedDiceSource dice;
        ZarnApp app(ui, dice, &remembered);
        app.start(dir.path());
        // A single message, holding the path in native form and the warning text, all on one line.
        QCOMPARE(ui.messages.size(), 1);
        QVERIFY2(ui.messages[0].contains(QDir::toNativeSeparators(settings)), qPrintable(ui.messages[0]));
        QVERIFY2(ui.messages[0].contains(QStringLiteral("starts without the names")), qPrintable(ui.messages[0]));
        QVERIFY(!ui.messages[0].contains(u'\n'));
    }

    void usableSettingsFileSaysNothing()
    {
        QTemporaryDir dir;
        // No settings file exists in the new temporary folder, and a missing file must not produce
        // any message.
        Remembered remembered(dir.filePath(QStringLiteral("Zarn.conf")));
        FakeUi ui;
        ScriptedDiceSource dice;
        ZarnApp app(ui, dice, &remembered);
        app.start(dir.path());
        QVERIFY2(ui.messages.isEmpty(), qPrintable(ui.messages.join(u'\n')));
    }
};

QTEST_MAIN(StartupFilesTest)
#include "tst_startupfiles.moc"
