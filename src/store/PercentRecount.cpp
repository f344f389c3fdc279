/*
 * Recomputes four figures for each sheet from the first NoC columns of its griMain and hands them
 * to game.percent: section 0 is the upper sums, 1 the differences, 2 the combinations and 3 their
 * total. The achieved figures weigh filled cells against their row maxima. The possible figures
 * put the best value a row can take in each empty cell. Neither function depends on the other
 * having run.
 */
#include "store/PercentRecount.h"

#include "play/Game.h"
#include "rules/RowScoring.h"

void RebuildAchievedPercentages(Game &game)
{
    const int noc = game.state.NoC;
    for (int p = 1; p <= game.sheetCount(); ++p) {
        const Grid &grid = game.sheet(p).griMain;
        int sum[4] = {}, maximum[4] = {};
        bool counted[4] = {};
        // A cell counts only when it is filled. It adds its value to the sum and its row's maximum
        // to the maximum, so an empty column raises neither.
        auto count = [&](int section, int row, int col, int rowMaximum) {
            if (!grid.filled(row, col))
                return;
            sum[section] += grid.value(row, col);
            maximum[section] += rowMaximum;
            counted[section] = true;
        };
        for (int c = 0; c < noc; ++c) {
            count(0, UpperSum, c, ColumnSectionMaxima[0]);
            count(1, Difference, c, ColumnSectionMaxima[1]);
            for (int r = Straight; r <= ZarnRow; ++r)
                count(2, r, c, sheetRow(r).best);
        }
        for (int k = 0; k < 3; ++k) {
            sum[3] += sum[k];
            maximum[3] += maximum[k];
            // The total is counted once any section is counted.
            counted[3] = counted[3] || counted[k];
        }
        // For a section with no filled cell, SetAchieved is not called, and game.percent keeps
        // what it already held.
        for (int k = 0; k < 4; ++k)
            if (counted[k])
                game.percent.SetAchieved(p, k, sum[k], maximum[k]);
    }
}

void RebuildPossiblePercentages(Game &game)
{
    const int noc = game.state.NoC;
    for (int p = 1; p <= game.sheetCount(); ++p) {
        const Grid &grid = game.sheet(p).griMain;
        auto valueOr = [&](int row, int col, int best) {
            return grid.filled(row, col) ? grid.value(row, col) : best;
        };
        int figure[4] = {};
        for (int c = 0; c < noc; ++c) {
            int upper = 0;
            for (int r = Ones; r <= Sixes; ++r)
                upper += valueOr(r, c, sheetRow(r).best);
            // the bonus is lost only once the column can no longer reach the threshold
            figure[0] += upper >= UpperBonusThreshold ? upper + UpperBonus : upper;
            const int ones = valueOr(Ones, c, sheetRow(Ones).best);
            // The difference is Ones × (Max − Min), with empty cells at their best. For example,
            // Ones filled with 3, Max empty with best b and Min filled with 10 give 3·b − 30.
            figure[1] += ones * valueOr(Max, c, sheetRow(Max).best) - ones * valueOr(Min, c, sheetRow(Min).best);
            for (int r = Straight; r <= ZarnRow; ++r)
                figure[2] += valueOr(r, c, sheetRow(r).best);
        }
        figure[3] = figure[0] + figure[1] + figure[2];
        // All four figures are set, including sections with no filled cell.
        for (int k = 0; k < 3; ++k)
            game.percent.SetPossible(p, k, figure[k]);
        game.percent.SetPossible(p, 3, figure[3]);
    }
}
