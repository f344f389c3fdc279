// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/HelpWindow.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTest>

// Where the program looks for its help file: beside itself in a build folder,
// under the prefix's share folder once installed; and how its window closes.
class HelpFileTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void foundBesideOrInstalled_data()
    {
        QTest::addColumn<bool>("beside");
        QTest::addColumn<bool>("installed");
        QTest::addColumn<QString>("expected");
        QTest::newRow("build folder") << true << false << "beside";
        QTest::newRow("installed") << false << true << "installed";
        QTest::newRow("both: the program's own folder first") << true << true << "beside";
        // with neither, help shows nothing, quietly, as it always did
        QTest::newRow("neither") << false << false << "beside";
    }

    void foundBesideOrInstalled()
    {
        QFETCH(bool, beside);
        QFETCH(bool, installed);
        QFETCH(QString, expected);
        QTemporaryDir prefix;
        const QDir bin(prefix.filePath(QStringLiteral("bin")));
        QVERIFY(QDir().mkpath(bin.path()));
        const QString besidePath = bin.filePath(QStringLiteral("Zarn.hlp"));
        const QString installedPath = prefix.filePath(QStringLiteral("share/zarn/Zarn.hlp"));
        QVERIFY(QDir().mkpath(QFileInfo(installedPath).path()));
        for (const auto &[wanted, path] : {std::pair{beside, besidePath}, std::pair{installed, installedPath}}) {
            if (!wanted)
                continue;
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        const QString found = HelpWindow::helpFileFor(bin.path());
        QCOMPARE(QFileInfo(found).absoluteFilePath(),
                 QFileInfo(expected == QStringLiteral("beside") ? besidePath : installedPath).absoluteFilePath());
    }

    void escapeClosesTheWindow()
    {
        HelpWindow help;
        help.show();
        QVERIFY(QTest::qWaitForWindowExposed(&help));
        help.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&help));
        QWidget *browser = help.findChild<QTextBrowser *>();
        QVERIFY(browser);
        browser->setFocus();
        QTest::keyClick(browser, Qt::Key_Escape);
        QVERIFY(!help.isVisible());
    }
};

QTEST_MAIN(HelpFileTest)
#include "tst_helpfile.moc"
