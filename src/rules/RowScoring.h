// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

// How many dice show each face: index 1..6 (0 and 7 stay 0).
using FaceCounts = std::array<int, 8>;

FaceCounts countFaces(const int *dice, int diceCount);

// The value of the dice in a player row, for five or six dice. A combination
// row that the dice do not make scores 0 and is written as "///".
int scoreNumberRow(const FaceCounts &counts, int face);
int scoreMax(const FaceCounts &counts);
int scoreMin(const FaceCounts &counts);
int scoreStraight(const FaceCounts &counts);
int scoreFull(const FaceCounts &counts);
int scorePoker(const FaceCounts &counts);
int scoreZarn(const FaceCounts &counts);

// Any player row (0..5, 7, 8, 10..13).
int scoreRow(const FaceCounts &counts, int row);
