// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/RowScoring.h"

#include "rules/SheetLayout.h"

#include <algorithm>

// Dice outside 1..6 are skipped, so slots 0 and 7 stay 0.
FaceCounts countFaces(const int *dice, int diceCount)
{
    FaceCounts counts{};
    for (int i = 0; i < diceCount; ++i)
        if (dice[i] >= 1 && dice[i] <= 6)
            ++counts[dice[i]];
    return counts;
}

// Six threes give min(6, 5) x 3 = 15.
int scoreNumberRow(const FaceCounts &counts, int face)
{
    // six equal dice in a six-dice game count as five
    return std::min(counts[face], 5) * face;
}

// Adds faces from 6 down. With six dice the running count reaches 6 at the lowest face shown,
// which then gives one die fewer: 6,6,5,3,2,1 gives 12+5+3+2 = 22. Five dice never reach 6, so all
// of them count.
int scoreMax(const FaceCounts &counts)
{
    int sum = 0, seen = 0;
    for (int face = 6; face >= 1; --face) {
        seen += counts[face];
        if (seen == 6) { // only with six dice: leave out the single lowest die
            sum += (counts[face] - 1) * face;
            break;
        }
        sum += counts[face] * face;
    }
    return sum;
}

// The mirror of scoreMax: 1,1,2,4,6,6 gives 2+2+4+6 = 14, with one six left out.
int scoreMin(const FaceCounts &counts)
{
    int sum = 0, seen = 0;
    for (int face = 1; face <= 6; ++face) {
        seen += counts[face];
        if (seen == 6) { // leave out one die of the highest face
            sum += (counts[face] - 1) * face;
            break;
        }
        sum += counts[face] * face;
    }
    return sum;
}

// Six different faces give 50. Of five faces, 2 to 6 give 50 and 1 to 5 give 45, so 1,2,3,4,5,5
// scores 45.
int scoreStraight(const FaceCounts &counts)
{
    int faces = 0;
    for (int face = 1; face <= 6; ++face)
        faces += counts[face] > 0;
    if (faces == 6)
        return 50;
    if (faces == 5 && counts[1] == 0)
        return 50;
    if (faces == 5 && counts[6] == 0)
        return 45;
    return 0;
}

// Only the highest pair counts: 5,5,5,2,2 gives 15+4+40 = 59, and the two triples 6,6,6,3,3,3 give
// 18+6+40 = 64.
int scoreFull(const FaceCounts &counts)
{
    int triples = 0, sum = 0;
    bool pair = false;
    for (int face = 6; face >= 1; --face) {
        if (counts[face] > 2) {
            ++triples;
            sum += (triples == 2 ? 2 : 3) * face; // a second triple serves as the pair
        } else if (counts[face] == 2) {
            if (!pair)
                sum += 2 * face;
            pair = true;
        }
    }
    if ((triples > 0 && pair) || triples == 2)
        return sum + 40;
    return 0;
}

// Four or more of the highest such face score: four sixes give 74.
int scorePoker(const FaceCounts &counts)
{
    for (int face = 6; face >= 1; --face)
        if (counts[face] > 3)
            return 4 * face + 50;
    return 0;
}

// Five or more of a face score: five sixes give 90.
int scoreZarn(const FaceCounts &counts)
{
    for (int face = 6; face >= 1; --face)
        if (counts[face] > 4)
            return 5 * face + 60;
    return 0;
}

// Number row r scores face r+1; sum rows and any other number give 0.
int scoreRow(const FaceCounts &counts, int row)
{
    if (isNumberRow(row))
        return scoreNumberRow(counts, row + 1);
    switch (row) {
    case Max: return scoreMax(counts);
    case Min: return scoreMin(counts);
    case Straight: return scoreStraight(counts);
    case Full: return scoreFull(counts);
    case Poker: return scorePoker(counts);
    case ZarnRow: return scoreZarn(counts);
    default: return 0;
    }
}
