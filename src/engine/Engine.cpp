// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/Engine.h"

#include "engine/DiceTables.h"
#include "engine/Endgame.h"
#include "engine/SheetValue.h"
#include "engine/TurnSolver.h"
#include "rules/SheetLayout.h"

#include <algorithm>

namespace engine {

namespace {

constexpr int DiceThrows = 3;
// Options closer than this count as equal; the earlier one in the fixed order
// (write, announce, throw) wins, so a position always gets the same answer.
constexpr double Tie = 1e-6;

} // namespace

bool Engine::onlyAnnounceOrHandLeft(const Sheet &sheet)
{
    const int running = sheet.noc == 4 ? 3 : 4; // the columns with a writing order or none
    for (int col = 0; col < running; ++col)
        if (!complete(sheet.columns[size_t(col)]))
            return false;
    return true;
}

Engine::Engine(const WorthTable &table)
    : m_table(table)
    , m_endgame(std::make_unique<Endgame>())
{
}

Engine::~Engine() = default;

Action Engine::decide(const Position &pos)
{
    if (!m_solver || !m_solver->serves(pos)) {
        if (Endgame::emptyCells(pos.sheet) <= Endgame::Reach && m_endgame->solve(pos.sheet, pos.nod)) {
            // the rest of the game is solved exactly: a write is worth the
            // sheet's expected final total after it
            m_now = Endgame::certain(pos.sheet);
            m_solver = std::make_unique<TurnSolver>(pos, [this, sheet = pos.sheet, nod = pos.nod, now = m_now](int row, int col, int score) {
                return m_endgame->worthAfter(sheet, nod, row, col, score) - now;
            });
        } else {
            // a write is worth what it changes in the sheet's value by the table
            // every write of the turn leaves the sheet one empty cell fewer
            const SheetValue value(m_table, pos.sheet.noc, pos.nod, Endgame::emptyCells(pos.sheet) - 1);
            m_now = value.sheet(pos.sheet);
            std::array<double, 6> columnNow{};
            for (int col = 0; col < pos.sheet.noc; ++col)
                columnNow[size_t(col)] = value.column(col, pos.sheet.columns[size_t(col)]);
            m_solver = std::make_unique<TurnSolver>(pos, [value, columns = pos.sheet.columns, columnNow](int row, int col, int score) {
                ColumnCells cells = columns[size_t(col)];
                cells.set(row, score);
                return value.column(col, cells) - columnNow[size_t(col)];
            });
        }
    }
    TurnSolver &s = *m_solver;
    const double now = m_now;
    Action best;
    auto offer = [&](Action a, double gain) {
        if (best.kind == Action::Kind::None || gain > best.expectedGain + Tie) {
            a.expectedGain = gain;
            a.expectedTotal = now + gain;
            best = a;
        }
    };
    auto throwKeeping = [&](int keep) {
        Action a;
        a.kind = Action::Kind::Throw;
        a.keep = s.keepMask(pos, keep);
        return a;
    };
    auto write = [](int row, int col) {
        Action a;
        a.kind = Action::Kind::Write;
        a.row = row;
        a.col = col;
        return a;
    };
    const int annCol = announceColumn(pos.sheet.noc);
    const bool laterWrites = !s.cells(pos.writableLater).empty();

    if (pos.throwNumber <= 1) {
        Action a;
        a.kind = Action::Kind::Throw;
        offer(a, s.turnGain());
        return best;
    }

    const int d = s.current(pos);
    if (d < 0)
        return best;

    if (pos.announcement.hasRow()) {
        const int row = pos.announcement.row();
        const TurnSolver::Stage &stage = s.announcedStage(row);
        if (pos.canWrite || pos.throwNumber > DiceThrows)
            offer(write(row, annCol), stage.stop[size_t(d)]);
        if (pos.canThrow && pos.throwNumber <= DiceThrows) {
            const auto &keeps = pos.throwNumber == 2 ? stage.twoLeftKeeps : stage.oneLeftKeeps;
            const auto [keep, worth] = s.bestKeep(d, keeps, TurnSolver::ruleFor(row));
            if (keep >= 0)
                offer(throwKeeping(keep), worth);
        }
        return best;
    }

    const bool armed = pos.announcement.isArmed();
    if (pos.canWrite && !armed) {
        // writing is offered first, so a tie goes to the simpler action
        for (const TurnSolver::Cell &c : s.cells(pos.throwNumber == 2 ? pos.writableFirst : pos.writableLater))
            offer(write(c.row, c.col), s.cellGain(c.row, c.col, s.t.score(d, c.row)));
    }
    if (pos.throwNumber == 2 && (armed || pos.canAssign)) {
        for (int row : s.announceRows()) {
            Action a;
            a.kind = Action::Kind::Announce;
            a.row = row;
            a.col = annCol;
            offer(a, s.announcedStage(row).twoLeft[size_t(d)]);
        }
    }
    if (!armed && pos.canThrow && pos.throwNumber <= DiceThrows && laterWrites) {
        const TurnSolver::Stage &stage = s.laterStage();
        const auto &keeps = pos.throwNumber == 2 ? stage.twoLeftKeeps : stage.oneLeftKeeps;
        const auto [keep, worth] = s.bestKeep(d, keeps, {});
        if (keep >= 0)
            offer(throwKeeping(keep), worth);
    }
    return best;
}

} // namespace engine
