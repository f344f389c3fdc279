// SPDX-License-Identifier: GPL-3.0-or-later
#include "play/KeyboardCursor.h"

#include "play/Game.h"
#include "play/Move.h"

#include <optional>

namespace {

// The first row of `col` that Enter acts on, top down.
std::optional<int> firstRowIn(const Game &game, int player, int col)
{
    for (int row = 0; row < SheetRows; ++row)
        if (KeyboardCursor::actsOn(game, player, row, col))
            return row;
    return std::nullopt;
}

} // namespace

bool KeyboardCursor::actsOn(const Game &game, int player, int row, int col)
{
    const Move move = game.state.announcement.isArmed() ? Move::announce(row, col) : Move::write(row, col);
    return game.legal(move, player);
}

void KeyboardCursor::placeOnWritableCell(Game &game)
{
    const int player = game.state.CurrentPlayer;
    if (player < 1 || player > game.sheetCount())
        return;
    Grid &grid = game.sheet(player).griMain;
    const int columns = game.state.columns();
    if (grid.Col >= 0 && grid.Col < columns && actsOn(game, player, grid.Row, grid.Col))
        return;
    if (grid.Col >= 0 && grid.Col < columns) {
        if (const auto row = firstRowIn(game, player, grid.Col)) {
            grid.Row = *row;
            return;
        }
    }
    for (int col = 0; col < columns; ++col)
        if (const auto row = firstRowIn(game, player, col)) {
            grid.Row = *row;
            grid.Col = col;
            return;
        }
}
