// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "play/Game.h"
#include "play/TurnControls.h"

#include <QString>

// Whether a cell of row `row` holds something a sheet can show: nothing, the
// announce mark, a cross in a combination row, or a number the row can reach.
bool validCell(const Cell &cell, int row);

// The first cell of any sheet that no play could have written, as
// "player P row R col C: text"; empty when every cell is sound.
QString firstBadCell(const Game &g);

// The first sum row of any sheet that does not agree with the cells it adds up:
// a sum is there exactly when all its cells are, and then it is their sum (the
// upper one with its bonus). A Check preview on screen is left out. Empty when
// every sum agrees.
QString firstBadSum(const Game &g);

// Where the windows' flags and what the turn's phase offers differ, as
// "control: shown X, phase Y" for each difference; empty when they agree.
// Only what a player can use counts: a button inside a disabled window is not usable.
QString controlsDisagree(const Game &g);

// The first player whose figures do not agree with his grid, as "player P
// what: live, the grid gives": the running total (shown once a number or a
// combination is written), and per section the achieved points, the most the
// counted items could give, the points still possible, and whether each label
// shows yet. The figures are recounted here from the cells alone; an
// announcement mark counts as nothing written yet. Empty when every figure agrees.
QString firstBadFigure(const Game &g);
