// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/DiceTables.h"

#include "rules/RowScoring.h"
#include "rules/SheetLayout.h"

#include <functional>

namespace engine {

namespace {

constexpr int KeyRange = 7 * 7 * 7 * 7 * 7 * 7; // each count 0..6 is one base-7 digit

// Every multiset of `size` dice, in a fixed order.
void multisets(int size, const std::function<void(const Counts &)> &visit)
{
    // Faces 1 to 5 take counts from most to fewest and face 6 takes what is left, so the first
    // multiset visited has every die on face 1. Five dice give 252 multisets and six give 462.
    Counts c{};
    std::function<void(int, int)> fill = [&](int face, int left) {
        if (face == 6) {
            c[6] = left;
            visit(c);
            return;
        }
        for (int n = left; n >= 0; --n) {
            c[size_t(face)] = n;
            fill(face + 1, left - n);
        }
    };
    fill(1, size);
}

double factorial(int n)
{
    double f = 1;
    for (int i = 2; i <= n; ++i)
        f *= i;
    return f;
}

// The chance that `size` fair dice show exactly these counts.
double chanceOf(const Counts &c, int size)
{
    // Multinomial count size!/∏count! over 6^size, e.g. one 3 and one 5 on two dice: 2/36.
    double ways = factorial(size);
    for (int f = 1; f <= 6; ++f)
        ways /= factorial(c[size_t(f)]);
    double all = 1;
    for (int i = 0; i < size; ++i)
        all *= 6;
    return ways / all;
}

} // namespace

int countKey(const Counts &counts)
{
    // Face 6 is the most significant base-7 digit, so one 1 and two 6s give 2·16807+1 = 33615.
    int key = 0;
    for (int f = 6; f >= 1; --f)
        key = key * 7 + counts[size_t(f)];
    return key;
}

const DiceTables &DiceTables::forDice(int nod)
{
    // Built on the first call; any nod other than 5 gets the six-dice table.
    static const DiceTables five(5), six(6);
    return nod == 5 ? five : six;
}

int DiceTables::positionOf(const Counts &counts) const
{
    int total = 0;
    for (int f = 1; f <= 6; ++f) {
        // Checked before the key is formed, since a count above 6 would index past KeyRange.
        if (counts[size_t(f)] < 0 || counts[size_t(f)] > 6)
            return -1;
        total += counts[size_t(f)];
    }
    return total == m_nod ? m_fullOfKey[size_t(countKey(counts))] : -1;
}

DiceTables::DiceTables(int nod)
    : m_nod(nod)
    , m_fullOfKey(KeyRange, -1)
    , m_keepOfKey(KeyRange, -1)
{
    multisets(nod, [&](const Counts &c) {
        m_fullOfKey[size_t(countKey(c))] = int(m_full.size());
        m_full.push_back(c);
    });
    // Keeps are listed by size from 0 up, so the all-zero key, index 0, is the first keep.
    for (int size = 0; size <= nod; ++size)
        multisets(size, [&](const Counts &c) {
            m_keepOfKey[size_t(countKey(c))] = int(m_keep.size());
            m_keep.push_back(c);
            m_keepSize.push_back(size);
        });
    m_emptyKeep = m_keepOfKey[0];

    // what each keep can turn into
    m_outStart.push_back(0);
    for (size_t k = 0; k < m_keep.size(); ++k) {
        // A full keep throws no dice and gets one outcome, itself, with chance 1.
        const int thrown = nod - m_keepSize[k];
        multisets(thrown, [&](const Counts &r) {
            Counts d = m_keep[k];
            for (int f = 1; f <= 6; ++f)
                d[size_t(f)] += r[size_t(f)];
            m_out.push_back({m_fullOfKey[size_t(countKey(d))], float(chanceOf(r, thrown))});
        });
        m_outStart.push_back(int(m_out.size()));
    }

    // the keeps each position offers
    m_subStart.push_back(0);
    for (const Counts &d : m_full) {
        Counts k{};
        std::function<void(int)> fill = [&](int face) {
            if (face > 6) {
                m_sub.push_back(m_keepOfKey[size_t(countKey(k))]);
                return;
            }
            // Takes 0 to d[f] of each face, so a position of five different faces offers 2^5 = 32
            // keeps, the empty one and itself included.
            for (int n = 0; n <= d[size_t(face)]; ++n) {
                k[size_t(face)] = n;
                fill(face + 1);
            }
        };
        fill(1);
        m_subStart.push_back(int(m_sub.size()));
    }

    // one die more or less, and the full keeps as positions
    m_addDie.assign(m_keep.size() * 7, -1);
    m_dropDie.assign(m_keep.size() * 7, -1);
    m_positionOfKeep.assign(m_keep.size(), -1);
    m_keepOfPosition.assign(m_full.size(), -1);
    for (size_t k = 0; k < m_keep.size(); ++k) {
        for (int f = 1; f <= 6; ++f) {
            Counts c = m_keep[k];
            if (m_keepSize[k] < nod) {
                ++c[size_t(f)];
                m_addDie[k * 7 + size_t(f)] = m_keepOfKey[size_t(countKey(c))];
                // Restored so the drop below starts from the unchanged keep.
                --c[size_t(f)];
            }
            if (c[size_t(f)] > 0) {
                --c[size_t(f)];
                m_dropDie[k * 7 + size_t(f)] = m_keepOfKey[size_t(countKey(c))];
            }
        }
        if (m_keepSize[k] == nod) {
            m_positionOfKeep[k] = m_fullOfKey[size_t(countKey(m_keep[k]))];
            m_keepOfPosition[size_t(m_positionOfKeep[k])] = int(k);
        }
    }

    // Stride 14 covers rows 0 to ZarnRow; sum rows keep 0.
    m_score.assign(m_full.size() * 14, 0);
    for (size_t d = 0; d < m_full.size(); ++d) {
        FaceCounts faces{};
        for (int f = 1; f <= 6; ++f)
            faces[size_t(f)] = m_full[d][size_t(f)];
        for (int row = 0; row <= ZarnRow; ++row)
            if (!isSumRow(row))
                m_score[d * 14 + size_t(row)] = scoreRow(faces, row);
    }
}

} // namespace engine
