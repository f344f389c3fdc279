// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/DiceTables.h"
#include "engine/Engine.h"

#include <functional>
#include <utility>
#include <vector>

namespace engine {

// A filter on the keeps of a position: with a number row announced, every die
// of its face stays (the game keeps them itself).
struct KeepRule {
    int face = 0; // 0: any keep
    bool allows(const DiceTables &t, int position, int keep) const
    {
        return face == 0 || t.kept(keep)[size_t(face)] == t.position(position)[size_t(face)];
    }
};

// The working state of one turn (one sheet): the value of writing each score
// into each cell, and the tables of the remaining throws, each made when first
// needed and kept while the sheet stays as it is, so the later decisions of a
// turn cost next to nothing. What a write is worth to the rest of the game
// comes from outside: `CellGain` gives it for a row, column and score.
struct TurnSolver {
    using CellGain = std::function<double(int row, int col, int score)>;
    struct Cell {
        int row;
        int col;
    };

    const DiceTables &t;
    Sheet sheet;
    int nod;
    std::array<std::uint16_t, 6> writableFirst, writableLater;
    CellGain gainOf;
    // memo of cell gains: index row * 6 + col, then the score
    std::vector<float> gain;

    // What a position is worth once no more throws are possible (stop), with one
    // throw left, and what each keep is worth with one and with two throws left.
    struct Stage {
        std::vector<float> stop, oneLeftKeeps, oneLeft, twoLeftKeeps, twoLeft;
        bool made = false;
    };
    Stage later;                     // nothing announced
    std::array<Stage, 14> announced; // per announced row
    std::vector<float> firstWrite;

    TurnSolver(const Position &p, CellGain gainOf);

    bool serves(const Position &p) const;
    float cellGain(int row, int col, int score);
    std::vector<Cell> cells(const std::array<std::uint16_t, 6> &mask) const;
    std::vector<float> bestWrite(const std::vector<Cell> &list);
    std::vector<float> expectKeeps(const std::vector<float> &next) const;
    std::pair<int, float> bestKeep(int d, const std::vector<float> &keeps, KeepRule rule) const;
    // The two best keeps from position d that leave at least one die to throw
    // (a keep of -1 where there are fewer): the runners-up of a throw.
    std::array<std::pair<int, float>, 2> bestThrows(int d, const std::vector<float> &keeps, KeepRule rule) const;
    std::vector<float> withThrow(const std::vector<float> &stop, const std::vector<float> &keeps, KeepRule rule) const;
    static KeepRule ruleFor(int announcedRow);
    void makeStage(Stage &s, std::vector<float> stop, KeepRule rule);
    const Stage &laterStage();
    const Stage &announcedStage(int row);
    const std::vector<float> &firstWrites();
    std::vector<int> announceRows() const;
    int current(const Position &p) const;
    std::array<bool, 6> keepMask(const Position &p, int k) const;
    // What the whole turn is expected to gain, before its first throw.
    float turnGain();
};

} // namespace engine
