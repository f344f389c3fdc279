// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "FakeUi.h"
#include "ScriptedDiceSource.h"
#include "play/Game.h"

#include <QList>

// A local game with scripted dice and a recording Ui, ready for its first throw.
struct GameFixture {
    FakeUi ui;
    ScriptedDiceSource diceSource;
    Game game{ui, diceSource};

    // columnsOption 0: 4 columns/5 dice, 1: 4/6, 2: 6/6. Names are "P1".."P4".
    explicit GameFixture(int players = 1, int columnsOption = 1);

    SheetWindow &sheet(int player = 0) { return player ? game.sheet(player) : game.currentSheet(); }
    Grid &grid(int player = 0) { return sheet(player).griMain; }
    QString cell(int row, int col, int player = 0) { return cellText(grid(player).at(row, col)); }

    // Throws, with the free dice showing `faces` in order.
    void throwDice(const QList<int> &faces);
    // Puts dice on the table directly, as if thrown (for scoring a write).
    void setDice(const QList<int> &faces);
    // Clicks the cell of the current player's sheet.
    void click(int row, int col);
    // A whole turn: one throw of `faces`, Write, and a click on (row, col).
    void writeTurn(int row, int col, const QList<int> &faces);
    // Fills a cell directly, bypassing the rules (to prepare a position).
    void fill(int row, int col, const QString &value, int player = 0);
    // Fills every cell of the current player's column but `open` with plain
    // values and its sums, as a finished column would read (the numbers do not
    // matter, only that they are certain): FilledColumn points when complete.
    void fillColumn(int col, const QList<int> &open = {});
    // The six number rows (42), the difference (20 - 10) x 2 and crossed combinations.
    static constexpr int FilledColumn = 62;
    // A sheet one write from complete: every player cell 2 and every sum 1
    // (filled directly, not what the rules would add up), except the lower-
    // section cell (openRow, openCol) with its column's lower sum and total.
    void fillAllBut(int openRow, int openCol, int player);
};
