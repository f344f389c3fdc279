// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/StatisticsDatabase.h"

#include <QAtomicInt>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>

namespace {

// The name of Qt's SQLite driver plugin.
const QString Driver = QStringLiteral("QSQLITE");
// Gives each StatisticsDatabase its own connection name; it is atomic, so objects made on
// different threads still get different numbers.
QAtomicInt connections;

// The columns checkColumns requires in the games table; extra columns are tolerated.
const QStringList Columns = {QStringLiteral("id"),    QStringLiteral("finished"), QStringLiteral("player"),
                             QStringLiteral("variant"), QStringLiteral("total"), QStringLiteral("computer"),
                             QStringLiteral("points_lost")};

bool isLocked(const QSqlError &error)
{
    // SQLITE_BUSY and SQLITE_LOCKED
    const QString code = error.nativeErrorCode();
    return code == QLatin1String("5") || code == QLatin1String("6");
}

// A locked database gets its own message with no details; for anything else the driver's text is
// preferred, and Qt's general text is used only when that is empty.
FileProblem problemOf(const QSqlError &error)
{
    if (isLocked(error))
        return FileProblem{Text::StatisticsLocked, {}};
    QString reason = error.databaseText().isEmpty() ? error.text() : error.databaseText();
    return FileProblem{Text::StatisticsUnreadable, {reason}};
}

} // namespace

// One opened connection, its schema checked (and made in a file still empty);
// closed when it goes.
class StatisticsDatabase::Session {
public:
    // Stops at the first failure with `problem` set; callers check `problem` before using db(),
    // which is open only when it is empty.
    Session(const QString &connection, const QString &path)
    {
        if (!QSqlDatabase::isDriverAvailable(Driver)) {
            problem = FileProblem{Text::StatisticsNoDriver, {}};
            return;
        }
        // the connection is made at its first use, not with the program: the
        // driver is a plugin of its own, and loading it would slow every start
        if (!QSqlDatabase::contains(connection))
            QSqlDatabase::addDatabase(Driver, connection);
        // The handle is fetched without opening it, so that the file name and options can be set
        // first.
        m_db = QSqlDatabase::database(connection, false);
        // A path that exists but is not an ordinary file is refused; otherwise SQLite opens the
        // path, or creates the file when there is none.
        if (!isMissing(path) && !QFileInfo(path).isFile()) {
            problem = FileProblem{Text::FileNotOrdinary, {}};
            return;
        }
        m_db.setDatabaseName(path);
        // SQLite then waits up to BusyMilliseconds for another program's lock before returning the
        // busy error that isLocked detects.
        m_db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(BusyMilliseconds));
        if (!m_db.open()) {
            problem = problemOf(m_db.lastError());
            return;
        }
        problem = checkSchema();
    }
    // Only the connection is closed; its name stays registered until the StatisticsDatabase goes,
    // and the next call's Session reuses it.
    ~Session() { m_db.close(); }

    QSqlDatabase &db() { return m_db; }
    MaybeProblem problem;

private:
    // user_version selects the case: higher than ours is refused, equal has its columns checked,
    // and anything lower is treated like 0, either a new file or someone else's.
    MaybeProblem checkSchema()
    {
        QSqlQuery query(m_db);
        if (!query.exec(QStringLiteral("PRAGMA user_version")) || !query.next())
            return problemOf(query.lastError());
        const int version = query.value(0).toInt();
        // The query is released before it is reused for the table count.
        query.finish();
        if (version > SchemaVersion)
            return FileProblem{Text::StatisticsNewer, {QString::number(version), QString::number(SchemaVersion)}};
        if (version == SchemaVersion)
            return checkColumns();
        // version 0: an empty file is made ours; one with tables of its own is not ours
        if (!query.exec(QStringLiteral("SELECT count(*) FROM sqlite_master")) || !query.next())
            return problemOf(query.lastError());
        const bool hasTables = query.value(0).toInt() > 0;
        query.finish();
        // A file that already holds tables is never altered.
        if (hasTables)
            return FileProblem{Text::StatisticsForeign, {}};
        return create();
    }

    MaybeProblem checkColumns()
    {
        QSqlQuery query(m_db);
        if (!query.exec(QStringLiteral("PRAGMA table_info(games)")))
            return problemOf(query.lastError());
        QStringList found;
        while (query.next())
            found << query.value(1).toString();
        for (const QString &column : Columns)
            if (!found.contains(column))
                return FileProblem{Text::StatisticsForeign, {}};
        return std::nullopt;
    }

    MaybeProblem create()
    {
        QSqlQuery query(m_db);
        // the write lock first, so two programs starting at once make the table once
        if (!query.exec(QStringLiteral("BEGIN IMMEDIATE")))
            return problemOf(query.lastError());
        QSqlQuery version(m_db);
        // Read again under the write lock, because another program may have made the table between
        // checkSchema's read and this transaction.
        if (!version.exec(QStringLiteral("PRAGMA user_version")) || !version.next()) {
            const FileProblem problem = problemOf(version.lastError());
            m_db.rollback();
            return problem;
        }
        const int now = version.value(0).toInt();
        version.finish();
        // The table is created only when the version is still 0; any other value is left for the
        // check after the commit.
        if (now == 0) {
            const bool made =
                query.exec(QStringLiteral("CREATE TABLE games (id INTEGER PRIMARY KEY, finished TEXT NOT NULL, "
                                          "player TEXT NOT NULL, variant INTEGER NOT NULL, total INTEGER NOT NULL, "
                                          "computer INTEGER NOT NULL, points_lost REAL)"))
                && query.exec(QStringLiteral("PRAGMA user_version = %1").arg(SchemaVersion));
            if (!made) {
                const FileProblem problem = problemOf(query.lastError());
                m_db.rollback();
                return problem;
            }
        }
        if (!m_db.commit())
            return problemOf(m_db.lastError());
        // A version another program has just set to ours is accepted without checking the columns;
        // any other nonzero value goes back through checkSchema, which then reports it as newer or
        // foreign.
        return now == 0 || now == SchemaVersion ? std::nullopt : checkSchema();
    }

    QSqlDatabase m_db;
};

// Nothing is opened here; the first object gets the connection name "zarn-statistics-0", the next
// "zarn-statistics-1", and so on.
StatisticsDatabase::StatisticsDatabase(const QString &path)
    : m_path(path)
    , m_connection(QStringLiteral("zarn-statistics-%1").arg(connections.fetchAndAddRelaxed(1)))
{
}

// Sessions are locals of each method, so none still uses this connection when it is removed.
StatisticsDatabase::~StatisticsDatabase()
{
    if (QSqlDatabase::contains(m_connection))
        QSqlDatabase::removeDatabase(m_connection);
}

// All games go in one transaction: either every row is added and `ids` holds one id per game in
// the same order, or none is added and `ids` is left empty.
MaybeProblem StatisticsDatabase::add(const QList<PlayedGame> &games, QList<qint64> &ids)
{
    ids.clear();
    Session session(m_connection, m_path);
    if (session.problem)
        return session.problem;
    QSqlDatabase &db = session.db();
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("BEGIN IMMEDIATE")))
        return problemOf(query.lastError());
    query.prepare(QStringLiteral("INSERT INTO games (finished, player, variant, total, computer, points_lost) "
                                 "VALUES (?, ?, ?, ?, ?, ?)"));
    for (const PlayedGame &game : games) {
        // The time is stored as ISO text in UTC, so rows from machines in different time zones
        // compare alike.
        query.addBindValue(game.finished.toUTC().toString(Qt::ISODate));
        query.addBindValue(game.player);
        query.addBindValue(variantNumber(game.variant));
        query.addBindValue(game.total);
        query.addBindValue(game.computer ? 1 : 0);
        // A missing pointsLost is bound as a null value of type double, so the column gets SQL
        // NULL.
        query.addBindValue(game.pointsLost ? QVariant(*game.pointsLost) : QVariant(QMetaType(QMetaType::Double)));
        if (!query.exec()) {
            const FileProblem problem = problemOf(query.lastError());
            db.rollback();
            ids.clear();
            return problem;
        }
        // With id INTEGER PRIMARY KEY, the last insert id is that row's id.
        ids << query.lastInsertId().toLongLong();
    }
    if (!db.commit()) {
        const FileProblem problem = problemOf(db.lastError());
        db.rollback();
        ids.clear();
        return problem;
    }
    return std::nullopt;
}

// A single update without an explicit transaction; an id that matches no row changes nothing and
// still returns no problem.
MaybeProblem StatisticsDatabase::setPointsLost(qint64 id, double pointsLost)
{
    Session session(m_connection, m_path);
    if (session.problem)
        return session.problem;
    QSqlQuery query(session.db());
    query.prepare(QStringLiteral("UPDATE games SET points_lost = ? WHERE id = ?"));
    query.addBindValue(pointsLost);
    query.addBindValue(id);
    if (!query.exec())
        return problemOf(query.lastError());
    return std::nullopt;
}

// Rows come back in id order, which is the order they were added; a row that fails any check is
// counted in `skipped` and left out rather than failing the whole read.
MaybeProblem StatisticsDatabase::readAll(QList<PlayedGame> &games, int &skipped)
{
    games.clear();
    skipped = 0;
    Session session(m_connection, m_path);
    if (session.problem)
        return session.problem;
    QSqlQuery query(session.db());
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("SELECT finished, player, variant, total, computer, points_lost FROM games ORDER BY id")))
        return problemOf(query.lastError());
    while (query.next()) {
        PlayedGame game;
        game.finished = QDateTime::fromString(query.value(0).toString(), Qt::ISODate);
        game.player = query.value(1).toString();
        // lostOk starts true so that a NULL points_lost passes the check below.
        bool variantOk = false, totalOk = false, computerOk = false, lostOk = true;
        const int variant = query.value(2).toInt(&variantOk);
        game.total = query.value(3).toInt(&totalOk);
        const int computer = query.value(4).toInt(&computerOk);
        if (!query.isNull(5))
            game.pointsLost = query.value(5).toDouble(&lostOk);
        // The stored variant must be 1 to 3, as variantNumber writes it; variantAt counts from 0,
        // hence variant - 1.
        if (!isPlausible(game) || !variantOk || variant < 1 || variant > 3 || !totalOk || !computerOk
            || (computer != 0 && computer != 1) || !lostOk) {
            ++skipped;
            continue;
        }
        game.variant = variantAt(variant - 1);
        game.computer = computer == 1;
        games << game;
    }
    // next() also returns false when the read stops on an error, so the error is checked after the
    // loop; the games read up to that point stay in `games`.
    if (query.lastError().isValid())
        return problemOf(query.lastError());
    return std::nullopt;
}
