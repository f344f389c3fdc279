#pragma once

class Game;

// Rebuilding every player's percentage figures from the sheets of an opened
// game, so that they stand as if the game had been played to this point here.

// Achieved figures from the filled sum and combination cells, and the sum
// grids mirrored from the loaded sums.
void RebuildAchievedPercentages(Game &game);

// Still-possible figures: filled cells at their value, empty ones at the best
// they could still receive. The upper section counts its bonus while the
// column can still reach 60, as the figure kept during play does.
void RebuildPossiblePercentages(Game &game);
