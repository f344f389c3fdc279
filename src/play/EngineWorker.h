// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/Engine.h"

#include <QObject>
#include <QThreadPool>

#include <functional>

// Makes the engine's decisions for one of its users in a game (the computer
// seats, or the Hint). In the background, as the program runs, a decision is
// made on a thread of its own from a copy of the position, and its answer is
// handed back on the thread that asked, by that thread's event loop: the
// windows never wait for the engine. Otherwise (the default: tests and
// benchmarks, which play without an event loop) the answer comes before
// decide() returns. Whether an answer still fits the game is the asker's to judge.
class EngineWorker {
public:
    // What the answers hold: the engine's choice alone (the computer seats), or
    // with its best alternative (the Hint, which says both).
    enum class Answers { Choice, ChoiceAndAlternative };
    explicit EngineWorker(const engine::WorthTable &table = engine::rowWorth(), Answers answers = Answers::Choice);
    // A decision under way is finished and its answer thrown away.
    ~EngineWorker();
    EngineWorker(const EngineWorker &) = delete;
    EngineWorker &operator=(const EngineWorker &) = delete;

    void setBackground(bool background);
    bool background() const { return m_background; }

    // The engine's choice, with its best alternative when the worker gives them.
    using Answer = std::function<void(const engine::Advice &)>;
    // Called just before and just after the engine decides, on the thread
    // that decides: the benchmarks time the decisions with them.
    struct Hooks {
        std::function<void()> before;
        std::function<void()> after;
    };
    void decide(const engine::Position &position, Answer answer, Hooks hooks = {});
    // The decision now, on this thread, whatever the mode.
    engine::Action decideNow(const engine::Position &position, const Hooks &hooks = {});

    // Answers asked for and not handed back yet.
    int unanswered() const { return m_unanswered; }
    // Waits for the decisions under way and hands their answers back now,
    // without the rest of the event loop (tests).
    void deliverAnswers();

private:
    // The engine's advice, between the hooks, on the calling thread.
    engine::Advice advise(const engine::Position &position, const Hooks &hooks);

    engine::Engine m_engine; // used by one thread at a time: the pool has one
    Answers m_answers;
    QObject m_receiver; // answers reach the asking thread through its events
    QThreadPool m_pool;
    bool m_background = false;
    int m_unanswered = 0;
};
