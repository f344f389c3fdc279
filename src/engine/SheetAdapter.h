// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/Engine.h"

struct Grid;

namespace engine {

// The one place where the engine reads the game's sheet: the written values
// of the grid and the cells its column rules accept, for a player who has not
// announced anything.
Position readPosition(const Grid &grid, int noc, int nod);

} // namespace engine
