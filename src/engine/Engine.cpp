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

void Engine::prepare(const Position &pos)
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
}

Advice Engine::advise(const Position &pos)
{
    Advice advice;
    advice.best = choose(pos, &advice.alternative);
    return advice;
}

Action Engine::choose(const Position &pos, std::optional<Action> *alternative)
{
    prepare(pos);
    TurnSolver &s = *m_solver;
    const double now = m_now;
    Action best;
    int bestKeep = -1; // the keep of `best` when it throws
    // every action offered, when the alternative is wanted; a throw with its keep
    struct Offer {
        Action action;
        int keep;
    };
    std::vector<Offer> offers;
    auto valued = [now](Action a, double gain) {
        a.expectedGain = gain;
        a.expectedTotal = now + gain;
        return a;
    };
    auto offer = [&](const Action &a, double gain) {
        if (alternative)
            offers.push_back({valued(a, gain), -1});
        if (best.kind == Action::Kind::None || gain > best.expectedGain + Tie)
            best = valued(a, gain);
    };
    // the best alternative is the first offer, in the order made, of the best
    // worth among those that are not the chosen action
    auto finish = [&] {
        if (!alternative)
            return best;
        alternative->reset();
        for (const Offer &o : offers) {
            const bool same = o.action.kind == best.kind
                && (best.kind == Action::Kind::Throw ? o.keep == bestKeep
                                                     : o.action.row == best.row && o.action.col == best.col);
            if (!same && (!*alternative || o.action.expectedGain > (*alternative)->expectedGain + Tie))
                *alternative = o.action;
        }
        return best;
    };
    auto throwKeeping = [&](int keep) {
        Action a;
        a.kind = Action::Kind::Throw;
        a.keep = s.keepMask(pos, keep);
        return a;
    };
    // the best keep for the choice; for the alternative, the best two that throw
    auto offerThrows = [&](int d, const std::vector<float> &keeps, KeepRule rule) {
        if (const auto [keep, worth] = s.bestKeep(d, keeps, rule); keep >= 0) {
            if (best.kind == Action::Kind::None || worth > best.expectedGain + Tie) {
                best = valued(throwKeeping(keep), worth);
                bestKeep = keep;
            }
        }
        if (alternative)
            for (const auto &[keep, worth] : s.bestThrows(d, keeps, rule))
                if (keep >= 0)
                    offers.push_back({valued(throwKeeping(keep), worth), keep});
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
        return finish();
    }

    const int d = s.current(pos);
    if (d < 0)
        return finish();

    if (pos.announcement.hasRow()) {
        const int row = pos.announcement.row();
        const TurnSolver::Stage &stage = s.announcedStage(row);
        if (pos.canWrite || pos.throwNumber > DiceThrows)
            offer(write(row, annCol), stage.stop[size_t(d)]);
        if (pos.canThrow && pos.throwNumber <= DiceThrows)
            offerThrows(d, pos.throwNumber == 2 ? stage.twoLeftKeeps : stage.oneLeftKeeps, TurnSolver::ruleFor(row));
        return finish();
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
        offerThrows(d, pos.throwNumber == 2 ? stage.twoLeftKeeps : stage.oneLeftKeeps, {});
    }
    return finish();
}

} // namespace engine
