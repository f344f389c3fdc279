// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "store/FileAccess.h"

struct SavedPosition;
using SavedGame = SavedPosition;

// Whether a saved game is a position that play can reach, so that an opened
// game can always be played to its end: every written cell holds a value the
// dice can give in its row, every sum agrees with the cells it adds up, every
// total with its sheet, each column was filled in its own order, and the
// players have written one cell a turn up to the player on turn. The fields
// must already be in their ranges.
MaybeProblem checkReachable(const SavedGame &game);
