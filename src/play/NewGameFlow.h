// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rules/Variant.h"

class Game;

// Throwing away the running game and setting up a fresh one: options applied,
// one empty sheet per player side by side, names asked, the dice window opened.
class NewGameFlow {
public:
    explicit NewGameFlow(Game &game) : g(game) {}

    static constexpr int SingleWindowWidth = 8875;

    // The first game of a run: one player, 4 columns and 6 dice.
    void startProgram();

    void NewGame();
    // Goes on once the variant is known (at once in a local game; in a network
    // game when the server's settings arrived).
    void continueNewGame(Variant variant);
    // Goes on after the names dialog has taken the last name.
    void finishNewGame();

    void UnloadSheets();
    // Counts the games thrown away (UnloadSheets), so that an answer given in
    // a box that stayed open meanwhile can tell it concerns another game.
    int generation() const { return m_generation; }
    void SizeSheets();
    void ArrangeMainWindow();

    // Adds one sheet window for `player` at NextSheetLeft (also used when opening a saved game).
    void createSheet(int player);

    // The options dialog has closed; OK starts a new game.
    void optionsClosed();

private:
    Game &g;
    int m_generation = 0;
};
