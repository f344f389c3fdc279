// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace exact {

// Every multiset of 0..nod dice, the smaller ones first, with the multiset
// one more or one less die of each face makes. A throw of the free dice is
// then an average over one die at a time, and the best keep of a position the
// best over dropping one die at a time: both cost six steps a multiset.
class Dice {
public:
    explicit Dice(int nod);

    int nod() const { return m_nod; }
    int count() const { return int(m_sets.size()); }
    int positions() const { return int(m_positions.size()); }
    int empty() const { return 0; }
    // the multiset of full position p
    int setOf(int p) const { return m_positions[std::size_t(p)]; }
    int positionOf(const std::array<int, 7> &counts) const;
    const std::array<std::uint8_t, 7> &faces(int set) const { return m_sets[std::size_t(set)]; }
    int score(int p, int row) const { return m_score[std::size_t(p) * 14 + std::size_t(row)]; }
    // the multiset one die of `face` more makes (-1 when `set` is full)
    int add(int set, int face) const { return m_add[std::size_t(set)][std::size_t(face)]; }

    // value of every multiset: a full one is worth `full`, a smaller one the
    // average over the faces the next die shows
    std::vector<double> expect(const std::vector<double> &full) const;
    // each full position's best keep: the most any sub-multiset is worth
    std::vector<double> bestKeep(const std::vector<double> &sets) const;

private:
    int m_nod;
    std::vector<std::array<std::uint8_t, 7>> m_sets;
    std::vector<std::array<int, 7>> m_add, m_drop; // -1 where not possible
    std::vector<int> m_positions, m_positionOfSet;
    std::vector<int> m_score;
};

} // namespace exact
