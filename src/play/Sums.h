// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class Game;

// The section sums of a column: upper sum with its bonus, the difference, the
// lower sum and the column total. They act on the current player's sheet, in
// the column they are given; the running total and the percentages are
// counted from the cells (SheetFigures).
class Sums {
public:
    explicit Sums(Game &game) : g(game) {}

    // After a write into column col: each sum of the column it completes.
    void UpdateUpperSum(int col);
    void UpdateDifference(int col);
    void UpdateLowerSum(int col);
    void UpdateColumnTotal(int col);
    // The upper sum column col would have with `value` written into number
    // row `row`, the rows still empty counted at three of their face: what
    // the Check preview shows.
    int previewUpperSum(int row, int value, int col) const;

private:
    Game &g;
};
