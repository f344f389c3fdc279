// SPDX-License-Identifier: GPL-3.0-or-later
#include "play/KeyboardCursor.h"

#include "play/Game.h"
#include "play/Move.h"
#include "rules/ColumnRules.h"

#include <optional>

namespace {

// Enter acts only on an empty cell, or on the announced one; the sheet is
// searched cell by cell, so the cheap look at the cell comes first.
bool mayTakeEnter(const Grid &grid, int row, int col)
{
    return row >= 0 && row < SheetRows && col >= 0 && col < MaxColumns
        && (IsCellWritable(grid, row, col) || grid.at(row, col).isAnnounced());
}

Move enterMove(const Game &game, int row, int col)
{
    return game.state.announcement.isArmed() ? Move::announce(row, col) : Move::write(row, col);
}

// Whether Enter acts on the cell in a turn already known to be open to its player.
bool actsInOpenTurn(const Game &game, const Grid &grid, int row, int col)
{
    return mayTakeEnter(grid, row, col) && game.judgeInOpenTurn(enterMove(game, row, col)) == Game::Verdict::Allowed;
}

// The first row of `col` that Enter acts on, top down.
std::optional<int> firstRowIn(const Game &game, const Grid &grid, int col)
{
    for (int row = 0; row < SheetRows; ++row)
        if (actsInOpenTurn(game, grid, row, col))
            return row;
    return std::nullopt;
}

} // namespace

bool KeyboardCursor::actsOn(const Game &game, int player, int row, int col)
{
    if (player < 1 || player > game.sheetCount() || !mayTakeEnter(game.sheet(player).griMain, row, col))
        return false;
    return game.legal(enterMove(game, row, col), player);
}

void KeyboardCursor::placeOnWritableCell(Game &game)
{
    const int player = game.state.CurrentPlayer;
    if (player < 1 || player > game.sheetCount() || !game.turnOpenTo(player))
        return; // nothing takes Enter now
    Grid &grid = game.sheet(player).griMain;
    const int columns = game.state.columns();
    if (grid.Col >= 0 && grid.Col < columns && actsInOpenTurn(game, grid, grid.Row, grid.Col))
        return;
    if (grid.Col >= 0 && grid.Col < columns) {
        if (const auto row = firstRowIn(game, grid, grid.Col)) {
            grid.Row = *row;
            return;
        }
    }
    for (int col = 0; col < columns; ++col)
        if (const auto row = firstRowIn(game, grid, col)) {
            grid.Row = *row;
            grid.Col = col;
            return;
        }
}
