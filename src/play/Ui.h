// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <functional>

struct Move;

// What the game core asks of whoever shows it. The core never blocks and never
// opens a window: it asks here, and the shell (or a test) does the showing.
class Ui {
public:
    virtual ~Ui() = default;
    virtual void beep() = 0;
    // A message box with an OK button only; the game goes on at once.
    virtual void message(const QString &text, const QString &title) = 0;
    // A message box with an OK button only, where what follows has to wait
    // for it: `then` runs once the player has closed the box.
    virtual void messageThen(const QString &text, const QString &title, std::function<void()> then) = 0;
};

// Where the keyboard focus should go after an action. The shell applies the
// latest request each time it refreshes.
enum class Focus { None, DiceWindow, ThrowButton, Sheet };

// The connection of a network game as the rules see it: who this copy is, and
// a way to send one message to the other copies.
class NetLink {
public:
    virtual ~NetLink() = default;
    virtual int player() const = 0;
    virtual bool isServer() const = 0;
    // A move of this copy's player, encoded for the wire beside its decoder.
    virtual void send(const Move &move) = 0;
    // The name being typed into the names dialog, and its confirmation.
    virtual void sendName(const QString &name) = 0;
    virtual void sendNameConfirmed() = 0;
    // A chat line.
    virtual void sendChat(const QString &line) = 0;
    // This copy's player asked for a hint: the other copies keep his total
    // out of their best-score lists as well.
    virtual void sendHintTaken(int player) = 0;
    // This copy's player is about to throw or take a write back, before
    // anything of it has changed: another copy's action may cross it.
    virtual void aboutToAct() {}
};

// Where a finished game leaves its results: the best-score list of the variant,
// the duel tally and the statistics. The files behind them belong to the store.
class ResultsRecorder {
public:
    virtual ~ResultsRecorder() = default;
    virtual void UpdateBestScores() = 0;
    virtual void UpdateDuelScore() = 0;
    // Every finished game, whether or not it may enter the best-score list.
    virtual void recordStatistics() = 0;
};

// Starts the network part of a new game (settings, connection, the variant from
// the server). When the variant is known it calls Game::startVariant();
// when the player gives up on the network the game is played here, through the same call.
class NetworkStarter {
public:
    virtual ~NetworkStarter() = default;
    virtual void beginNetworkGame() = 0;
};
