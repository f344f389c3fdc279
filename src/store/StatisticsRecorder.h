// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "play/GameReview.h"
#include "play/PlayedGame.h"
#include "play/ReviewWorker.h"
#include "store/FileAccess.h"

#include <QList>
#include <QString>

#include <deque>
#include <memory>

class Game;
class StatisticsDatabase;

// Keeps every finished game for the statistics: at the end of a game each
// seat this copy plays is written to the database at once, and the game is
// reviewed on a thread of its own; the points each seat lost by the review's
// measure follow when it is ready. A game whose record does not follow it
// from its start (opened from a file saved without one) keeps no such figure.
//
// What cannot be written (the database is locked, damaged, foreign or from a
// newer program) is held in memory and written at the next chance: the next
// game's end, the Statistics window, the end of the run. What is still held
// then goes to a small file beside the database (HeldStatistics.h), which the
// next run takes up. The player is told what is wrong once for each new
// problem; the database is never replaced.
class StatisticsRecorder {
public:
    static constexpr const char *FileName = "statistics.sqlite";

    explicit StatisticsRecorder(Game &game);
    ~StatisticsRecorder();
    StatisticsRecorder(const StatisticsRecorder &) = delete;
    StatisticsRecorder &operator=(const StatisticsRecorder &) = delete;

    // Keeps the statistics in `folder` (made when missing); until then none are kept.
    void keepIn(const QString &folder);
    bool keeping() const { return m_database != nullptr; }
    QString path() const;

    // The game on the table is over: its seats are recorded.
    void recordFinishedGame();

    // What the Statistics window shows: every game kept, and those still held.
    struct Reading {
        QList<PlayedGame> games;
        MaybeProblem problem; // why the database could not be read
        int skipped = 0;      // rows of the database out of range, left out
        int held = 0;         // games not written yet, shown all the same
    };
    Reading read();
    // Grows whenever what read() answers may have changed.
    int revision() const { return m_revision; }

    // Waits for the reviews under way and takes their figures now (tests, benchmarks).
    void finishReviews();

private:
    struct Seat {
        PlayedGame game;
        int player = 0;
        qint64 id = -1;        // its row, once written
        bool lossWritten = false;
    };
    using SeatPtr = std::shared_ptr<Seat>;
    struct ReviewJob {
        GameRecord record;
        std::array<bool, MaxPlayers + 1> computer{};
        QList<SeatPtr> seats;
    };

    // Writes what is held; says so when that fails for a new reason.
    void flush(bool tell);
    void startReview();
    void takeReview(const GameReview &review);

    Game &g;
    std::unique_ptr<StatisticsDatabase> m_database;
    QList<SeatPtr> m_unwritten; // rows not added yet, or figures not set yet
    std::deque<ReviewJob> m_reviews; // the first one is under way
    ReviewWorker m_worker;
    QString m_told; // the last problem the player was told of
    QString m_heldPath;
    bool m_heldTaken = false;     // the games of the held file are among m_unwritten
    bool m_heldUnreadable = false; // a held file that is not ours: left alone
    int m_revision = 0;
};
