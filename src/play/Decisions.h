// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class Game;

// The decisions of a turn besides throwing: announcing a row (Assign, then a
// click in the announce column), writing now (Write), and the forced decisions
// once only the announce or hand column is left.
class Decisions {
public:
    explicit Decisions(Game &game) : g(game) {}

    void cmdAssign_Click();
    void pressAssign();
    void announceRow(int row, int col); // the click that chooses the announced row
    void cmdWrite_Click();
    void pressWrite();
    void CheckForcedDecision();

private:
    Game &g;
};
