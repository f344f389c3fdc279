// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/ReachablePosition.h"

#include "rules/CellText.h"
#include "rules/ColumnRules.h"
#include "rules/RowScoring.h"
#include "rules/SheetRows.h"
#include "store/SavedGameFile.h"

#include <QList>

#include <array>
#include <optional>

namespace {

QString number(int value) { return QString::number(value); }

constexpr int HighestRowValue = 90; // a Zarn of sixes
constexpr int PlayerRowsPerColumn = SheetRows - 4;
// Right after the first throw, with nothing announced, every column takes a
// write as far as its own order allows.
constexpr int AfterTheFirstThrow = 2;

// Which values the dice can write into each player row.
using RowValues = std::array<std::array<bool, HighestRowValue + 1>, SheetRows>;

// Every throw of `diceCount` dice, scored in every player row.
RowValues valuesOfEveryThrow(int diceCount)
{
    RowValues values{};
    int throws = 1;
    for (int i = 0; i < diceCount; ++i)
        throws *= 6;
    int dice[MaxDice] = {};
    for (int n = 0; n < throws; ++n) {
        for (int i = 0, rest = n; i < diceCount; ++i, rest /= 6)
            dice[i] = rest % 6 + 1;
        const FaceCounts counts = countFaces(dice, diceCount);
        for (int row = 0; row < SheetRows; ++row)
            if (!isSumRow(row))
                values[size_t(row)][size_t(scoreRow(counts, row))] = true;
    }
    return values;
}

bool diceCanWrite(int diceCount, int row, int value)
{
    static const RowValues five = valuesOfEveryThrow(5);
    static const RowValues six = valuesOfEveryThrow(6);
    const RowValues &values = diceCount == 5 ? five : six;
    return value >= 0 && value <= HighestRowValue && values[size_t(row)][size_t(value)];
}

class SheetCells {
public:
    SheetCells(const SavedGame::Player &player, int noc) : m_player(player), m_noc(noc) {}

    bool filled(int row, int col) const { return !m_player.cells[row][col].isEmpty(); }
    int value(int row, int col) const { return m_player.cells[row][col].value(); }

    bool allFilled(int first, int last, int col) const
    {
        for (int r = first; r <= last; ++r)
            if (!filled(r, col))
                return false;
        return true;
    }

    int sum(int first, int last, int col) const
    {
        int s = 0;
        for (int r = first; r <= last; ++r)
            s += value(r, col);
        return s;
    }

    // What a sum row holds once the column's written cells are in: nothing
    // while its section is incomplete.
    std::optional<int> expectedSum(int row, int col) const
    {
        switch (row) {
        case UpperSum: {
            if (!allFilled(Ones, Sixes, col))
                return std::nullopt;
            const int s = sum(Ones, Sixes, col);
            return s >= UpperBonusThreshold ? s + UpperBonus : s;
        }
        case Difference:
            if (!filled(Max, col) || !filled(Min, col) || !filled(Ones, col))
                return std::nullopt;
            return (value(Max, col) - value(Min, col)) * value(Ones, col);
        case LowerSum:
            if (!allFilled(Straight, ZarnRow, col))
                return std::nullopt;
            return sum(Straight, ZarnRow, col);
        default: {
            const auto upper = expectedSum(UpperSum, col);
            const auto difference = expectedSum(Difference, col);
            const auto lower = expectedSum(LowerSum, col);
            if (!upper || !difference || !lower)
                return std::nullopt;
            return *upper + *difference + *lower;
        }
        }
    }

    // What the writes of the sheet have added to the player's total: the number
    // rows (with the bonus once their section is complete), the differences
    // and the combinations.
    int expectedTotal() const
    {
        int total = 0;
        for (int c = 0; c < m_noc; ++c) {
            const auto upper = expectedSum(UpperSum, c);
            total += upper ? *upper : sum(Ones, Sixes, c);
            total += expectedSum(Difference, c).value_or(0);
            total += sum(Straight, ZarnRow, c);
        }
        return total;
    }

    // The first written row of the column that its order could not have
    // reached, or -1: the column is replayed, each time writing whichever of
    // its cells the column's rule lets through, until nothing more can go in.
    int firstOutOfOrder(int col) const
    {
        Grid grid;
        grid.Cols = m_noc;
        for (int r : {int(UpperSum), int(Difference), int(LowerSum), int(ColumnTotal)})
            grid.at(r, col) = m_player.cells[r][col];
        QList<int> waiting;
        for (int r = 0; r < SheetRows; ++r)
            if (!isSumRow(r) && filled(r, col))
                waiting << r;
        bool progress = true;
        while (progress && !waiting.isEmpty()) {
            progress = false;
            for (qsizetype i = 0; i < waiting.size();) {
                const int r = waiting[i];
                if (columnRule(grid, m_noc, r, col, Announcement{}, AfterTheFirstThrow) == ClickOutcome::Write) {
                    grid.at(r, col) = m_player.cells[r][col];
                    waiting.removeAt(i);
                    progress = true;
                } else {
                    ++i;
                }
            }
        }
        return waiting.isEmpty() ? -1 : waiting.first();
    }

    int writtenCells() const
    {
        int written = 0;
        for (int c = 0; c < m_noc; ++c)
            for (int r = 0; r < SheetRows; ++r)
                if (!isSumRow(r) && filled(r, c))
                    ++written;
        return written;
    }

private:
    const SavedGame::Player &m_player;
    int m_noc;
};

MaybeProblem checkSheet(const SavedGame &game, int p)
{
    const SavedGame::Player &player = game.players[p - 1];
    const SheetCells sheet(player, game.columns());
    for (int c = 0; c < game.columns(); ++c)
        for (int r = 0; r < SheetRows; ++r)
            if (!isSumRow(r) && sheet.filled(r, c) && !diceCanWrite(game.dice(), r, sheet.value(r, c)))
                return FileProblem{Text::SavedGameCell,
                                   {number(p), cellText(player.cells[r][c]), number(r + 1), number(c + 1)}};
    for (int c = 0; c < game.columns(); ++c) {
        for (int r : {int(UpperSum), int(Difference), int(LowerSum), int(ColumnTotal)}) {
            const std::optional<int> expected = sheet.expectedSum(r, c);
            if (sheet.filled(r, c) != expected.has_value() || (expected && sheet.value(r, c) != *expected))
                return FileProblem{Text::SavedGameSum, {number(p), number(c + 1), number(r + 1)}};
        }
    }
    for (int c = 0; c < game.columns(); ++c)
        if (const int row = sheet.firstOutOfOrder(c); row >= 0)
            return FileProblem{Text::SavedGameOrder, {number(p), number(c + 1), number(row + 1)}};
    if (const int expected = sheet.expectedTotal(); player.total != expected)
        return FileProblem{Text::SavedGameTotalMismatch, {number(p), number(player.total), number(expected)}};
    return std::nullopt;
}

// One cell a turn, from player 1 on: the players before the one on turn have
// written one cell more than the rest. Once the last player has completed his
// sheet the game is over and the turn stays with him.
bool turnsAgree(const SavedGame &game)
{
    int written[MaxPlayers] = {};
    bool allComplete = true;
    for (int p = 0; p < game.PlayerCount; ++p) {
        written[p] = SheetCells(game.players[p], game.columns()).writtenCells();
        allComplete = allComplete && written[p] == PlayerRowsPerColumn * game.columns();
    }
    if (allComplete)
        return game.CurrentPlayer == game.PlayerCount;
    const int onTurn = written[game.CurrentPlayer - 1];
    for (int p = 0; p < game.PlayerCount; ++p)
        if (written[p] != onTurn + (p < game.CurrentPlayer - 1 ? 1 : 0))
            return false;
    return true;
}

} // namespace

MaybeProblem checkReachable(const SavedGame &game)
{
    for (int p = 1; p <= game.PlayerCount; ++p)
        if (MaybeProblem problem = checkSheet(game, p))
            return problem;
    if (!turnsAgree(game))
        return FileProblem{Text::SavedGameTurns, {number(game.CurrentPlayer)}};
    return std::nullopt;
}
