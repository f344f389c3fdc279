// SPDX-License-Identifier: GPL-3.0-or-later
#include "exact/ExactDice.h"

#include "rules/RowScoring.h"

#include <algorithm>
#include <map>

namespace exact {

namespace {

// Appends every way of spreading `left` dice over faces `face`..6 to out. Face 6 takes whatever is
// left, so each array's counts sum to the starting total; slot 0 is never written.
void collect(int face, int left, std::array<std::uint8_t, 7> &c, std::vector<std::array<std::uint8_t, 7>> &out)
{
    if (face == 6) {
        c[6] = std::uint8_t(left);
        out.push_back(c);
        return;
    }
    for (int n = 0; n <= left; ++n) {
        c[size_t(face)] = std::uint8_t(n);
        collect(face + 1, left - n, c, out);
    }
}

} // namespace

Dice::Dice(int nod)
    : m_nod(nod)
{
    // Sizes are generated in ascending order, so index 0 is the empty multiset and every multiset
    // of nod dice comes after all smaller ones. expect and bestKeep rely on this order.
    for (int size = 0; size <= nod; ++size) {
        std::array<std::uint8_t, 7> c{};
        collect(1, size, c, m_sets);
    }
    // Maps each multiset back to its index, so that each one can be linked to its one-die
    // neighbours.
    std::map<std::array<std::uint8_t, 7>, int> index;
    for (size_t i = 0; i < m_sets.size(); ++i)
        index[m_sets[i]] = int(i);
    m_add.resize(m_sets.size());
    m_drop.resize(m_sets.size());
    m_positionOfSet.assign(m_sets.size(), -1);
    for (size_t i = 0; i < m_sets.size(); ++i) {
        int size = 0;
        for (int f = 1; f <= 6; ++f)
            size += m_sets[i][size_t(f)];
        for (int f = 0; f <= 6; ++f) {
            // Face 0 stays -1 in both tables.
            m_add[i][size_t(f)] = m_drop[i][size_t(f)] = -1;
            if (f == 0)
                continue;
            auto c = m_sets[i];
            // Full multisets get no add entry.
            if (size < nod) {
                ++c[size_t(f)];
                m_add[i][size_t(f)] = index.at(c);
                --c[size_t(f)];
            }
            if (c[size_t(f)] > 0) {
                --c[size_t(f)];
                m_drop[i][size_t(f)] = index.at(c);
            }
        }
        // Full multisets become positions, numbered in index order; five dice give 462 multisets,
        // of which 252 are positions.
        if (size == nod) {
            m_positionOfSet[i] = int(m_positions.size());
            m_positions.push_back(int(i));
        }
    }
    m_score.assign(m_positions.size() * 14, 0);
    for (size_t p = 0; p < m_positions.size(); ++p) {
        FaceCounts fc{};
        for (int f = 1; f <= 6; ++f)
            fc[size_t(f)] = m_sets[size_t(m_positions[p])][size_t(f)];
        // Rows 6 and 9 keep a score of 0.
        for (int row = 0; row <= 13; ++row)
            if (row != 6 && row != 9)
                m_score[p * 14 + size_t(row)] = scoreRow(fc, row);
    }
}

int Dice::positionOf(const std::array<int, 7> &counts) const
{
    // Builds the multiset by adding the dice face by face from the empty one. Counts summing to
    // fewer than nod dice reach a set that is not a position, which gives -1.
    int set = 0;
    for (int f = 1; f <= 6; ++f)
        for (int n = 0; n < counts[size_t(f)]; ++n)
            set = m_add[size_t(set)][size_t(f)];
    return m_positionOfSet[size_t(set)];
}

std::vector<double> Dice::expect(const std::vector<double> &full) const
{
    std::vector<double> e(m_sets.size());
    for (size_t p = 0; p < m_positions.size(); ++p)
        e[size_t(m_positions[p])] = full[p];
    // Non-full multisets are exactly the indices below the first position. They are walked
    // downwards, so each one's one-die-larger neighbours already hold their values.
    for (size_t i = m_sets.size() - m_positions.size(); i-- > 0;) {
        double sum = 0;
        for (int f = 1; f <= 6; ++f)
            sum += e[size_t(m_add[i][size_t(f)])];
        // Each face of the next die is equally likely, hence the plain mean of six.
        e[i] = sum / 6;
    }
    return e;
}

std::vector<double> Dice::bestKeep(const std::vector<double> &sets) const
{
    std::vector<double> best(sets);
    // In ascending order each dropped-die neighbour is smaller, so it already holds the best over
    // its own subsets. best[i] thus becomes the maximum over all sub-multisets, keeping every die
    // included.
    for (size_t i = 0; i < m_sets.size(); ++i)
        for (int f = 1; f <= 6; ++f)
            if (m_drop[i][size_t(f)] >= 0)
                best[i] = std::max(best[i], best[size_t(m_drop[i][size_t(f)])]);
    std::vector<double> out(m_positions.size());
    for (size_t p = 0; p < m_positions.size(); ++p)
        out[p] = best[size_t(m_positions[p])];
    return out;
}

} // namespace exact
