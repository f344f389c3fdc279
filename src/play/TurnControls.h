// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rules/SheetLayout.h"

#include <array>

class Game;

// What the windows of this copy offer its player now: the dice window and its
// buttons, and each sheet's grid, Check and Undo. It follows from the turn's
// phase alone; the window models' flags show it.
struct TurnControls {
    bool diceWindow = false;
    bool throwButton = false;
    bool assignButton = false;
    bool writeButton = false;
    bool diceClickable = false;
    std::array<bool, MaxPlayers + 1> grid{};  // by player: the grid takes a click
    std::array<bool, MaxPlayers + 1> check{}; // Check shows
    std::array<bool, MaxPlayers + 1> checkEnabled{};
    std::array<bool, MaxPlayers + 1> undo{};  // Undo shows

    bool operator==(const TurnControls &) const = default;
};

// The controls the turn's phase offers on this copy.
TurnControls controlsFor(const Game &game);

// Sets the window models' flags from the phase: the one place they are set
// while a game runs. Called when each outside event has been handled.
// Returns what it showed (nothing offered while the sheets are being built).
TurnControls showControls(Game &game);
