// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/Engine.h"

#include <algorithm>

namespace engine {

// A move made in a position, beside the best move there: what each is
// expected to make of the sheet's final total when the rest of the turn is
// played as the engine plays it.
struct Appraisal {
    Action best;           // the engine's choice, with its expectedTotal
    double madeTotal = 0;  // the expected final total with the move made
    bool madeIsBest = false;
    // The points the move made is expected to cost (never below zero: the
    // best move is the best the engine knows).
    double loss() const { return madeIsBest ? 0.0 : std::max(0.0, best.expectedTotal - madeTotal); }
};

// Values the moves of a game after the fact (the review): the engine's best
// move in a position and a given move there, both by the engine's own
// measure. Uses the engine only through decide(), on positions narrowed to
// the move made, so that it values moves exactly as the engine chooses them.
class MoveAppraiser {
public:
    explicit MoveAppraiser(const WorthTable &table = rowWorth());

    // The sheet's expected final total from the position, played as the engine would.
    double expectedTotal(const Position &position) { return m_engine.decide(position).expectedTotal; }

    // `made` is a throw keeping made.keep (with throws left), an announcement
    // of made.row, or a write into (made.row, made.col).
    Appraisal appraise(const Position &position, const Action &made);

private:
    double throwWorth(const Position &position, const std::array<bool, 6> &keep);
    double writeWorth(const Position &position, int row, int col);
    double announceWorth(const Position &position, int row);

    Engine m_engine; // the best moves, and the throws and announcements: the position's own tables
    Engine m_single; // writes, each on a position that allows that cell alone
};

} // namespace engine
