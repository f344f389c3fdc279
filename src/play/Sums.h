#pragma once

class Game;

// The section sums of a column: upper sum with its bonus, the difference, the
// lower sum and the column total, and the running total under the grid. They act
// on the current player's sheet, in the column they are given.
class Sums {
public:
    explicit Sums(Game &game) : g(game) {}

    // After a write into (row, col): what it adds to the total, the figures,
    // and each sum of column col it completes.
    void UpdateUpperSum(int row, int col);
    void UpdateDifference(int writtenRow, int col);
    void UpdateLowerSum(int row, int col);
    void UpdateColumnTotal(int col);
    // The upper sum column col would have with this write, for the Check preview.
    void PreviewUpperSum(int col);

    // The running total of the current player grows by `amount`.
    void addToResult(int amount);

private:
    Game &g;
};
