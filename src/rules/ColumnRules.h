// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rules/Grid.h"

// The announcement of the turn: none, armed (Assign was pressed and the row
// is not chosen yet), or the row announced.
class Announcement {
public:
    constexpr Announcement() = default; // none

    static constexpr Announcement armed() { return Announcement(State::Armed, -1); }
    static constexpr Announcement of(int row) { return Announcement(State::Row, row); }

    constexpr bool isNone() const { return m_state == State::None; }
    constexpr bool isArmed() const { return m_state == State::Armed; }
    constexpr bool hasRow() const { return m_state == State::Row; }
    constexpr int row() const { return m_row; } // the row announced, -1 without one

    constexpr bool operator==(const Announcement &) const = default;

private:
    enum class State { None, Armed, Row };
    constexpr Announcement(State state, int row) : m_state(state), m_row(row) {}

    State m_state = State::None;
    int m_row = -1;
};

// The announcement as a small number (none 0, a row its number + 1, armed
// above every row), for keys that tell one moment of a turn from another.
constexpr int announcementKey(Announcement a) { return a.isArmed() ? SheetRows + 1 : a.row() + 1; }

// What a click on a cell of the current player's grid leads to.
enum class ClickOutcome { Write, Announce, Refuse };

// The general test every click passes first: the cell must be empty and a player row.
inline bool IsCellWritable(const Grid &grid, int row, int col)
{
    return !grid.filled(row, col) && row != UpperSum && row != Difference && row <= ZarnRow;
}

// The rule of the clicked cell's column (the cell already passed IsCellWritable).
ClickOutcome columnRule(const Grid &grid, int noc, int row, int col, Announcement announcement, int throwNumber);
