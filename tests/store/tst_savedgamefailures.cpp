// SPDX-License-Identifier: GPL-3.0-or-later
#include "StoreFixture.h"
#include "play/NewGameFlow.h"
#include "store/Scrambling.h"

#include "store/ScoreFile.h"

#include <QFileInfo>
#include <QRandomGenerator>
#include <QTest>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

enum class Entry { Pipe, Folder, Socket, Device, LinkLoop };

// Puts something that is not an ordinary file at `path`; false if it cannot.
bool makeEntry(Entry entry, const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    switch (entry) {
    case Entry::Pipe: return ::mkfifo(name.constData(), 0600) == 0;
    case Entry::Folder: return QDir().mkdir(path);
    case Entry::Device: return QFile::link(QStringLiteral("/dev/zero"), path);
    case Entry::LinkLoop: // two links that lead to each other
        return QFile::link(path + QStringLiteral(".other"), path) && QFile::link(path, path + QStringLiteral(".other"));
    case Entry::Socket: {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        if (size_t(name.size()) >= sizeof address.sun_path)
            return false;
        std::copy(name.begin(), name.end(), address.sun_path);
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        const bool bound = fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0;
        if (fd >= 0)
            ::close(fd);
        return bound;
    }
    }
    return false;
}

// What stands at `path`, so that a test can tell it was left in place.
QString kindOf(const QString &path)
{
    struct stat info {};
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return QStringLiteral("nothing");
    return QString::number(info.st_mode & S_IFMT, 8);
}

} // namespace

// Opening and saving when something is wrong: damaged and foreign files,
// files that cannot be read or written. The game on screen stays as it was.
class SavedGameFailuresTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void damagedFileLeavesEverythingAlone_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("problem");

        StoreFixture source(2, 1);
        source.writeTurn(Ones, 1, {1, 1, 1, 2, 3, 4});
        source.writeTurn(Max, 1, {1, 1, 1, 1, 1, 2});
        source.saveAs(QStringLiteral("good.zrn"));
        // the fields; a damaged field is refused before the trailer behind them is read
        const QByteArray saved = source.bytes(QStringLiteral("good.zrn"));
        QCOMPARE(saved.mid(314, 4), QByteArray("ZRNT"));
        const QByteArray good = saved.left(314);
        auto with = [&](int offset, int value) {
            QByteArray bytes = good;
            bytes[offset] = char(value & 0xFF);
            bytes[offset + 1] = char((value >> 8) & 0xFF);
            return bytes;
        };
        const int block = 150, tail = 10 + 2 * block;

        QTest::newRow("empty") << QByteArray() << "0 bytes long";
        QTest::newRow("cut in the header") << good.left(9) << "9 bytes long";
        QTest::newRow("cut in a block") << good.left(300) << "need 314";
        // the longest game with the longest trailer is 870 + 65536 bytes
        QTest::newRow("longer than any game") << good + QByteArray(MaxSavedGameFileSize, 'x') << "at most 66406";
        QTest::newRow("no players") << with(0, 0) << "for 0 players";
        QTest::newRow("five players") << with(0, 5) << "for 5 players";
        QTest::newRow("a string tag") << with(2, 8) << "unknown type 8";
        QTest::newRow("second tag") << with(6, 3) << "byte 6";
        QTest::newRow("five columns") << with(4, 5) << "5 columns";
        QTest::newRow("four dice") << with(8, 4) << "4 dices";
        QByteArray sixFive = with(4, 6);
        sixFive[8] = char(5);
        QTest::newRow("six columns, five dice") << sixFive << "6 columns with 5 dices";
        QTest::newRow("Ones of 7") << with(10, 7 ^ CellMask) << "player 1 has 7 in row 1, column 1";
        QTest::newRow("negative Sixes")
            << with(10 + block + 2 * (16 * 2 + Sixes), -6 ^ CellMask) << "player 2 has -6 in row 6, column 3";
        QTest::newRow("total beyond any sheet") << with(10 + block - 2, 2169) << "total 2169 of player 1";
        QTest::newRow("third player on turn") << with(tail, 3) << "player 3 is on turn";
        QTest::newRow("nobody on turn") << with(tail, 0) << "player 0 is on turn";
        QTest::newRow("negative counter") << with(tail + 2, -1) << "saves and loads is -1";
        QTest::newRow("counter at its limit") << with(tail + 2, 32767) << "saves and loads is 32767";
        QRandomGenerator random(20261205);
        for (int i = 0; i < 20; ++i) {
            QByteArray noise(random.bounded(0, 900), '\0');
            for (char &b : noise)
                b = char(random.bounded(256));
            QTest::addRow("random %d", i) << noise << "";
        }
    }

    void damagedFileLeavesEverythingAlone()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, problem);
        StoreFixture f(1, 1);
        f.writeTurn(Threes, 1, {3, 3, 1, 2, 4, 5});
        f.saveAs(QStringLiteral("mine.zrn"));
        f.writeBytes(QStringLiteral("bad.zrn"), content);
        const QStringList before = gameImage(f);

        f.open(QStringLiteral("bad.zrn"));

        QCOMPARE(gameImage(f), before);
        QCOMPARE(f.bytes(QStringLiteral("bad.zrn")), content);
        QCOMPARE(f.ui.messages.size(), 1);
        const QString message = f.ui.messages.first();
        QVERIFY2(message.contains(QDir::toNativeSeparators(f.path(QStringLiteral("bad.zrn")))), qPrintable(message));
        QVERIFY2(message.contains(problem), qPrintable(message));
    }

    void unreadableChoiceIsReported()
    {
        StoreFixture f(1, 1);
        const QStringList before = gameImage(f);
        f.open(QStringLiteral("missing.zrn"));
        f.store.savedGames.openFile(f.dir.path()); // a directory
        QCOMPARE(gameImage(f), before);
        QCOMPARE(f.ui.messages.size(), 2);
        QVERIFY(f.ui.messages[0].contains(QStringLiteral("missing.zrn")));
    }

    // A pipe, a folder, a socket, a device or a loop of links where a file is
    // expected is refused at once, like a damaged file: nothing waits on it,
    // nothing replaces it, and the player is told. An alarm ends the test if anything
    // blocks on a pipe with no writer.
    void onlyOrdinaryFilesAreOpened_data()
    {
        QTest::addColumn<int>("entry");
        QTest::newRow("pipe") << int(Entry::Pipe);
        QTest::newRow("folder") << int(Entry::Folder);
        QTest::newRow("socket") << int(Entry::Socket);
        QTest::newRow("device") << int(Entry::Device);
        QTest::newRow("loop of links") << int(Entry::LinkLoop);
    }

    void onlyOrdinaryFilesAreOpened()
    {
        QFETCH(int, entry);
        StoreFixture f(2, 1);
        f.writeTurn(Threes, 1, {3, 3, 1, 2, 4, 5});
        const QStringList names = {QStringLiteral("odd.zrn"), ScoreFileName(Variant::FourSix), QStringLiteral("duel.sco")};
        for (const QString &name : names)
            QVERIFY2(makeEntry(Entry(entry), f.path(name)), qPrintable(name));
        f.sheet(1).result = 20;
        f.sheet(2).result = 10;
        const QStringList before = gameImage(f);
        QStringList kinds;
        for (const QString &name : names)
            kinds << kindOf(f.path(name));

        ::alarm(60);
        f.open(QStringLiteral("odd.zrn"));
        f.store.UpdateBestScores();
        f.store.UpdateDuelScore();
        // a device is never written over, even by a test of the refusal
        if (Entry(entry) != Entry::Device)
            f.saveAs(QStringLiteral("odd.zrn"));
        ::alarm(0);

        QStringList after;
        for (const QString &name : names)
            after << kindOf(f.path(name));
        QCOMPARE(after, kinds);
        QCOMPARE(f.store.GameFileName, QString());
        QCOMPARE(f.game.state.SaveLoadCount, 0);
        const int expected = Entry(entry) == Entry::Device ? 3 : 4;
        QCOMPARE(f.ui.messages.size(), expected);
        for (int i = 0; i < expected; ++i) {
            const QString &message = f.ui.messages[i];
            QVERIFY2(message.contains(QDir::toNativeSeparators(f.path(names[i % 3]))), qPrintable(message));
            QVERIFY2(message.contains(QStringLiteral("is not an ordinary file")), qPrintable(message));
        }
        QCOMPARE(gameImage(f), before);
    }

    // Save As under a name too long for a safe save refuses it and says so;
    // any name it takes is saved whole and opens again.
    void longNamesAreSavedSafelyOrRefused()
    {
        StoreFixture f(1, 1);
        f.writeTurn(Threes, 1, {3, 3, 1, 2, 4, 5});
        int saved = 0, refused = 0;
        for (int length = 240; length <= 255; ++length) {
            const QString name = QString(length - 4, u'g') + QStringLiteral(".zrn");
            f.ui.messages.clear();
            const int counter = f.game.state.SaveLoadCount;
            const QString previous = f.store.GameFileName;
            f.saveAs(name);
            if (f.ui.messages.isEmpty()) {
                ++saved;
                QVERIFY2(refused == 0, "a longer name was saved after a shorter one was refused");
                StoreFixture other(1, 0);
                QVERIFY2(other.store.savedGames.openFile(f.path(name)), qPrintable(other.ui.messages.join(u'\n')));
                QCOMPARE(other.cell(Threes, 1), QStringLiteral("6"));
            } else {
                ++refused;
                QCOMPARE(f.ui.messages.size(), 1);
                QVERIFY2(f.ui.messages[0].contains(QStringLiteral("its name is %1 bytes long").arg(length)),
                         qPrintable(f.ui.messages[0]));
                QVERIFY(!f.exists(name));
                QCOMPARE(f.game.state.SaveLoadCount, counter);
                QCOMPARE(f.store.GameFileName, previous);
            }
        }
        QVERIFY(saved > 0 && refused > 0);
    }

    void failedSaveIsReportedAndCountsNothing()
    {
        StoreFixture f(1, 1);
        const QString nowhere = f.path(QStringLiteral("no/such/dir/g.zrn"));
        f.store.savedGames.mnuGameSaveAs_Click();
        f.chooser.reply(nowhere);
        QCOMPARE(f.store.GameFileName, QString());
        QCOMPARE(f.game.state.SaveLoadCount, 0);
        QCOMPARE(f.ui.messages.size(), 1);
        QVERIFY(f.ui.messages[0].contains(QDir::toNativeSeparators(nowhere)));
        QVERIFY(f.ui.messages[0].contains(QStringLiteral("could not be written")));

        f.saveAs(QStringLiteral("g.zrn"));
        f.store.GameFileName = nowhere;
        f.store.savedGames.mnuGameSave_Click();
        QCOMPARE(f.game.state.SaveLoadCount, 1);
        QCOMPARE(f.ui.messages.size(), 2);
    }

    // Opening a file in a network game would change this copy alone; saving
    // with no sheets (while a new game waits for its players) would write an
    // empty game over a good file.
    void openAndSaveRefuseWhatCannotWork()
    {
        StoreFixture f(2, 1);
        f.writeTurn(Threes, 1, {3, 3, 1, 2, 4, 5});
        f.saveAs(QStringLiteral("g.zrn"));
        const QByteArray saved = f.bytes(QStringLiteral("g.zrn"));

        RecordingNetLink link(1, true);
        f.game.Network = &link;
        f.game.state.NetworkGame = true;
        const QStringList before = gameImage(f);
        f.store.savedGames.mnuGameOpen_Click();
        QCOMPARE(f.chooser.asked, 1); // the Save As above only
        QCOMPARE(f.ui.messages.size(), 1);
        QVERIFY(f.ui.messages[0].contains(QStringLiteral("network game")));
        QCOMPARE(gameImage(f), before);
        f.game.state.NetworkGame = false;
        f.game.Network = nullptr;

        const int counter = f.game.state.SaveLoadCount;
        f.game.newGame.UnloadSheets();
        f.store.savedGames.mnuGameSave_Click();
        QCOMPARE(f.bytes(QStringLiteral("g.zrn")), saved);
        QCOMPARE(f.game.state.SaveLoadCount, counter);
    }

    void openStopsWhenTheCounterCannotBeWrittenBack()
    {
        StoreFixture f(1, 1);
        f.writeTurn(Threes, 1, {3, 3, 1, 2, 4, 5});
        // a name so long that no temporary file can be made beside it, so the
        // file can be read but not replaced
        const QString name = QString(250, u'g') + QStringLiteral(".zrn");
        f.saveAs(QStringLiteral("g.zrn"));
        const QByteArray content = f.bytes(QStringLiteral("g.zrn"));
        f.writeBytes(name, content);
        QCOMPARE(f.bytes(name), content);

        StoreFixture other(2, 1);
        const QStringList before = gameImage(other);
        QVERIFY(!other.store.savedGames.openFile(f.path(name)));
        QCOMPARE(gameImage(other), before);
        QCOMPARE(f.bytes(name), content);
        QCOMPARE(other.ui.messages.size(), 1);
        QVERIFY(other.ui.messages[0].contains(QStringLiteral("was not opened")));
        QVERIFY2(other.ui.messages[0].contains(QStringLiteral("its name is 254 bytes long")), qPrintable(other.ui.messages[0]));
    }
};

QTEST_GUILESS_MAIN(SavedGameFailuresTest)
#include "tst_savedgamefailures.moc"
