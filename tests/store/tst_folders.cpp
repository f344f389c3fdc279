// SPDX-License-Identifier: GPL-3.0-or-later
#include "StoreFixture.h"
#include "play/Remembered.h"
#include "store/DuelScores.h"
#include "store/ScoreFile.h"
#include "texts/Texts.h"

#include <QDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

namespace {

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeAll(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

} // namespace

// The folders of the program's files: where the best-score and duel files
// live when the program is started from a folder it cannot write, and the
// folder of the last game opened or saved.
class FoldersTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void writableFolderStays()
    {
        StoreFixture f;
        const QString fallback = f.path(QStringLiteral("data"));
        f.store.attach(f.dir.path(), fallback);
        QCOMPARE(f.store.StartupDir, f.dir.path());
        QVERIFY(f.ui.messages.isEmpty());
        QVERIFY(!QFileInfo::exists(fallback));
    }

    // A file of ours is created in the folder, as every write does; the probe
    // leaves nothing behind.
    void writableFolderProbe_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<bool>("writable");
        QTest::newRow("a folder of ours") << QString() << true;
        QTest::newRow("missing") << QStringLiteral("missing") << false;
        QTest::newRow("inside a plain file") << QStringLiteral("plain/inside") << false;
    }

    void writableFolderProbe()
    {
        QFETCH(QString, folder);
        QFETCH(bool, writable);
        StoreFixture f;
        writeAll(f.path(QStringLiteral("plain")), "x");
        const QString dir = folder.isEmpty() ? f.dir.path() : f.path(folder);
        QCOMPARE(Store::isWritableFolder(dir), writable);
        QCOMPARE(QDir(f.dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList{QStringLiteral("plain")});
    }

    // An unwritable start-up folder hands over to the fallback: the lists it
    // holds come along unless the fallback has its own, the player is told
    // once, and the game's files are written there from then on.
    void unwritableFolderMovesToTheFallback_data()
    {
        QTest::addColumn<QStringList>("inStartup");
        QTest::addColumn<QStringList>("inFallback");
        QTest::addColumn<QStringList>("fromStartup"); // fallback files expected to hold the start-up folder's bytes
        QTest::addColumn<QStringList>("keptOwn");     // fallback files expected to keep their own bytes

        const QString duel = DuelScores::FileName;
        QTest::newRow("nothing to carry") << QStringList() << QStringList() << QStringList() << QStringList();
        QTest::newRow("every list carried")
            << QStringList{ScoreFileName(Variant::FourFive), ScoreFileName(Variant::FourSix), ScoreFileName(Variant::SixSix), duel} << QStringList()
            << QStringList{ScoreFileName(Variant::FourFive), ScoreFileName(Variant::FourSix), ScoreFileName(Variant::SixSix), duel} << QStringList();
        QTest::newRow("the fallback's own lists win")
            << QStringList{ScoreFileName(Variant::FourFive), duel} << QStringList{duel, ScoreFileName(Variant::SixSix)}
            << QStringList{ScoreFileName(Variant::FourFive)} << QStringList{duel, ScoreFileName(Variant::SixSix)};
    }

    void unwritableFolderMovesToTheFallback()
    {
        QFETCH(QStringList, inStartup);
        QFETCH(QStringList, inFallback);
        QFETCH(QStringList, fromStartup);
        QFETCH(QStringList, keptOwn);

        StoreFixture f(1, 1);
        const QString startup = f.path(QStringLiteral("startup"));
        const QString fallback = f.path(QStringLiteral("home/data/Zarn"));
        for (const QString &name : inStartup)
            writeAll(QDir(startup).filePath(name), "start-up " + name.toLatin1());
        for (const QString &name : inFallback)
            writeAll(QDir(fallback).filePath(name), "own " + name.toLatin1());
        QDir().mkpath(startup);
        f.store.folderWritable = [startup](const QString &dir) { return QDir(dir) != QDir(startup); };

        f.store.attach(startup, fallback);

        QCOMPARE(f.store.StartupDir, fallback);
        QCOMPARE(f.ui.messages.size(), 1);
        QCOMPARE(f.ui.messages.first(),
                 QStringLiteral("Zarn: ")
                     + filledText(Text::FilesKeptElsewhere, Language::English,
                                  {QDir::toNativeSeparators(startup), QDir::toNativeSeparators(fallback)}));
        for (const QString &name : fromStartup)
            QCOMPARE(readAll(QDir(fallback).filePath(name)), "start-up " + name.toLatin1());
        for (const QString &name : keptOwn)
            QCOMPARE(readAll(QDir(fallback).filePath(name)), "own " + name.toLatin1());
        for (const QString &name : inStartup)
            QCOMPARE(readAll(QDir(startup).filePath(name)), "start-up " + name.toLatin1());
    }

    // Only an ordinary file (or a link to one) no longer than its kind of file
    // can be is carried over; anything else stays behind, is not waited on,
    // and the player is told what is wrong with it.
    void onlySoundFilesAreCarried_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("problem"); // empty: carried over
        const QString list = ScoreFileName(Variant::FourSix);
        const QString duel = DuelScores::FileName;
        QTest::newRow("a list one byte too long") << list << "long" << "1701 bytes long";
        QTest::newRow("a tally far too long") << duel << "huge" << "20000000 bytes long";
        QTest::newRow("a pipe") << list << "pipe" << "is not an ordinary file";
        QTest::newRow("a loop of links") << duel << "loop" << "is not an ordinary file";
        QTest::newRow("a link to a list") << list << "link" << "";
        QTest::newRow("a list of its size") << list << "list" << "";
    }

    void onlySoundFilesAreCarried()
    {
        QFETCH(QString, name);
        QFETCH(QString, entry);
        QFETCH(QString, problem);
        StoreFixture f(1, 1);
        const QString startup = f.path(QStringLiteral("startup"));
        const QString fallback = f.path(QStringLiteral("data"));
        QDir().mkpath(startup);
        const QString source = QDir(startup).filePath(name);
        const QByteArray list(1700, 'l');
        if (entry == QStringLiteral("long")) {
            writeAll(source, list + 'x');
        } else if (entry == QStringLiteral("huge")) {
            QFile file(source);
            QVERIFY(file.open(QIODevice::WriteOnly) && file.resize(20000000)); // sparse: costs no disk
        } else if (entry == QStringLiteral("pipe")) {
            QCOMPARE(::mkfifo(QFile::encodeName(source).constData(), 0600), 0);
        } else if (entry == QStringLiteral("loop")) {
            QVERIFY(QFile::link(source + QStringLiteral(".other"), source) && QFile::link(source, source + QStringLiteral(".other")));
        } else if (entry == QStringLiteral("link")) {
            writeAll(f.path(QStringLiteral("kept/list")), list);
            QVERIFY(QFile::link(f.path(QStringLiteral("kept/list")), source));
        } else {
            writeAll(source, list);
        }
        f.store.folderWritable = [startup](const QString &dir) { return QDir(dir) != QDir(startup); };

        f.store.attach(startup, fallback);

        QCOMPARE(f.store.StartupDir, fallback);
        const QString target = QDir(fallback).filePath(name);
        if (problem.isEmpty()) {
            QCOMPARE(f.ui.messages.size(), 1);
            QCOMPARE(readAll(target), list);
            QVERIFY(!QFileInfo(target).isSymLink());
        } else {
            struct stat info {};
            QVERIFY2(::lstat(QFile::encodeName(target).constData(), &info) != 0, "something was carried");
            QCOMPARE(f.ui.messages.size(), 2); // where the files are kept now, and what stayed behind
            const QString &message = f.ui.messages[1];
            QVERIFY2(message.contains(QDir::toNativeSeparators(source)), qPrintable(message));
            QVERIFY2(message.contains(problem), qPrintable(message));
        }
    }

    void unwritableFolderTakesAFallbackOnItsOwnProbe()
    {
        // no stand-in for the probe: a folder inside a plain file cannot be written, even by root
        StoreFixture f;
        writeAll(f.path(QStringLiteral("plain")), "x");
        const QString startup = f.path(QStringLiteral("plain/inside"));
        const QString fallback = f.path(QStringLiteral("data"));
        f.store.attach(startup, fallback);
        QCOMPARE(f.store.StartupDir, fallback);
        QCOMPARE(f.ui.messages.size(), 1);
        QVERIFY(QFileInfo(fallback).isDir());

        // a finished game's list and tally go to the fallback, and nothing more is said
        f.sheet(1).result = 300;
        f.store.UpdateBestScores();
        f.store.UpdateDuelScore();
        QCOMPARE(f.ui.messages.size(), 1);
        QCOMPARE(readAll(QDir(fallback).filePath(ScoreFileName(Variant::FourSix))).size(), 1700);
        QCOMPARE(readAll(QDir(fallback).filePath(DuelScores::FileName)).size(), 88);
        QVERIFY(f.sheet(1).lblDateVisible);
    }

    void nowhereBetterKeepsTheStartupFolder_data()
    {
        QTest::addColumn<QString>("fallback");
        QTest::newRow("no fallback given") << QString();
        QTest::newRow("fallback cannot be made") << QStringLiteral("plain/data");
    }

    // With nowhere better, nothing is said now: a failed write is reported when it happens.
    void nowhereBetterKeepsTheStartupFolder()
    {
        QFETCH(QString, fallback);
        StoreFixture f;
        writeAll(f.path(QStringLiteral("plain")), "x");
        const QString startup = f.path(QStringLiteral("plain/inside"));
        f.store.attach(startup, fallback.isEmpty() ? QString() : f.path(fallback));
        QCOMPARE(f.store.StartupDir, startup);
        QVERIFY(f.ui.messages.isEmpty());
    }

    // Only a game that was really opened or saved moves the folder the file
    // dialogs start in.
    void lastGameFolder_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("expectedFolder");
        QTest::newRow("saved") << "save" << "games/a.zrn" << "games";
        QTest::newRow("save failed") << "save" << "missing/a.zrn" << "before";
        QTest::newRow("opened") << "open" << "games/good.zrn" << "games";
        QTest::newRow("damaged file") << "open" << "games/bad.zrn" << "before";
    }

    void lastGameFolder()
    {
        QFETCH(QString, action);
        QFETCH(QString, file);
        QFETCH(QString, expectedFolder);
        StoreFixture f(2, 1);
        QDir(f.dir.path()).mkpath(QStringLiteral("before"));
        QDir(f.dir.path()).mkpath(QStringLiteral("games"));
        f.saveAs(QStringLiteral("games/good.zrn")); // nothing remembered yet
        f.writeBytes(QStringLiteral("games/bad.zrn"), QByteArray(7, 'x'));
        Remembered remembered(f.path(QStringLiteral("zarn.ini")));
        remembered.setGameFolder(f.path(QStringLiteral("before")));
        f.game.remembered = &remembered;

        if (action == QStringLiteral("save"))
            f.saveAs(file);
        else
            f.open(file);
        QCOMPARE(QDir(remembered.gameFolder()), QDir(f.path(expectedFolder)));
    }
};

QTEST_GUILESS_MAIN(FoldersTest)
#include "tst_folders.moc"
