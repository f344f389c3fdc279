// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "play/Game.h"

#include <QStringList>

#include <random>

#include <functional>

// Plays whole games through the same handlers a person uses: throws, keeps
// dice, and writes into a random legal cell; if asked, it also announces,
// writes by hand and undoes now and then, and looks at what a cell would bring. A computer seat's turns it leaves
// to the computer, a step at a time.
class AutoPlayer {
public:
    struct Options {
        bool announce = false;
        bool undo = false;
        bool check = false; // presses Check now and then and looks at a cell
    };

    AutoPlayer(Game &game, quint32 seed, Options options);

    // Plays the current game to its end (or until maxSteps decisions); false if it got stuck.
    bool playToEnd(int maxSteps = 100000);

    // Called after every undo with what the sheet looked like before the undone
    // decision and what it looks like now.
    std::function<void(const QStringList &before, const QStringList &after)> onUndo;
    // Called after every step (a throw, a kept die, a write, an announcement, an undo).
    std::function<void()> afterStep;

    int undos() const { return m_undos; }
    int announcements() const { return m_announcements; }
    int handWrites() const { return m_handWrites; }
    int checks() const { return m_checks; }

private:
    // A uniform choice in 0..n-1, scaled from the high 32 bits of one draw
    // (bias n parts in 2^32). The player's choices need no better generator
    // than a 64-bit linear congruential one, and it costs next to nothing.
    int below(int n) const { return int(((m_random() >> 32) * quint64(n)) >> 32); }
    bool chance(int percent) const { return below(100) < percent; }
    bool step();
    bool writeSomewhere();
    bool announceSomewhere();
    void checkSomewhere();
    QPair<int, int> randomLegalCell() const;

    Game &g;
    mutable std::linear_congruential_engine<quint64, 6364136223846793005ull, 1442695040888963407ull, 0> m_random;
    Options m_options;
    int m_undos = 0;
    int m_announcements = 0;
    int m_handWrites = 0;
    int m_checks = 0;
};
