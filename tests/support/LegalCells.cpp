#include "LegalCells.h"

#include "rules/ColumnRules.h"

QList<QPair<int, int>> legalCells(const Game &g)
{
    QList<QPair<int, int>> cells;
    const GameState &s = g.state;
    const Grid &grid = g.Sheets.at(size_t(s.CurrentPlayer - 1))->griMain;
    for (int c = 0; c < grid.Cols; ++c)
        for (int r = 0; r <= ZarnRow; ++r)
            if (IsCellWritable(grid, r, c)
                && columnRule(grid, s.NoC, r, c, s.announcement, s.ThrowNumber) == ClickOutcome::Write)
                cells.append({r, c});
    return cells;
}
