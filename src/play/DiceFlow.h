// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>

class Game;
struct Move;

// The dice window's own procedures: loading it, throwing the free dice,
// showing dice received from another copy, and keeping dice by click or key.
class DiceFlow {
public:
    explicit DiceFlow(Game &game) : g(game) {}

    static constexpr int MaxThrows = 3;

    void Form_Load();     // loads the window for the current player
    void ensureLoaded();  // loads it when it is not
    void unloadWindow();

    void cmdThrow_Click();
    // A throw of the player on turn: rolled here, or as it came from another copy.
    void throwDice(const Move &move);
    void ShowThrowing();
    // Faces thrown on another copy, die by die (1..6; anything else leaves the die as it is).
    void showFaces(std::span<const int> faces);
    void User_Dice_Click(int index);
    void toggleDie(int index); // keeps the die, or releases it
    void Form_KeyPress(int keyCode);

    // A die kept as the announcement requires (also done by the announce step).
    void keepAnnouncedFaces(bool tellPeers);

private:
    void replayThrow(const Move &move);
    Game &g;
};
