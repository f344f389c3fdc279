#pragma once

#include "rules/SheetLayout.h"

#include <QString>

// The sheet's main grid: 16 rows of cell texts in 4 or 6 columns, addressed
// through a current Row and Col, as the rules read and write it.
struct Grid {
    int Cols = 4;
    int Row = 0;
    int Col = 0;
    bool Enabled = false;
    QString cells[SheetRows][MaxColumns];

    const QString &text() const { return cells[Row][Col]; }
    void setText(const QString &value) { cells[Row][Col] = value; }
    QString &current() { return cells[Row][Col]; }
    const QString &at(int row, int col) const { return cells[row][col]; }
    QString &at(int row, int col) { return cells[row][col]; }
    bool filled(int row, int col) const { return !cells[row][col].isEmpty(); }
};
