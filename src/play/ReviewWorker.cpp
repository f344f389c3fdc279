// SPDX-License-Identifier: GPL-3.0-or-later
#include "play/ReviewWorker.h"

#include <QCoreApplication>

ReviewWorker::ReviewWorker()
{
    // One thread at a time: a review started while another runs waits behind it, and the earlier
    // one's progress callback answers false from then on.
    m_pool.setMaxThreadCount(1);
}

ReviewWorker::~ReviewWorker()
{
    cancel();
    // Every queued task captures `this`, so the pool must finish before the members it reads are
    // destroyed.
    m_pool.waitForDone();
}

void ReviewWorker::cancel()
{
    m_wanted = -1;
    m_running = false;
}

void ReviewWorker::start(const GameRecord &record, const std::array<bool, MaxPlayers + 1> &computer, Answer answer)
{
    const int id = ++m_started;
    m_wanted = id;
    m_progress = 0;
    m_running = true;
    m_pool.start([this, id, record, computer, answer = std::move(answer)]() mutable {
        const std::optional<GameReview> review = reviewGame(record, computer, [this, id](int done, int total) {
            if (m_wanted != id)
                return false; // replaced or cancelled
            // Kept in thousandths for the atomic int: 3 done of 8 gives 375, which progress()
            // reports as 0.375; a total of 0 counts as finished.
            m_progress = total > 0 ? int(1000.0 * done / total) : 1000;
            return true;
        });
        if (!review)
            return;
        QMetaObject::invokeMethod(
            &m_receiver,
            [this, id, review = *review, answer = std::move(answer)] {
                // Checked again on the receiving thread, because a cancel or a new start can come
                // between posting the answer and its delivery.
                if (m_wanted != id)
                    return;
                m_running = false;
                answer(review);
            },
            Qt::QueuedConnection);
    });
}

void ReviewWorker::deliverAnswer()
{
    m_pool.waitForDone();
    // Delivers the queued call to m_receiver at once, without waiting for an event loop to run.
    QCoreApplication::sendPostedEvents(&m_receiver, QEvent::MetaCall);
}
