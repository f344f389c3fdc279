// SPDX-License-Identifier: GPL-3.0-or-later
#include "play/Sums.h"

#include "play/Game.h"
#include "play/TurnFlow.h"

// The upper sum is written only once all six number rows are filled; until then the cell stays as
// it was.
void Sums::UpdateUpperSum(int col)
{
    Grid &grid = g.currentSheet().griMain;
    for (int r = Ones; r <= Sixes; ++r)
        if (!grid.filled(r, col))
            return;

    int sum = 0;
    for (int r = Ones; r <= Sixes; ++r)
        sum += grid.value(r, col);
    if (sum >= UpperBonusThreshold) // the upper section completes with the bonus due
        sum += UpperBonus;
    grid.at(UpperSum, col) = Cell::number(sum);
    // Each of the three section updates ends here, and UpdateColumnTotal writes nothing until all
    // three sums are filled; a completed total then lets CheckGameEnd see whether the game is
    // over.
    UpdateColumnTotal(col);
}

void Sums::UpdateDifference(int col)
{
    Grid &grid = g.currentSheet().griMain;
    if (!grid.filled(Max, col) || !grid.filled(Min, col) || !grid.filled(Ones, col))
        return;
    // Max and Min may come from different turns, so the difference can be negative.
    const int difference = (grid.value(Max, col) - grid.value(Min, col)) * grid.value(Ones, col);
    grid.at(Difference, col) = Cell::number(difference);
    UpdateColumnTotal(col);
}

void Sums::UpdateLowerSum(int col)
{
    Grid &grid = g.currentSheet().griMain;
    int sum = 0;
    // The first empty row returns at once, dropping the partial sum, so LowerSum never holds the
    // sum of only some of the rows.
    for (int r = Straight; r <= ZarnRow; ++r) {
        if (!grid.filled(r, col))
            return;
        sum += grid.value(r, col);
    }
    grid.at(LowerSum, col) = Cell::number(sum);
    UpdateColumnTotal(col);
}

void Sums::UpdateColumnTotal(int col)
{
    Grid &grid = g.currentSheet().griMain;
    if (!grid.filled(UpperSum, col) || !grid.filled(Difference, col) || !grid.filled(LowerSum, col))
        return;
    const int total = grid.value(UpperSum, col) + grid.value(Difference, col)
        + grid.value(LowerSum, col);
    grid.at(ColumnTotal, col) = Cell::number(total);
    g.turn.CheckGameEnd();
}

int Sums::previewUpperSum(int row, int value, int col) const
{
    const Grid &grid = g.currentSheetConst().griMain;
    int sum = 0;
    // Only reads the grid: the previewed row counts value, filled rows their own value and empty
    // rows the 3 * (r + 1) estimate; the bonus is then applied as in UpdateUpperSum.
    for (int r = Ones; r <= Sixes; ++r)
        sum += r == row ? value : grid.filled(r, col) ? grid.value(r, col) : 3 * (r + 1);
    if (sum >= UpperBonusThreshold)
        sum += UpperBonus;
    return sum;
}
