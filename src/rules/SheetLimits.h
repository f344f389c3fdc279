#pragma once

#include "rules/SheetLayout.h"

// The lowest and highest numbers a sheet can ever hold, so that a reader can
// tell a damaged or foreign file from one of ours. Max and Min take 0 as well:
// a best-score list stores an empty cell as 0.
struct ValueRange {
    int low;
    int high;
    bool contains(int value) const { return value >= low && value <= high; }
};

constexpr ValueRange rowRange(int row)
{
    if (isNumberRow(row))
        return {0, 5 * (row + 1)};
    switch (row) {
    case UpperSum: return {0, 135};
    case Max:
    case Min: return {0, 30};
    case Difference: return {-125, 125}; // (Max - Min) x Ones
    case Straight: return {0, 50};
    case Full: return {0, 68};
    case Poker: return {0, 74};
    case ZarnRow: return {0, 90};
    case LowerSum: return {0, 282};
    default: return {-125, 542}; // ColumnTotal
    }
}

// The grand total of a sheet of `columns` columns.
constexpr ValueRange totalRange(int columns) { return {-125 * columns, 542 * columns}; }
