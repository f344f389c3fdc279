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
    // Each row names a language, the files to create under a fresh prefix, and the path, relative
    // to that prefix, that helpFileFor must return. "bin" stands for the program's own folder and
    // "share/zarn" for the installed one.
    void foundBesideOrInstalled_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QString>("expected");
        const int english = int(Language::English), serbian = int(Language::Serbian);
        const QString besideEn = QStringLiteral("bin/Zarn.hlp"), installedEn = QStringLiteral("share/zarn/Zarn.hlp");
        const QString besideSr = QStringLiteral("bin/Zarn_sr.hlp"), installedSr = QStringLiteral("share/zarn/Zarn_sr.hlp");
        QTest::newRow("build folder") << english << QStringList{besideEn} << besideEn;
        QTest::newRow("installed") << english << QStringList{installedEn} << installedEn;
        // When the same file exists in both places, the copy in bin must win over the one under
        // share/zarn.
        QTest::newRow("both: the program's own folder first") << english << QStringList{besideEn, installedEn} << besideEn;
        // with neither, help shows nothing, quietly, as it always did
        QTest::newRow("neither") << english << QStringList{} << besideEn;
        // A Serbian file in a folder is preferred to the English file in that same folder.
        QTest::newRow("Serbian beside") << serbian << QStringList{besideEn, besideSr} << besideSr;
        QTest::newRow("Serbian installed") << serbian << QStringList{installedEn, installedSr} << installedSr;
        // The language's own file beside the program beats an English one installed under
        // share/zarn.
        QTest::newRow("Serbian beside English installed") << serbian << QStringList{besideSr, installedEn} << besideSr;
        // a language without help of its own reads the English help
        QTest::newRow("no Serbian file") << serbian << QStringList{installedEn} << installedEn;
        // With no file anywhere, the answer is the same as for English: the English name in bin.
        QTest::newRow("Serbian, neither") << serbian << QStringList{} << besideEn;
    }

    void foundBesideOrInstalled()
    {
        QFETCH(int, language);
        QFETCH(QStringList, files);
        QFETCH(QString, expected);
        // Each row gets its own empty prefix, removed with the QTemporaryDir, so no row sees
        // another row's files.
        QTemporaryDir prefix;
        const QDir bin(prefix.filePath(QStringLiteral("bin")));
        QVERIFY(QDir().mkpath(bin.path()));
        QVERIFY(QDir().mkpath(prefix.filePath(QStringLiteral("share/zarn"))));
        // Opening for writing creates an empty file. Only whether the file exists matters, not
        // what it holds.
        for (const QString &name : std::as_const(files)) {
            QFile file(prefix.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        // Only the bin folder is passed in, so the installed location has to be reached from it as
        // the sibling share/zarn under the same prefix.
        const QString found = HelpWindow::helpFileFor(bin.path(), Language(language));
        // Both sides are turned into absolute paths, so a relative or differently joined answer
        // still compares on the file it names.
        QCOMPARE(QFileInfo(found).absoluteFilePath(), QFileInfo(prefix.filePath(expected)).absoluteFilePath());
    }

    // Escape pressed in the browser must hide the whole help window, not just act inside the text
    // view.
    void escapeClosesTheWindow()
    {
        HelpWindow help;
        help.show();
        // The window must be exposed and active before the key is sent, so the click is delivered
        // to the focused browser.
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

// QTEST_MAIN instead of the GUI-less form, because this test creates and shows widgets.
QTEST_MAIN(HelpFileTest)
#include "tst_helpfile.moc"
