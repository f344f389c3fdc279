#include "play/Sums.h"

#include "play/Game.h"

namespace {

// The upper sum the column can still reach: empty number rows at their best.
int projectedUpperSum(const Grid &grid, int col)
{
    int sum = 0;
    for (int row = Ones; row <= Sixes; ++row)
        sum += grid.filled(row, col) ? grid.value(row, col) : sheetRow(row).best;
    return sum;
}

} // namespace

void Sums::addToResult(int amount)
{
    std::optional<int> &total = g.currentSheet().result;
    total = total.value_or(0) + amount;
}

void Sums::UpdateUpperSum(int row, int col)
{
    Grid &grid = g.currentSheet().griMain;
    const int value = grid.value(row, col);

    addToResult(value);

    // The shortfall of this write, plus the bonus when this write puts it out of reach.
    int shortfall = sheetRow(row).best - value;
    const int projected = projectedUpperSum(grid, col);
    if (projected < UpperBonusThreshold && projected + shortfall >= UpperBonusThreshold)
        shortfall += UpperBonus;
    g.percent.LowerPossible(0, shortfall);
    g.percent.LowerPossible(3, shortfall);

    for (int r = Ones; r <= Sixes; ++r)
        if (!grid.filled(r, col))
            return;

    int sum = 0;
    for (int r = Ones; r <= Sixes; ++r)
        sum += grid.value(r, col);
    if (sum >= UpperBonusThreshold) { // the upper section completes with the bonus due
        sum += UpperBonus;
        addToResult(UpperBonus);
    }
    grid.at(UpperSum, col) = Cell::number(sum);
    g.percent.AddAchieved(0, sum, ColumnSectionMaxima[0]);
    g.percent.AddAchieved(3, sum, ColumnSectionMaxima[0]);
    UpdateColumnTotal(col);
}

void Sums::UpdateDifference(int writtenRow, int col)
{
    Grid &grid = g.currentSheet().griMain;

    // What this write cost the best difference the column could still reach,
    // with a missing Max, Min and Ones counted at their best.
    const bool hasMax = grid.filled(Max, col), hasMin = grid.filled(Min, col), hasOnes = grid.filled(Ones, col);
    const int maxValue = hasMax ? grid.value(Max, col) : sheetRow(Max).best;
    const int minValue = hasMin ? grid.value(Min, col) : sheetRow(Min).best;
    const int onesValue = hasOnes ? grid.value(Ones, col) : sheetRow(Ones).best;
    int shortfall = 0;
    if (writtenRow == Max)
        shortfall = (30 - maxValue) * onesValue;
    else if (writtenRow == Min)
        shortfall = (minValue - 5) * onesValue;
    else
        shortfall = (5 - onesValue) * (maxValue - minValue);
    g.percent.LowerPossible(1, shortfall);
    g.percent.LowerPossible(3, shortfall);

    if (!hasMax || !hasMin || !hasOnes)
        return;

    // Max and Min may come from different turns, so the difference can be negative.
    const int difference = (maxValue - minValue) * onesValue;
    grid.at(Difference, col) = Cell::number(difference);
    addToResult(difference);
    g.percent.AddAchieved(1, difference, ColumnSectionMaxima[1]);
    g.percent.AddAchieved(3, difference, ColumnSectionMaxima[1]);
    UpdateColumnTotal(col);
}

void Sums::UpdateLowerSum(int row, int col)
{
    Grid &grid = g.currentSheet().griMain;
    addToResult(grid.value(row, col));

    int sum = 0;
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

void Sums::PreviewUpperSum(int col)
{
    Grid &grid = g.currentSheet().griMain;
    int sum = 0;
    for (int r = Ones; r <= Sixes; ++r)
        sum += grid.filled(r, col) ? grid.value(r, col) : 3 * (r + 1);
    if (sum >= UpperBonusThreshold)
        sum += UpperBonus;
    grid.at(UpperSum, col) = Cell::number(sum);
}
