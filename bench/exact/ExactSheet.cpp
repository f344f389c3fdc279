// SPDX-License-Identifier: GPL-3.0-or-later
#include "exact/ExactSheet.h"

namespace exact {

ExactSheet::ExactSheet(const Dice &dice, std::vector<Kind> kinds)
    : m_dice(dice)
    , m_kinds(std::move(kinds))
{
    // If several columns are announce columns, the last one is used.
    for (size_t c = 0; c < m_kinds.size(); ++c)
        if (m_kinds[c] == Kind::Announce)
            m_announce = int(c);
}

std::array<std::uint32_t, 6> ExactSheet::keyOf(const State &s)
{
    std::array<std::uint32_t, 6> k{};
    // Columns beyond the sheet's kinds stay default-constructed and add the same key to every
    // state.
    for (size_t c = 0; c < 6; ++c)
        k[c] = s[c].key();
    return k;
}

bool ExactSheet::mustAnnounceOrHand(const State &state) const
{
    // This also returns true when the sheet has no column with a writing order at all.
    for (size_t c = 0; c < m_kinds.size(); ++c)
        if (m_kinds[c] != Kind::Announce && m_kinds[c] != Kind::Hand && !state[c].complete())
            return false;
    return true;
}

std::vector<Target> ExactSheet::targets(const State &state) const
{
    std::vector<Target> list;
    for (size_t c = 0; c < m_kinds.size(); ++c) {
        const Kind kind = m_kinds[c];
        // the announce and hand columns take a write only right after the first throw
        const bool byHandOnly = kind == Kind::Announce || kind == Kind::Hand;
        const std::uint16_t rows = state[c].open(kind);
        // Every target may be written after the first throw; columns with a writing order also
        // take writes after later throws.
        for (int row = 0; row <= 13; ++row)
            if (rows >> row & 1)
                list.push_back({row, int(c), true, !byHandOnly});
    }
    return list;
}

std::vector<int> ExactSheet::announceRows(const State &state) const
{
    std::vector<int> rows;
    // A sheet without an announce column offers no announcement.
    if (m_announce < 0)
        return rows;
    const std::uint16_t open = state[size_t(m_announce)].open(Kind::Announce);
    for (int row = 0; row <= 13; ++row)
        if (open >> row & 1)
            rows.push_back(row);
    return rows;
}

double ExactSheet::worth(const State &state, int row, int col, int score)
{
    State next = state;
    int points = 0;
    // worth, value and turn recurse into each other. Each write fills one more empty row, so the
    // recursion ends when the columns are complete.
    next[size_t(col)] = state[size_t(col)].write(row, score, points);
    return points + value(next);
}

Turn ExactSheet::turn(const State &state)
{
    // Throwing on without announcing is allowed only while some column with a writing order has
    // room.
    return Turn::solve(m_dice, targets(state), announceRows(state), m_announce, !mustAnnounceOrHand(state),
                       [&](int row, int col, int score) { return worth(state, row, col, score); });
}

double ExactSheet::value(const State &state)
{
    bool done = true;
    for (size_t c = 0; c < m_kinds.size(); ++c)
        done = done && state[c].complete();
    // A complete sheet has no points left to come.
    if (done)
        return 0;
    const auto key = keyOf(state);
    // Only the value is cached, so turn() solves the turn again on every call.
    if (auto it = m_memo.find(key); it != m_memo.end())
        return it->second;
    const double v = turn(state).value;
    m_memo.emplace(key, v);
    return v;
}

} // namespace exact
