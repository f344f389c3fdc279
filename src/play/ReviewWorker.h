// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "play/GameReview.h"

#include <QObject>
#include <QThreadPool>

#include <atomic>
#include <functional>

// Reviews a game on a thread of its own, so the window goes on while the
// engine weighs every decision: the window asks how far it has come
// (progress) and is handed the review on its own thread when it is ready.
// A review asked for while another runs replaces it; the earlier one's
// answer is dropped. Destroying the worker stops the review under way.
class ReviewWorker {
public:
    ReviewWorker();
    ~ReviewWorker();
    ReviewWorker(const ReviewWorker &) = delete;
    ReviewWorker &operator=(const ReviewWorker &) = delete;

    using Answer = std::function<void(const GameReview &)>;
    void start(const GameRecord &record, const std::array<bool, MaxPlayers + 1> &computer, Answer answer);
    // Stops the review under way; its answer never comes.
    void cancel();

    bool running() const { return m_running; }
    // How far the review under way has come, 0 to 1.
    double progress() const { return m_progress.load() / 1000.0; }
    // Waits for the review under way and hands its answer over now (tests, benchmarks).
    void deliverAnswer();

private:
    QObject m_receiver; // the answer reaches the asking thread through its events
    QThreadPool m_pool;
    std::atomic<int> m_progress{0}; // in thousandths
    std::atomic<int> m_wanted{0};   // the review whose answer is wanted; others stop
    int m_started = 0;
    bool m_running = false;
};
