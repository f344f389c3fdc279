// SPDX-License-Identifier: GPL-3.0-or-later
#include "SheetChecks.h"

#include "play/Percentages.h"
#include "rules/CellText.h"
#include "rules/SheetRows.h"

#include <optional>

// Empty and announced cells fit every row; a cross fits only combination rows; a number must lie
// in its row's range.
bool validCell(const Cell &cell, int row)
{
    switch (cell.kind()) {
    case Cell::Kind::Empty:
    case Cell::Kind::Announced: return true;
    case Cell::Kind::Crossed: return isCombinationRow(row);
    case Cell::Kind::Number: return sheetRow(row).range.contains(cell.value());
    }
    // Reached only by a kind outside the four handled above.
    return false;
}

// Scans sheets in player order, columns outer and rows inner, and describes the first cell that
// does not fit its row; an empty string means every cell fits.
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
    // Any cell that is unfilled, or only announced, makes the whole sum absent rather than
    // partial.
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
    // The bonus is added only to a complete upper section whose sum reaches the threshold.
    case UpperSum: {
        const auto sum = total({Ones, Twos, Threes, Fours, Fives, Sixes});
        if (sum && *sum >= UpperBonusThreshold)
            return *sum + UpperBonus;
        return sum;
    }
    // For example Max 28, Min 7 and Ones 3 give (28 - 7) * 3 = 63; absent while any of the three
    // is missing.
    case Difference:
        if (!total({Max, Min, Ones}))
            return std::nullopt;
        return (grid.value(Max, col) - grid.value(Min, col)) * grid.value(Ones, col);
    case LowerSum: return total({Straight, Full, Poker, ZarnRow});
    // Any other row is taken as the grand total of the three section sums, absent until all three
    // exist.
    default: return total({UpperSum, Difference, LowerSum});
    }
}

} // namespace

// A sum row is wrong when it differs from the computed number, or when it shows anything while the
// number is absent.
QString firstBadSum(const Game &g)
{
    for (int p = 1; p <= g.sheetCount(); ++p) {
        const SheetWindow &sheet = *g.Sheets.at(size_t(p - 1));
        const Grid &grid = sheet.griMain;
        for (int c = 0; c < grid.Cols; ++c) {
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

// Reads what the windows actually offer; a sheet count that differs from the player count, or a
// current player out of range, gives default controls.
TurnControls controlsShown(const Game &g)
{
    TurnControls c;
    const GameState &s = g.state;
    if (g.sheetCount() != s.PlayerCount || s.CurrentPlayer < 1 || s.CurrentPlayer > s.PlayerCount)
        return c;
    const DiceWindow &w = g.frmDices;
    // The buttons and dice count only when the dice window itself is loaded, enabled and the game
    // not over.
    c.diceWindow = w.loaded && w.enabled && !s.GameOver;
    c.throwButton = c.diceWindow && w.cmdThrow.enabled;
    c.assignButton = c.diceWindow && w.cmdAssign.enabled;
    c.writeButton = c.diceWindow && w.cmdWrite.enabled;
    // Die 0 alone is asked whether the dice can be clicked.
    c.diceClickable = c.diceWindow && w.User_Dice[0].enabled;
    for (int p = 1; p <= s.PlayerCount; ++p) {
        const SheetWindow &sheet = *g.Sheets.at(size_t(p - 1));
        // A grid counts as usable only when its sheet is enabled, the grid enabled and the sheet
        // not read-only.
        c.grid[size_t(p)] = sheet.enabled && sheet.griMain.Enabled && !sheet.readOnly;
        c.check[size_t(p)] = sheet.cmdCheck.visible;
        c.checkEnabled[size_t(p)] = sheet.cmdCheck.visible && sheet.cmdCheck.enabled;
        c.undo[size_t(p)] = sheet.cmdUndo.visible;
    }
    return c;
}

} // namespace

// Compares shown controls with the phase's expectation, slot by slot up to MaxPlayers, and lists
// every mismatch; empty when all agree.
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
    // The prefix gives the turn and throw, to place the mismatch in the game.
    return QStringLiteral("player %1 throw %2: ").arg(g.state.CurrentPlayer).arg(g.state.ThrowNumber) + out.join(u"; ");
}

namespace {

// What a sheet of this many columns should show, counted from its cells
// without the game's own tables: the bests and maxima are written out here.
struct Recount {
    // Absent until a cell of an upper or lower row is written.
    std::optional<int> total;
    // Each array is indexed by section: 0 upper, 1 difference, 2 lower, 3 the sum of the other
    // three.
    int achieved[4] = {};
    int achievedMax[4] = {};
    int possible[4] = {};
    bool achievedShown[4] = {};
    bool possibleShown[4] = {};
};

Recount recount(const Grid &grid)
{
    // the most each written row can give; Min is best at its least
    constexpr int best[SheetRows] = {5, 10, 15, 20, 25, 30, 0, 30, 5, 0, 50, 68, 74, 90, 0, 0};
    // Crossed cells count as written with their value; empty and announced cells do not.
    auto written = [&](int r, int c) { return grid.at(r, c).isNumber() || grid.at(r, c).isCrossed(); };
    // An unwritten cell is counted at its row's best when projecting what is still possible.
    auto valueOrBest = [&](int r, int c) { return written(r, c) ? grid.at(r, c).value() : best[r]; };
    Recount n;
    int total = 0;
    // Only written cells of rows 0–5 and 10–13 set this; the difference rows do not.
    bool scored = false;
    for (int c = 0; c < grid.Cols; ++c) {
        bool upperDone = true;
        int upper = 0, projected = 0;
        for (int r = 0; r <= 5; ++r) {
            upperDone = upperDone && written(r, c);
            scored = scored || written(r, c);
            n.possibleShown[0] = n.possibleShown[0] || written(r, c);
            upper += written(r, c) ? grid.at(r, c).value() : 0;
            projected += valueOrBest(r, c);
        }
        // With nothing written the projection is 5+10+15+20+25+30 = 105, which reaches 60 and gets
        // 30 more, 135.
        n.possible[0] += projected >= 60 ? projected + 30 : projected;
        // Achieved upper figures and the bonus come only with all six rows written; until then the
        // total takes the plain partial sum.
        if (upperDone) {
            const int withBonus = upper >= 60 ? upper + 30 : upper;
            n.achieved[0] += withBonus;
            // 135 is the full upper best of 105 plus the bonus of 30.
            n.achievedMax[0] += 135;
            n.achievedShown[0] = true;
            total += withBonus;
        } else {
            total += upper;
        }

        const bool middleDone = written(7, c) && written(8, c) && written(0, c);
        n.possibleShown[1] = n.possibleShown[1] || written(7, c) || written(8, c) || written(0, c);
        // With nothing written this gives (30 - 5) * 5 = 125, the same as the achieved maximum
        // below.
        n.possible[1] += (valueOrBest(7, c) - valueOrBest(8, c)) * valueOrBest(0, c);
        if (middleDone) {
            // Unlike the upper section, nothing of the difference reaches the total until all
            // three cells are written.
            const int difference = (grid.at(7, c).value() - grid.at(8, c).value()) * grid.at(0, c).value();
            n.achieved[1] += difference;
            n.achievedMax[1] += 125;
            n.achievedShown[1] = true;
            total += difference;
        }

        // Each lower row counts on its own once written, and its best joins the achieved maximum.
        for (int r = 10; r <= 13; ++r) {
            n.possible[2] += valueOrBest(r, c);
            if (!written(r, c))
                continue;
            scored = true;
            n.achieved[2] += grid.at(r, c).value();
            n.achievedMax[2] += best[r];
            n.achievedShown[2] = n.possibleShown[2] = true;
            total += grid.at(r, c).value();
        }
    }
    // Section 3 sums the first three sections and is shown when any of them is.
    for (int k = 0; k < 3; ++k) {
        n.achieved[3] += n.achieved[k];
        n.achievedMax[3] += n.achievedMax[k];
        n.possible[3] += n.possible[k];
        n.achievedShown[3] = n.achievedShown[3] || n.achievedShown[k];
        n.possibleShown[3] = n.possibleShown[3] || n.possibleShown[k];
    }
    // Leaves the total absent when no upper or lower cell was written, even if the running sum is
    // 0.
    if (scored)
        n.total = total;
    return n;
}

QString totalText(const std::optional<int> &total) { return total ? QString::number(*total) : QStringLiteral("none"); }

} // namespace

// Checks each sheet's total and then, section by section, the four figures and whether each label
// shows; the first mismatch is described, an empty string means all match.
QString firstBadFigure(const Game &g)
{
    for (int p = 1; p <= g.sheetCount(); ++p) {
        const SheetWindow &sheet = *g.Sheets.at(size_t(p - 1));
        const Recount n = recount(sheet.griMain);
        auto bad = [p](const QString &what, const QString &live, const QString &counted) {
            return QStringLiteral("player %1 %2: %3, the grid gives %4").arg(p).arg(what, live, counted);
        };
        // Both sides may be absent; an absent result matches only an absent recount.
        if (sheet.result != n.total)
            return bad(QStringLiteral("total"), totalText(sheet.result), totalText(n.total));
        const Percentages &live = g.percent;
        const SheetFigures figures = live.figures(p);
        for (int k = 0; k < 4; ++k) {
            const QString section = QStringLiteral("section %1 ").arg(k);
            if (figures.achieved[k] != n.achieved[k])
                return bad(section + QStringLiteral("achieved"), QString::number(figures.achieved[k]),
                           QString::number(n.achieved[k]));
            if (figures.achievedMax[k] != n.achievedMax[k])
                return bad(section + QStringLiteral("achieved maximum"), QString::number(figures.achievedMax[k]),
                           QString::number(n.achievedMax[k]));
            if (figures.possible[k] != n.possible[k])
                return bad(section + QStringLiteral("possible"), QString::number(figures.possible[k]),
                           QString::number(n.possible[k]));
            // A shown figure needs a non-empty label and a hidden one an empty label, so equal
            // booleans here mean a mismatch.
            if (live.achievedLabel(p, k).isEmpty() == n.achievedShown[k])
                return bad(section + QStringLiteral("achieved label"), live.achievedLabel(p, k),
                           n.achievedShown[k] ? QStringLiteral("shown") : QStringLiteral("none yet"));
            if (live.possibleLabel(p, k).isEmpty() == n.possibleShown[k])
                return bad(section + QStringLiteral("possible label"), live.possibleLabel(p, k),
                           n.possibleShown[k] ? QStringLiteral("shown") : QStringLiteral("none yet"));
        }
    }
    return {};
}
