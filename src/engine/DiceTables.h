// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstddef>
#include <vector>

namespace engine {

// How many dice show each face, index 1..6 (index 0 unused).
using Counts = std::array<int, 7>;

// Every multiset of dice that five or six dice can show, every multiset that
// can be kept, and the chances of what a throw of the rest brings. Order does
// not matter to any row, so a turn is solved over multisets: 252 positions of
// five dice, 462 of six.
class DiceTables {
public:
    static const DiceTables &forDice(int nod); // 5 or 6; built once, then shared

    int dice() const { return m_nod; }
    int positions() const { return int(m_full.size()); }
    int keeps() const { return int(m_keep.size()); }

    const Counts &position(int d) const { return m_full[std::size_t(d)]; }
    const Counts &kept(int k) const { return m_keep[std::size_t(k)]; }
    int keptSize(int k) const { return m_keepSize[std::size_t(k)]; }

    // The keeps possible from position d (every sub-multiset, itself included).
    const int *subBegin(int d) const { return m_sub.data() + m_subStart[std::size_t(d)]; }
    const int *subEnd(int d) const { return m_sub.data() + m_subStart[std::size_t(d) + 1]; }

    // What throwing the dice not in keep k leads to: positions with their chances.
    struct Outcome {
        int position;
        float chance;
    };
    const Outcome *outcomeBegin(int k) const { return m_out.data() + m_outStart[std::size_t(k)]; }
    const Outcome *outcomeEnd(int k) const { return m_out.data() + m_outStart[std::size_t(k) + 1]; }

    // The keep one die of `face` more or less makes: -1 when keep k already
    // holds every die, or no die of that face. The keeps are ordered by size.
    int addDie(int k, int face) const { return m_addDie[std::size_t(k) * 7 + std::size_t(face)]; }
    int dropDie(int k, int face) const { return m_dropDie[std::size_t(k) * 7 + std::size_t(face)]; }
    // A keep of every die is a position, and a position every die kept.
    int positionOfKeep(int k) const { return m_positionOfKeep[std::size_t(k)]; }
    int keepOfPosition(int d) const { return m_keepOfPosition[std::size_t(d)]; }

    int emptyKeep() const { return m_emptyKeep; }
    int positionOf(const Counts &counts) const; // -1 unless exactly `dice()` dice

    // The value of position d in player row `row` (0..5, 7, 8, 10..13).
    int score(int d, int row) const { return m_score[std::size_t(d) * 14 + std::size_t(row)]; }

private:
    explicit DiceTables(int nod);

    int m_nod;
    std::vector<Counts> m_full, m_keep;
    std::vector<int> m_keepSize;
    std::vector<int> m_sub, m_subStart;
    std::vector<Outcome> m_out;
    std::vector<int> m_outStart;
    std::vector<int> m_fullOfKey, m_keepOfKey;
    std::vector<int> m_score;
    std::vector<int> m_addDie, m_dropDie, m_positionOfKeep, m_keepOfPosition;
    int m_emptyKeep = 0;
};

int countKey(const Counts &counts);

} // namespace engine
