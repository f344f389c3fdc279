#pragma once

class Game;

// The section sums of a column: upper sum with its bonus, the difference, the
// lower sum and the column total, and the running total under the grid. They act
// on the current player's sheet, in the column being written (WriteCol).
class Sums {
public:
    explicit Sums(Game &game) : g(game) {}

    void UpdateUpperSum();
    void UpdateDifference(int writtenRow);
    void UpdateLowerSum();
    void UpdateColumnTotal();
    void PreviewUpperSum();

    // The running total of the current player grows by `amount`.
    void addToResult(int amount);

private:
    Game &g;
};
