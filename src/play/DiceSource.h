// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

#include <random>

// Where the faces of thrown dice come from: the clock-seeded generator in the
// program, a script in tests.
class DiceSource {
public:
    virtual ~DiceSource() = default;
    virtual int nextFace() = 0; // 1..6
};

class RandomDiceSource : public DiceSource {
public:
    RandomDiceSource(); // seeded once from the clock
    explicit RandomDiceSource(quint32 seed) : m_generator(seed) {}
    // Each 64-bit draw gives two faces, one from each half, scaled onto six
    // faces (a bias of six parts in 2^32, far cheaper than a rejecting distribution).
    int nextFace() override
    {
        if (m_halvesLeft == 0) {
            m_draw = m_generator();
            m_halvesLeft = 2;
        }
        const quint64 half = --m_halvesLeft ? m_draw >> 32 : m_draw & 0xffffffffu;
        return 1 + int((half * 6) >> 32);
    }

private:
    std::mt19937_64 m_generator;
    quint64 m_draw = 0;
    int m_halvesLeft = 0;
};
