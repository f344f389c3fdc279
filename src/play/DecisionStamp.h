// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

class Game;

// The moment of a game a decision of the engine is asked for. Its answer fits
// only the same game (a new, restarted or opened game is another one) with no
// move made or taken back since.
struct DecisionStamp {
    int generation = -1;
    quint64 moves = 0;
    int player = 0;
    int throwNumber = 0;

    static DecisionStamp of(const Game &game);
    bool operator==(const DecisionStamp &) const = default;
    // The same throw of the same player's turn: an action decided in it holds
    // while the player carries it out a step at a time.
    bool sameThrow(const DecisionStamp &other) const
    {
        return generation == other.generation && player == other.player && throwNumber == other.throwNumber;
    }
};
