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

namespace {

TurnControls controlsShown(const Game &g)
{
    TurnControls c;
    const GameState &s = g.state;
    if (g.sheetCount() != s.PlayerCount || s.CurrentPlayer < 1 || s.CurrentPlayer > s.PlayerCount)
        return c;
    const DiceWindow &w = g.frmDices;
    c.diceWindow = w.loaded && w.enabled && !s.GameOver;
    c.throwButton = c.diceWindow && w.cmdThrow.enabled;
    c.assignButton = c.diceWindow && w.cmdAssign.enabled;
    c.writeButton = c.diceWindow && w.cmdWrite.enabled;
    c.diceClickable = c.diceWindow && w.User_Dice[0].enabled;
    for (int p = 1; p <= s.PlayerCount; ++p) {
        const SheetWindow &sheet = *g.Sheets.at(size_t(p - 1));
        c.grid[size_t(p)] = sheet.enabled && sheet.griMain.Enabled && !sheet.readOnly;
        c.check[size_t(p)] = sheet.cmdCheck.visible;
        c.checkEnabled[size_t(p)] = sheet.cmdCheck.visible && sheet.cmdCheck.enabled;
        c.undo[size_t(p)] = sheet.cmdUndo.visible;
    }
    return c;
}

} // namespace

QString controlsDisagree(const Game &g)
{
    const TurnControls shown = controlsShown(g), phase = controlsFor(g);
    QStringList out;
    auto one = [&out](const char *name, bool a, bool b) {
        if (a != b)
            out << QStringLiteral("%1: shown %2, phase %3").arg(QLatin1String(name)).arg(a).arg(b);
    };
    one("dice window", shown.diceWindow, phase.diceWindow);
    one("Throw", shown.throwButton, phase.throwButton);
    one("Assign", shown.assignButton, phase.assignButton);
    one("Write", shown.writeButton, phase.writeButton);
    one("dice", shown.diceClickable, phase.diceClickable);
    for (int p = 1; p <= MaxPlayers; ++p) {
        const auto i = size_t(p);
        const QByteArray who = QByteArray::number(p);
        one(("grid " + who).constData(), shown.grid[i], phase.grid[i]);
        one(("Check " + who).constData(), shown.check[i], phase.check[i]);
        one(("Check enabled " + who).constData(), shown.checkEnabled[i], phase.checkEnabled[i]);
        one(("Undo " + who).constData(), shown.undo[i], phase.undo[i]);
    }
    if (out.isEmpty())
        return {};
    return QStringLiteral("player %1 throw %2: ").arg(g.state.CurrentPlayer).arg(g.state.ThrowNumber) + out.join(u"; ");
}
