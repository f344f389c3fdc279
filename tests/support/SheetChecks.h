#pragma once

#include "play/Game.h"

#include <QString>

// Whether a cell of row `row` holds something a sheet can show: nothing, the
// announce mark, a cross in a combination row, or a number the row can reach.
bool validCell(const QString &text, int row);

// The first cell of any sheet that no play could have written, as
// "player P row R col C: text"; empty when every cell is sound.
QString firstBadCell(const Game &g);
