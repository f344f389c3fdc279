// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "play/Game.h"

#include <QList>
#include <QPair>

// The cells (row, column) of the current player's grid that a click would
// write into now, as the column rules decide.
QList<QPair<int, int>> legalCells(const Game &g);
