#include "SheetChecks.h"

#include "rules/CellText.h"
#include "rules/SheetRows.h"

#include <optional>

bool validCell(const Cell &cell, int row)
{
    switch (cell.kind()) {
    case Cell::Kind::Empty:
    case Cell::Kind::Announced: return true;
    case Cell::Kind::Crossed: return isCombinationRow(row);
    case Cell::Kind::Number: return sheetRow(row).range.contains(cell.value());
    }
    return false;
}

QString firstBadCell(const Game &g)
{
    for (int p = 1; p <= g.sheetCount(); ++p) {
        const Grid &grid = g.Sheets.at(size_t(p - 1))->griMain;
        for (int c = 0; c < grid.Cols; ++c)
            for (int r = 0; r < SheetRows; ++r)
                if (!validCell(grid.at(r, c), r))
                    return QStringLiteral("player %1 row %2 col %3: '%4'").arg(p).arg(r).arg(c).arg(cellText(grid.at(r, c)));
    }
    return {};
}

namespace {

// What a sum row of a column should hold, from the cells it adds up: nothing
// while one of them is missing.
std::optional<int> expectedSum(const Grid &grid, int row, int col)
{
    auto total = [&](std::initializer_list<int> rows) -> std::optional<int> {
        int sum = 0;
        for (int r : rows) {
            if (!grid.filled(r, col) || grid.at(r, col).isAnnounced()) // a mark is not a score yet
                return std::nullopt;
            sum += grid.value(r, col);
        }
        return sum;
    };
    switch (row) {
    case UpperSum: {
        const auto sum = total({Ones, Twos, Threes, Fours, Fives, Sixes});
        if (sum && *sum >= UpperBonusThreshold)
            return *sum + UpperBonus;
        return sum;
    }
    case Difference:
        if (!total({Max, Min, Ones}))
            return std::nullopt;
        return (grid.value(Max, col) - grid.value(Min, col)) * grid.value(Ones, col);
    case LowerSum: return total({Straight, Full, Poker, ZarnRow});
    default: return total({UpperSum, Difference, LowerSum});
    }
}

} // namespace

QString firstBadSum(const Game &g)
{
    for (int p = 1; p <= g.sheetCount(); ++p) {
        const SheetWindow &sheet = *g.Sheets.at(size_t(p - 1));
        const Grid &grid = sheet.griMain;
        for (int c = 0; c < grid.Cols; ++c) {
            if (sheet.tmrCheckEnabled && c == g.state.WriteCol)
                continue; // a preview shows what the write would give
            for (int row : SectionSumRow) {
                const std::optional<int> expected = expectedSum(grid, row, c);
                const Cell shown = grid.at(row, c);
                if (expected ? shown != Cell::number(*expected) : !shown.isEmpty())
                    return QStringLiteral("player %1 row %2 col %3: '%4', the cells give '%5'")
                        .arg(p)
                        .arg(row)
                        .arg(c)
                        .arg(cellText(shown), expected ? QString::number(*expected) : QString());
            }
        }
    }
    return {};
}
