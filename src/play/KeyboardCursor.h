// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class Game;

// The keyboard cursor of a sheet, its grid's Row and Col: the cell Enter acts on.
namespace KeyboardCursor {

// Whether Enter on `row`, `col` of the player's sheet would write the dice
// there now, or announce that row while an announcement is armed.
bool actsOn(const Game &game, int player, int row, int col);

// Puts the cursor of the player on turn on a cell Enter acts on: it stays
// where it is on such a cell, else goes to the first one of its own column,
// else to the first one of the leftmost column that has one. With no such
// cell it stays where it is.
void placeOnWritableCell(Game &game);

} // namespace KeyboardCursor
