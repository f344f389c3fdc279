// SPDX-License-Identifier: GPL-3.0-or-later
#include "AutoPlayer.h"
#include "HeadlessGame.h"
#include "store/HeldStatistics.h"
#include "store/StatisticsDatabase.h"
#include "store/Store.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTimeZone>
#include <QTest>

namespace {

PlayedGame played(const QString &player, int total, bool computer = false, std::optional<double> lost = {})
{
    PlayedGame game;
    game.finished = QDateTime(QDate(2026, 12, 1), QTime(10, total % 60), QTimeZone::utc());
    game.player = player;
    game.variant = Variant::SixSix;
    game.total = total;
    game.computer = computer;
    game.pointsLost = lost;
    return game;
}

QByteArray digest(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256)
                                          : QByteArray();
}

// Runs `statements` on a connection of the test's own, beside the program's.
void runSql(const QString &path, const QStringList &statements)
{
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("test-setup"));
        db.setDatabaseName(path);
        QVERIFY(db.open());
        QSqlQuery query(db);
        for (const QString &statement : statements)
            QVERIFY2(query.exec(statement), qPrintable(statement));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("test-setup"));
}

// A database in a temporary folder that keeps one game of Ana's.
struct OneGame {
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("s.sqlite"));
    StatisticsDatabase db{path};
    bool added = [this] {
        QList<qint64> ids;
        return !db.add({played(QStringLiteral("Ana"), 1000)}, ids);
    }();
};

// Another program holding the database's write lock until release().
class LockHolder {
public:
    explicit LockHolder(const QString &path)
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), Name);
        db.setDatabaseName(path);
        m_locked = db.open() && QSqlQuery(db).exec(QStringLiteral("BEGIN EXCLUSIVE"));
    }
    ~LockHolder()
    {
        release();
        QSqlDatabase::removeDatabase(Name);
    }
    bool locked() const { return m_locked; }
    void release()
    {
        QSqlDatabase db = QSqlDatabase::database(Name, false);
        if (m_locked)
            QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
        db.close();
        m_locked = false;
    }

private:
    static inline const QString Name = QStringLiteral("lock-holder");
    bool m_locked = false;
};

// A game of `players` seats, those in `computers` played by the computer,
// with its files and statistics in a temporary folder.
struct RecordedGames {
    HeadlessGame h{5, 1, 2};
    Store store{h.game};
    QTemporaryDir dir;
    QString path() const { return dir.filePath(QString::fromLatin1(StatisticsRecorder::FileName)); }

    RecordedGames()
    {
        store.attach(dir.path());
        store.statistics.keepIn(dir.path());
        h.game.PlayerNames[1] = QStringLiteral("Ana");
        h.game.PlayerNames[2] = QStringLiteral("Zarn");
    }

    // A game of a person (Ana) and the computer (Zarn) to its end.
    void playOne(quint32 seed)
    {
        h.game.state.PendingPlayerCount = 2;
        h.game.computerChoice[1] = false;
        h.game.computerChoice[2] = true;
        h.game.newGame.NewGame();
        AutoPlayer bot(h.game, seed, {});
        QVERIFY(bot.playToEnd());
        QVERIFY(h.game.state.GameOver);
    }

    QList<PlayedGame> kept()
    {
        StatisticsDatabase db(path());
        QList<PlayedGame> games;
        int skipped = 0;
        [&] { QVERIFY(!db.readAll(games, skipped)); }();
        return games;
    }
};

} // namespace

class TestStatistics : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // What is added comes back from another connection, whole; the file is
    // stamped with its layout's version; a review's figure follows later.
    void keepsGamesAcrossConnections()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("s.sqlite"));
        QList<qint64> ids;
        {
            StatisticsDatabase db(path);
            QVERIFY(!db.add({played(QStringLiteral("Ana"), 1200), played(QStringLiteral("Zarn"), 1500, true, 0.0)}, ids));
            QCOMPARE(ids.size(), 2);
            QVERIFY(!db.setPointsLost(ids[0], 42.5));
        }
        StatisticsDatabase again(path);
        QList<PlayedGame> games;
        int skipped = -1;
        QVERIFY(!again.readAll(games, skipped));
        QCOMPARE(skipped, 0);
        QCOMPARE(games.size(), 2);
        QCOMPARE(games[0].player, QStringLiteral("Ana"));
        QCOMPARE(games[0].total, 1200);
        QCOMPARE(games[0].variant, Variant::SixSix);
        QCOMPARE(games[0].finished, played(QStringLiteral("Ana"), 1200).finished);
        QVERIFY(!games[0].computer);
        QCOMPARE(games[0].pointsLost, std::optional<double>(42.5));
        QVERIFY(games[1].computer);
        QCOMPARE(games[1].pointsLost, std::optional<double>(0.0));

        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("version"));
        db.setDatabaseName(path);
        QVERIFY(db.open());
        QSqlQuery query(QStringLiteral("PRAGMA user_version"), db);
        QVERIFY(query.next());
        QCOMPARE(query.value(0).toInt(), StatisticsDatabase::SchemaVersion);
        query.finish();
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("version"));
    }

    // A file that is not ours is answered by name and never written to.
    void refusesWhatIsNotOurs_data()
    {
        QTest::addColumn<QByteArray>("bytes");     // the file's content, when not made by SQL
        QTest::addColumn<QStringList>("sql");      // otherwise the statements that make it
        QTest::addColumn<int>("problem");
        QTest::newRow("text") << QByteArray("best scores\n1200 Ana\n").repeated(40) << QStringList() << int(Text::StatisticsUnreadable);
        QByteArray header("SQLite format 3");
        header.append('\0');
        QTest::newRow("truncated SQLite") << header + QByteArray(300, '\x07') << QStringList() << int(Text::StatisticsUnreadable);
        QTest::newRow("another program's tables")
            << QByteArray() << QStringList{QStringLiteral("CREATE TABLE notes (text TEXT)")} << int(Text::StatisticsForeign);
        QTest::newRow("a newer layout")
            << QByteArray()
            << QStringList{QStringLiteral("CREATE TABLE games (id INTEGER PRIMARY KEY)"), QStringLiteral("PRAGMA user_version = 7")}
            << int(Text::StatisticsNewer);
        QTest::newRow("our version without our columns")
            << QByteArray()
            << QStringList{QStringLiteral("CREATE TABLE games (id INTEGER PRIMARY KEY, player TEXT)"), QStringLiteral("PRAGMA user_version = 1")}
            << int(Text::StatisticsForeign);
    }

    void refusesWhatIsNotOurs()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, sql);
        QFETCH(int, problem);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("s.sqlite"));
        if (sql.isEmpty()) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(bytes);
        } else {
            runSql(path, sql);
        }
        const QByteArray before = digest(path);
        StatisticsDatabase db(path);
        QList<qint64> ids;
        const MaybeProblem added = db.add({played(QStringLiteral("Ana"), 900)}, ids);
        QVERIFY(added);
        QCOMPARE(int(added->what), problem);
        QVERIFY(added->message(path, Language::English).contains(QDir::toNativeSeparators(path)));
        QVERIFY(ids.isEmpty());
        QList<PlayedGame> games;
        int skipped = 0;
        QCOMPARE(int(db.readAll(games, skipped).value_or(FileProblem{Text::Count, {}}).what), problem);
        QCOMPARE(digest(path), before);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("s.sqlite")});
    }

    // Rows another program wrote with values no game has are left out and counted.
    void leavesOutRowsOutOfRange()
    {
        OneGame f;
        QVERIFY(f.added);
        const QString &path = f.path;
        StatisticsDatabase &db = f.db;
        runSql(path, {QStringLiteral("INSERT INTO games (finished, player, variant, total, computer) VALUES ('2026-12-01T10:00:00Z', 'X', 9, 100, 0)"),
                      QStringLiteral("INSERT INTO games (finished, player, variant, total, computer) VALUES ('soon', 'X', 1, 100, 0)"),
                      QStringLiteral("INSERT INTO games (finished, player, variant, total, computer, points_lost) VALUES ('2026-12-01T10:00:00Z', 'X', 1, -5, 0, NULL)")});
        QList<PlayedGame> games;
        int skipped = 0;
        QVERIFY(!db.readAll(games, skipped));
        QCOMPARE(games.size(), 1);
        QCOMPARE(skipped, 3);
    }

    // Another program holds the write lock: the call says so and gives up
    // instead of waiting; once it is free the same call goes through.
    void lockedDatabaseIsSaidAndWaitsForNothing()
    {
        OneGame f;
        QVERIFY(f.added);
        const QString &path = f.path;
        StatisticsDatabase &db = f.db;
        QList<qint64> ids;
        {
            LockHolder other(path);
            QVERIFY(other.locked());
            const MaybeProblem problem = db.add({played(QStringLiteral("Ana"), 1100)}, ids);
            QVERIFY(problem);
            QCOMPARE(problem->what, Text::StatisticsLocked);
            QList<PlayedGame> games;
            int skipped = 0;
            QCOMPARE(db.readAll(games, skipped).value_or(FileProblem{Text::Count, {}}).what, Text::StatisticsLocked);
        }
        QVERIFY(!db.add({played(QStringLiteral("Ana"), 1100)}, ids));
        QList<PlayedGame> games;
        int skipped = 0;
        QVERIFY(!db.readAll(games, skipped));
        QCOMPARE(games.size(), 2);
    }

    // The end of a game keeps each seat at once, the computer's marked, and
    // the review's figures follow; a locked database is said once and holds
    // the games, which reach the file when it is free again.
    void finishedGamesAreKeptAndNothingIsLost()
    {
        RecordedGames f;
        f.playOne(11);
        QList<PlayedGame> games = f.kept();
        QCOMPARE(games.size(), 2);
        QCOMPARE(games[0].player, QStringLiteral("Ana"));
        QVERIFY(!games[0].computer);
        QCOMPARE(games[0].total, f.h.game.sheet(1).result.value_or(-1));
        QCOMPARE(games[0].variant, Variant::SixSix);
        QVERIFY(games[1].computer);
        QCOMPARE(games[1].total, f.h.game.sheet(2).result.value_or(-1));
        f.store.statistics.finishReviews();
        games = f.kept();
        QVERIFY(games[0].pointsLost && *games[0].pointsLost > 0); // random writes lose a lot
        QVERIFY(games[1].pointsLost && *games[1].pointsLost < *games[0].pointsLost);
        QVERIFY(f.h.ui.messages.filter(QStringLiteral("statistics")).isEmpty());

        LockHolder other(f.path());
        QVERIFY(other.locked());
        f.playOne(12);
        f.store.statistics.finishReviews();
        f.playOne(13);
        f.store.statistics.finishReviews();
        // told once, by file and cause, not at every game
        const QStringList told = f.h.ui.messages.filter(QStringLiteral("in use by another program"));
        QCOMPARE(told.size(), 1);
        QVERIFY(told[0].contains(QDir::toNativeSeparators(f.path())));
        const StatisticsRecorder::Reading held = f.store.statistics.read();
        QCOMPARE(held.problem.value_or(FileProblem{Text::Count, {}}).what, Text::StatisticsLocked);
        QCOMPARE(held.held, 4);
        QCOMPARE(held.games.size(), 4); // the held games, shown all the same

        other.release();
        const StatisticsRecorder::Reading after = f.store.statistics.read();
        QVERIFY(!after.problem);
        QCOMPARE(after.held, 0);
        QCOMPARE(after.games.size(), 6);
        for (const PlayedGame &game : after.games)
            QVERIFY(game.pointsLost.has_value());
    }

    // Games still held when the program ends wait in a file beside the
    // database, and the next run writes them there and removes it.
    void heldGamesOutliveTheRun()
    {
        QTemporaryDir dir;
        HeadlessGame h(8, 2, 0);
        AutoPlayer bot(h.game, 9, {});
        QVERIFY(bot.playToEnd());
        const QString database = dir.filePath(QString::fromLatin1(StatisticsRecorder::FileName));
        const QString heldFile = dir.filePath(QString::fromLatin1(HeldStatistics::FileName));
        {
            StatisticsDatabase made(database);
            QList<PlayedGame> none;
            int skipped = 0;
            QVERIFY(!made.readAll(none, skipped));
        }
        {
            LockHolder other(database);
            QVERIFY(other.locked());
            StatisticsRecorder run(h.game);
            run.keepIn(dir.path());
            run.recordFinishedGame();
            QCOMPARE(run.read().held, 2);
        }
        QVERIFY(QFile::exists(heldFile));

        StatisticsRecorder next(h.game);
        next.keepIn(dir.path());
        const StatisticsRecorder::Reading reading = next.read();
        QVERIFY(!reading.problem);
        QCOMPARE(reading.held, 0);
        QCOMPARE(reading.games.size(), 2);
        QCOMPARE(reading.games[1].total, h.game.sheet(2).result.value_or(-1));
        QVERIFY(!QFile::exists(heldFile));
        // a held file that is not ours is left alone
        QFile foreign(heldFile);
        QVERIFY(foreign.open(QIODevice::WriteOnly));
        foreign.write("{\"notes\": 1}");
        foreign.close();
        {
            StatisticsRecorder third(h.game);
            third.keepIn(dir.path());
            QCOMPARE(third.read().games.size(), 2);
        }
        QVERIFY(QFile::exists(heldFile));
    }
};

QTEST_GUILESS_MAIN(TestStatistics)
#include "tst_statistics.moc"
