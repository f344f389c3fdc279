// SPDX-License-Identifier: GPL-3.0-or-later
#include "LegalCells.h"

#include "play/Move.h"

// Probes each column, and rows 0 through ZarnRow within it, with the game's own legality check for
// the current player.
QList<QPair<int, int>> legalCells(const Game &g)
{
    QList<QPair<int, int>> cells;
    const GameState &s = g.state;
    for (int c = 0; c < s.columns(); ++c)
        for (int r = 0; r <= ZarnRow; ++r)
            if (g.legal(Move::write(r, c), s.CurrentPlayer))
                cells.append({r, c});
    return cells;
}
