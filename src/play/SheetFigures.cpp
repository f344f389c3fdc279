// SPDX-License-Identifier: GPL-3.0-or-later
#include "play/SheetFigures.h"

namespace {

// Only a number or a cross counts as written; an empty or announced cell does not.
bool written(const Grid &grid, int r, int c) { return grid.at(r, c).isNumber() || grid.at(r, c).isCrossed(); }

} // namespace

std::optional<int> sheetTotal(const Grid &grid, int columns)
{
    // An empty, crossed or announced cell counts 0, so values add up without
    // asking what each cell holds; only completeness and the difference ask.
    int total = 0;
    // Set only by the upper rows and by Straight to ZarnRow, so Max, Min and the sums never make
    // the total appear.
    bool scored = false;
    for (int c = 0; c < columns; ++c) {
        int sum = 0;
        bool complete = true;
        for (int r = Ones; r <= Sixes; ++r) {
            const bool here = written(grid, r, c);
            complete &= here;
            scored |= here;
            sum += grid.value(r, c);
        }
        // The bonus waits for all six upper cells to be written, however high the partial sum
        // already is.
        if (complete && sum >= UpperBonusThreshold) // the upper section completes with the bonus due
            sum += UpperBonus;
        total += sum;
        // Max and Min may come from different turns, so the difference can be negative
        if (written(grid, Max, c) && written(grid, Min, c) && written(grid, Ones, c))
            total += (grid.value(Max, c) - grid.value(Min, c)) * grid.value(Ones, c);
        for (int r = Straight; r <= ZarnRow; ++r) {
            scored |= written(grid, r, c);
            total += grid.value(r, c);
        }
    }
    return scored ? std::optional<int>(total) : std::nullopt;
}

SheetFigures sheetFigures(const Grid &grid, int columns)
{
    auto written = [&](int r, int c) { return ::written(grid, r, c); };
    // An unwritten cell is taken at its row's best, so possible is the most the column could still
    // reach.
    auto valueOrBest = [&](int r, int c) { return written(r, c) ? grid.value(r, c) : sheetRow(r).best; };
    constexpr int upper = int(Section::Upper), middle = int(Section::Middle), lower = int(Section::Lower),
                  whole = int(Section::Whole);

    SheetFigures f;
    // The total comes from sheetTotal, so the figures and the running total always agree.
    f.total = sheetTotal(grid, columns);
    for (int c = 0; c < columns; ++c) {
        int sum = 0, projected = 0;
        bool complete = true;
        for (int r = Ones; r <= Sixes; ++r) {
            const bool here = written(r, c);
            complete = complete && here;
            f.possibleShown[upper] = f.possibleShown[upper] || here;
            sum += here ? grid.value(r, c) : 0;
            projected += valueOrBest(r, c);
        }
        // the bonus is lost only once the column can no longer reach the threshold
        f.possible[upper] += projected >= UpperBonusThreshold ? projected + UpperBonus : projected;
        if (complete) {
            if (sum >= UpperBonusThreshold) // the upper section completes with the bonus due
                sum += UpperBonus;
            f.achieved[upper] += sum;
            // The maximum grows by the whole section's maximum only when the section is complete,
            // matching the point at which achieved grows.
            f.achievedMax[upper] += ColumnSectionMaxima[upper];
            f.achievedShown[upper] = true;
        }

        const int ones = valueOrBest(Ones, c);
        // A missing Ones, Max or Min takes its row's best, so the product is counted even before
        // any of the three is written.
        f.possible[middle] += (valueOrBest(Max, c) - valueOrBest(Min, c)) * ones;
        f.possibleShown[middle] = f.possibleShown[middle] || written(Max, c) || written(Min, c) || written(Ones, c);
        if (written(Max, c) && written(Min, c) && written(Ones, c)) {
            f.achieved[middle] += (grid.value(Max, c) - grid.value(Min, c)) * grid.value(Ones, c);
            f.achievedMax[middle] += ColumnSectionMaxima[middle];
            f.achievedShown[middle] = true;
        }

        for (int r = Straight; r <= ZarnRow; ++r) {
            f.possible[lower] += valueOrBest(r, c);
            if (!written(r, c))
                continue;
            f.achieved[lower] += grid.value(r, c);
            f.achievedMax[lower] += sheetRow(r).best;
            // Unlike the upper and middle sections, the lower section's labels show only after one
            // of its own cells is written.
            f.achievedShown[lower] = f.possibleShown[lower] = true;
        }
    }
    // Assumes the three column sections are numbered consecutively from Upper and come before
    // Whole, which only sums them.
    for (int k = upper; k < whole; ++k) {
        f.achieved[whole] += f.achieved[k];
        f.achievedMax[whole] += f.achievedMax[k];
        f.possible[whole] += f.possible[k];
        f.achievedShown[whole] = f.achievedShown[whole] || f.achievedShown[k];
        f.possibleShown[whole] = f.possibleShown[whole] || f.possibleShown[k];
    }
    return f;
}
