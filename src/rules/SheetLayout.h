#pragma once

// Rows and columns of a score sheet. Rows 6, 9, 14 and 15 are computed sums;
// every other row is written by the player.
enum SheetRow {
    Ones = 0, Twos, Threes, Fours, Fives, Sixes,
    UpperSum = 6,
    Max = 7, Min = 8,
    Difference = 9,
    Straight = 10, Full = 11, Poker = 12, ZarnRow = 13,
    LowerSum = 14,
    ColumnTotal = 15,
};

constexpr int SheetRows = 16;
constexpr int MaxColumns = 6;
constexpr int MaxDice = 6;
constexpr int MaxPlayers = 4;
constexpr int NameWidth = 20; // names are shown and stored in a field of this many characters

enum class ColumnKind { Down, Free, Up, Middle, Announce, Hand };

// Column 3 is the announce column of a 4-column sheet; the 6-column sheet puts
// Middle there and moves Announce to 4, followed by Hand.
constexpr ColumnKind columnKind(int noc, int col)
{
    switch (col) {
    case 0: return ColumnKind::Down;
    case 1: return ColumnKind::Free;
    case 2: return ColumnKind::Up;
    case 3: return noc == 4 ? ColumnKind::Announce : ColumnKind::Middle;
    case 4: return ColumnKind::Announce;
    default: return ColumnKind::Hand;
    }
}

// The most one column can add to each section of the percentages: the upper
// sum with its bonus, the difference, the four combinations, and all together.
constexpr int ColumnSectionMaxima[4] = {135, 125, 282, 542};

constexpr int announceColumn(int noc) { return noc == 4 ? 3 : 4; }

constexpr bool isNumberRow(int row) { return row >= Ones && row <= Sixes; }
constexpr bool isCombinationRow(int row) { return row >= Straight && row <= ZarnRow; }
constexpr bool isSumRow(int row) { return row == UpperSum || row == Difference || row >= LowerSum; }
