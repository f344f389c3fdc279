// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/Engine.h"

#include "engine/DiceTables.h"
#include "engine/SheetValue.h"
#include "rules/SheetLayout.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {

constexpr float Impossible = -std::numeric_limits<float>::infinity();
constexpr int DiceThrows = 3;
constexpr int HighestScore = 90; // five sixes in the Zarn row
// Options closer than this count as equal; the earlier one in the fixed order
// (write, announce, throw) wins, so a position always gets the same answer.
constexpr double Tie = 1e-6;

// A filter on the keeps of a position: with a number row announced, every die
// of its face stays (the game keeps them itself).
struct KeepRule {
    int face = 0; // 0: any keep
    bool allows(const DiceTables &t, int position, int keep) const
    {
        return face == 0 || t.kept(keep)[size_t(face)] == t.position(position)[size_t(face)];
    }
};

} // namespace

bool Engine::onlyAnnounceOrHandLeft(const Sheet &sheet)
{
    const int running = sheet.noc == 4 ? 3 : 4; // the columns with a writing order or none
    for (int col = 0; col < running; ++col)
        if (!complete(sheet.columns[size_t(col)]))
            return false;
    return true;
}

// The working state of one turn (one sheet): the value of writing each score
// into each cell, and the tables of the remaining throws, each made when first
// needed and kept while the sheet stays as it is, so the later decisions of a
// turn cost next to nothing.
struct Engine::Solver {
    const DiceTables &t;
    Sheet sheet;
    int nod;
    std::array<std::uint16_t, 6> writableFirst, writableLater;
    SheetValue value;
    std::array<double, 6> columnNow{};
    // memo of cell gains: index row * 6 + col, then the score
    std::vector<float> gain;

    // What a position is worth once no more throws are possible (stop), with one
    // throw left, and what each keep is worth with one and with two throws left.
    struct Stage {
        std::vector<float> stop, oneLeftKeeps, oneLeft, twoLeftKeeps, twoLeft;
        bool made = false;
    };
    Stage later;                    // nothing announced
    std::array<Stage, 14> announced; // per announced row
    std::vector<float> firstWrite;

    Solver(const WorthTable &table, const Position &p)
        : t(DiceTables::forDice(p.nod))
        , sheet(p.sheet)
        , nod(p.nod)
        , writableFirst(p.writableFirst)
        , writableLater(p.writableLater)
        , value(table, p.sheet.noc, p.nod)
        , gain(size_t(14 * 6 * (HighestScore + 1)), std::numeric_limits<float>::quiet_NaN())
    {
        for (int col = 0; col < sheet.noc; ++col)
            columnNow[size_t(col)] = value.column(col, sheet.columns[size_t(col)]);
    }

    bool serves(const Position &p) const
    {
        if (p.nod != nod || p.sheet.noc != sheet.noc || p.writableFirst != writableFirst || p.writableLater != writableLater)
            return false;
        for (int col = 0; col < sheet.noc; ++col) {
            const ColumnCells &a = sheet.columns[size_t(col)], &b = p.sheet.columns[size_t(col)];
            if (a.filled != b.filled || a.value != b.value)
                return false;
        }
        return true;
    }

    float cellGain(int row, int col, int score)
    {
        float &g = gain[size_t((row * 6 + col) * (HighestScore + 1) + score)];
        if (std::isnan(g)) {
            ColumnCells cells = sheet.columns[size_t(col)];
            cells.set(row, score);
            g = float(value.column(col, cells) - columnNow[size_t(col)]);
        }
        return g;
    }

    std::vector<Cell> cells(const std::array<std::uint16_t, 6> &mask) const
    {
        std::vector<Cell> list;
        for (int col = 0; col < sheet.noc; ++col)
            for (int row = 0; row <= ZarnRow; ++row)
                if (mask[size_t(col)] >> row & 1)
                    list.push_back({row, col});
        return list;
    }

    // The best write of every position among `list`.
    std::vector<float> bestWrite(const std::vector<Cell> &list)
    {
        std::vector<float> best(size_t(t.positions()), Impossible);
        for (int d = 0; d < t.positions(); ++d)
            for (const Cell &c : list)
                best[size_t(d)] = std::max(best[size_t(d)], cellGain(c.row, c.col, t.score(d, c.row)));
        return best;
    }

    // What each keep is expected to be worth when the rest is thrown and the
    // turn goes on with `next`.
    std::vector<float> expectKeeps(const std::vector<float> &next) const
    {
        std::vector<float> e(size_t(t.keeps()));
        for (int k = 0; k < t.keeps(); ++k) {
            double sum = 0;
            for (auto o = t.outcomeBegin(k); o != t.outcomeEnd(k); ++o)
                sum += double(o->chance) * double(next[size_t(o->position)]);
            e[size_t(k)] = float(sum);
        }
        return e;
    }

    // The best keep of position d and its worth (keep -1 when none is allowed).
    std::pair<int, float> bestKeep(int d, const std::vector<float> &keeps, KeepRule rule) const
    {
        std::pair<int, float> best{-1, Impossible};
        for (auto k = t.subBegin(d); k != t.subEnd(d); ++k)
            if (rule.allows(t, d, *k) && keeps[size_t(*k)] > best.second + Tie)
                best = {*k, keeps[size_t(*k)]};
        return best;
    }

    // One more throw possible: each position is worth the better of stopping
    // and its best keep.
    std::vector<float> withThrow(const std::vector<float> &stop, const std::vector<float> &keeps, KeepRule rule) const
    {
        std::vector<float> q(stop);
        for (int d = 0; d < t.positions(); ++d)
            q[size_t(d)] = std::max(q[size_t(d)], bestKeep(d, keeps, rule).second);
        return q;
    }

    static KeepRule ruleFor(int announcedRow) { return {isNumberRow(announcedRow) ? announcedRow + 1 : 0}; }

    void makeStage(Stage &s, std::vector<float> stop, KeepRule rule)
    {
        s.stop = std::move(stop);
        s.oneLeftKeeps = expectKeeps(s.stop);
        s.oneLeft = withThrow(s.stop, s.oneLeftKeeps, rule);
        s.twoLeftKeeps = expectKeeps(s.oneLeft);
        s.twoLeft = withThrow(s.stop, s.twoLeftKeeps, rule);
        s.made = true;
    }

    const Stage &laterStage()
    {
        if (!later.made)
            makeStage(later, bestWrite(cells(writableLater)), {});
        return later;
    }

    // The stage of an announced row: every position written into its cell.
    const Stage &announcedStage(int row)
    {
        Stage &s = announced[size_t(row)];
        if (!s.made) {
            const int col = announceColumn(sheet.noc);
            std::vector<float> stop(size_t(t.positions()));
            for (int d = 0; d < t.positions(); ++d)
                stop[size_t(d)] = cellGain(row, col, t.score(d, row));
            makeStage(s, std::move(stop), ruleFor(row));
        }
        return s;
    }

    const std::vector<float> &firstWrites()
    {
        if (firstWrite.empty())
            firstWrite = bestWrite(cells(writableFirst));
        return firstWrite;
    }

    std::vector<int> announceRows() const
    {
        std::vector<int> rows;
        const ColumnCells &c = sheet.columns[size_t(announceColumn(sheet.noc))];
        for (int row = 0; row <= ZarnRow; ++row)
            if (!isSumRow(row) && !c.has(row))
                rows.push_back(row);
        return rows;
    }

    int current(const Position &p) const
    {
        Counts c{};
        for (int i = 0; i < nod; ++i)
            ++c[size_t(std::clamp(p.dice[size_t(i)], 1, 6))];
        return t.positionOf(c);
    }

    // The dice to keep for keep k, preferring dice already kept, then lower indexes.
    std::array<bool, 6> keepMask(const Position &p, int k) const
    {
        Counts want = t.kept(k);
        std::array<bool, 6> mask{};
        for (int pass = 0; pass < 2; ++pass)
            for (int i = 0; i < nod; ++i) {
                const int face = p.dice[size_t(i)];
                if (!mask[size_t(i)] && (pass == 1 || p.kept[size_t(i)]) && want[size_t(face)] > 0) {
                    mask[size_t(i)] = true;
                    --want[size_t(face)];
                }
            }
        return mask;
    }
};

Engine::Engine(const WorthTable &table)
    : m_table(table)
{
}

Engine::~Engine() = default;

Action Engine::decide(const Position &pos)
{
    if (!m_solver || !m_solver->serves(pos))
        m_solver = std::make_unique<Solver>(m_table, pos);
    Solver &s = *m_solver;
    const double now = s.value.sheet(pos.sheet);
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
        // Nothing to choose before the first throw; its worth is what every
        // first throw leads to.
        std::vector<float> q = s.firstWrites();
        for (int row : s.announceRows()) {
            const std::vector<float> &a = s.announcedStage(row).twoLeft;
            for (size_t d = 0; d < q.size(); ++d)
                q[d] = std::max(q[d], a[d]);
        }
        if (!onlyAnnounceOrHandLeft(pos.sheet) && laterWrites)
            q = s.withThrow(q, s.laterStage().twoLeftKeeps, {});
        Action a;
        a.kind = Action::Kind::Throw;
        offer(a, s.expectKeeps(q)[size_t(s.t.emptyKeep())]);
        return best;
    }

    const int d = s.current(pos);
    if (d < 0)
        return best;

    if (pos.announcement.hasRow()) {
        const int row = pos.announcement.row();
        const Solver::Stage &stage = s.announcedStage(row);
        if (pos.canWrite || pos.throwNumber > DiceThrows)
            offer(write(row, annCol), stage.stop[size_t(d)]);
        if (pos.canThrow && pos.throwNumber <= DiceThrows) {
            const auto &keeps = pos.throwNumber == 2 ? stage.twoLeftKeeps : stage.oneLeftKeeps;
            const auto [keep, worth] = s.bestKeep(d, keeps, Solver::ruleFor(row));
            if (keep >= 0)
                offer(throwKeeping(keep), worth);
        }
        return best;
    }

    const bool armed = pos.announcement.isArmed();
    if (pos.canWrite && !armed) {
        // writing is offered first, so a tie goes to the simpler action
        for (const Cell &c : s.cells(pos.throwNumber == 2 ? pos.writableFirst : pos.writableLater))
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
        const Solver::Stage &stage = s.laterStage();
        const auto &keeps = pos.throwNumber == 2 ? stage.twoLeftKeeps : stage.oneLeftKeeps;
        const auto [keep, worth] = s.bestKeep(d, keeps, {});
        if (keep >= 0)
            offer(throwKeeping(keep), worth);
    }
    return best;
}

} // namespace engine
