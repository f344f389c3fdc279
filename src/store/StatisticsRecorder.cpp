// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/StatisticsRecorder.h"

#include "play/ComputerTurns.h"
#include "play/Game.h"
#include "store/HeldStatistics.h"
#include "store/StatisticsDatabase.h"

#include <QDir>
#include <QFile>

// The database stays unset until keepIn names a folder, so until then recordFinishedGame and flush
// do nothing and read answers an empty Reading.
StatisticsRecorder::StatisticsRecorder(Game &game)
    : g(game)
{
}

StatisticsRecorder::~StatisticsRecorder()
{
    // the review under way is dropped; what is held gets a last chance
    m_worker.cancel();
    // Passing false shows no message while the program ends. Only seats still without a row (id
    // -1) are gathered for the held file; a written row whose figure could not be set is not
    // carried.
    flush(false);
    QList<PlayedGame> held;
    for (const SeatPtr &seat : std::as_const(m_unwritten))
        if (seat->id < 0)
            held << seat->game;
    // A held file that could not be read is left untouched; otherwise the file is rewritten whole
    // with every unwritten game, including those read from it at the start.
    if (!held.isEmpty() && !m_heldUnreadable)
        writeWholeFile(m_heldPath, HeldStatistics::encode(held)); // the games taken up are among them
}

void StatisticsRecorder::keepIn(const QString &folder)
{
    QDir().mkpath(folder); // a failure shows as the database's own at the first write
    m_database = std::make_unique<StatisticsDatabase>(QDir(folder).filePath(QString::fromLatin1(FileName)));
    // what an earlier run could not write
    m_heldPath = QDir(folder).filePath(QString::fromLatin1(HeldStatistics::FileName));
    if (isMissing(m_heldPath))
        return;
    QByteArray bytes;
    QList<PlayedGame> games;
    // A file too long to read or one that does not decode sets m_heldUnreadable, which keeps the
    // destructor from writing over it.
    if (readWholeFile(m_heldPath, HeldStatistics::MaxFileSize, bytes) || !HeldStatistics::decode(bytes, games)) {
        m_heldUnreadable = true;
        return;
    }
    for (const PlayedGame &game : std::as_const(games)) {
        auto seat = std::make_shared<Seat>();
        seat->game = game;
        m_unwritten << seat;
    }
    // m_heldTaken lets a later successful flush delete the file; the revision grows because read()
    // now lists these games as held.
    m_heldTaken = true;
    ++m_revision;
}

QString StatisticsRecorder::path() const
{
    return m_database ? m_database->path() : QString();
}

void StatisticsRecorder::recordFinishedGame()
{
    if (!m_database)
        return;
    const GameState &s = g.state;
    const QDateTime now = QDateTime::currentDateTimeUtc();
    ReviewJob job;
    // Seats count from 1, up to the smaller of the player count and the sheets present. The
    // computer flags are filled for every seat, even those skipped below, because the review
    // covers the whole game.
    for (int p = 1; p <= std::min(s.PlayerCount, g.sheetCount()); ++p) {
        job.computer[size_t(p)] = s.computerSeat[p];
        // each copy of a network game keeps the seats it plays; the others keep theirs
        if (g.isNetworkGame() && !g.isLocalPlayer(p))
            continue;
        if (s.seatUnknown[p])
            continue; // who played it is not known: neither a person's figure nor the computer's
        auto seat = std::make_shared<Seat>();
        seat->game.finished = now;
        seat->game.player = g.PlayerNames[p].trimmed();
        seat->game.variant = s.variant;
        seat->game.total = g.sheet(p).result.value_or(0);
        seat->game.computer = g.computers.isComputer(p);
        seat->player = p;
        m_unwritten << seat;
        job.seats << seat;
    }
    // When every seat was skipped nothing is stored and the revision stays as it was.
    if (job.seats.isEmpty())
        return;
    ++m_revision;
    // A seat of a game without a started record is still written now; flush then drops it from
    // m_unwritten, since it has no figure to wait for.
    if (g.record.started() && g.record.size() > 0) {
        job.record = g.record;
        m_reviews.push_back(std::move(job));
        // Reviews run one at a time: only the front job is handed to the worker, and takeReview
        // starts the next.
        if (m_reviews.size() == 1)
            startReview();
    }
    flush(true);
}

void StatisticsRecorder::startReview()
{
    const ReviewJob &job = m_reviews.front();
    m_worker.start(job.record, job.computer, [this](const GameReview &review) { takeReview(review); });
}

void StatisticsRecorder::takeReview(const GameReview &review)
{
    ChangeGuard guard(g); // an open Statistics window shows the figure
    // The seat pointers are shared with m_unwritten, so the figure set below is the one flush
    // writes.
    const ReviewJob job = std::move(m_reviews.front());
    m_reviews.pop_front();
    for (const SeatPtr &seat : job.seats) {
        seat->game.pointsLost = review.totalLoss(seat->player);
        // A seat written earlier without its figure was removed from m_unwritten by that flush; it
        // is put back so the figure is set on its row.
        if (!m_unwritten.contains(seat))
            m_unwritten << seat;
    }
    ++m_revision;
    flush(true);
    if (!m_reviews.empty())
        startReview();
}

void StatisticsRecorder::finishReviews()
{
    while (!m_reviews.empty()) {
        // Each answer delivered runs takeReview, which pops one job; when the count stays the same
        // the loop would never end, so it stops.
        const size_t before = m_reviews.size();
        m_worker.deliverAnswer();
        if (m_reviews.size() == before)
            break; // no answer came (the review was stopped)
    }
}

void StatisticsRecorder::flush(bool tell)
{
    if (!m_database || m_unwritten.isEmpty())
        return;
    MaybeProblem problem;
    QList<SeatPtr> fresh;
    QList<PlayedGame> games;
    // Seats with id -1 have no row yet; they go to add together, so either all of them get rows or
    // none do.
    for (const SeatPtr &seat : std::as_const(m_unwritten))
        if (seat->id < 0) {
            fresh << seat;
            games << seat->game;
        }
    if (!fresh.isEmpty()) {
        QList<qint64> ids;
        problem = m_database->add(games, ids);
        if (!problem)
            for (int i = 0; i < fresh.size(); ++i) {
                // add returns the ids in the order of games, which follows fresh, so ids[i]
                // belongs to fresh[i]. A seat added with its figure already set needs no
                // setPointsLost.
                fresh[i]->id = ids.value(i);
                fresh[i]->lossWritten = fresh[i]->game.pointsLost.has_value();
            }
    }
    for (const SeatPtr &seat : std::as_const(m_unwritten)) {
        // After the first failure nothing more is tried this time; the remaining seats stay held.
        if (problem)
            break;
        if (seat->id >= 0 && seat->game.pointsLost && !seat->lossWritten) {
            problem = m_database->setPointsLost(seat->id, *seat->game.pointsLost);
            seat->lossWritten = !problem;
        }
    }
    // A seat leaves once it has a row and either its figure is written or it has none yet;
    // takeReview puts it back when the figure arrives.
    m_unwritten.removeIf([](const SeatPtr &seat) { return seat->id >= 0 && (seat->lossWritten || !seat->game.pointsLost); });

    if (!problem) {
        // Forgetting the last message means the same problem is told again if it returns after a
        // clean write.
        m_told.clear();
        // the games of the held file are in the database now
        if (m_heldTaken && QFile::remove(m_heldPath))
            m_heldTaken = false;
        return;
    }
    const QString message = problem->message(m_database->path(), g.language());
    // With tell false, as from read and the destructor, nothing is shown and m_told is kept. A
    // problem is told only when its message differs from the last one shown.
    if (tell && message != m_told) {
        m_told = message;
        g.ui.message(message + QLatin1Char(' ') + g.tr(Text::StatisticsHeld), QStringLiteral("Zarn"));
    }
}

StatisticsRecorder::Reading StatisticsRecorder::read()
{
    Reading reading;
    if (!m_database)
        return reading;
    flush(false); // the window says what is wrong itself
    reading.problem = m_database->readAll(reading.games, reading.skipped);
    // Only seats without a row are added here; a row waiting for its figure already comes back
    // from readAll.
    for (const SeatPtr &seat : std::as_const(m_unwritten))
        if (seat->id < 0) {
            reading.games << seat->game;
            ++reading.held;
        }
    return reading;
}
