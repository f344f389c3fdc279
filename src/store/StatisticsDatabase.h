// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "play/PlayedGame.h"
#include "store/FileAccess.h"

#include <QList>
#include <QString>

// The games kept for the statistics: a small SQLite database, one row per
// seat of each finished game. Each object has a connection of its own, so
// several games in one process (and several copies of the program) can use
// the same file; the connection is opened for each call and closed after it.
//
// The file is never replaced or emptied: one that is not SQLite, holds other
// tables or comes from a newer program is answered with a problem and left as
// it is. Another program holding a write lock makes a call wait at most a
// quarter of a second, then answer StatisticsLocked.
class StatisticsDatabase {
public:
    static constexpr int SchemaVersion = 1; // PRAGMA user_version of the file
    static constexpr int BusyMilliseconds = 250;

    explicit StatisticsDatabase(const QString &path);
    ~StatisticsDatabase();
    StatisticsDatabase(const StatisticsDatabase &) = delete;
    StatisticsDatabase &operator=(const StatisticsDatabase &) = delete;

    QString path() const { return m_path; }

    // Adds the games in one transaction (all or none); `ids` gets their rows' ids in order.
    MaybeProblem add(const QList<PlayedGame> &games, QList<qint64> &ids);
    // The review's figure of a game added before.
    MaybeProblem setPointsLost(qint64 id, double pointsLost);
    // Every game kept, in the order added. Rows whose values are out of range
    // are left out and counted in `skipped`.
    MaybeProblem readAll(QList<PlayedGame> &games, int &skipped);

private:
    class Session;
    QString m_path;
    QString m_connection;
};
