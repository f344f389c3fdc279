// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

// What each row of a sheet is, in one table that the scoring, the sums, the
// percentages, the file checks and the drawing of the sheet all read.
//
// Rows 6, 9, 14 and 15 are sums the sheet computes; every other row is
// written by the player.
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

// The sections of a column, and the whole sheet as a fourth for the percentages.
enum class Section { Upper = 0, Middle = 1, Lower = 2, Whole = 3 };
constexpr int SectionCount = 4;

// The lowest and highest numbers a row can ever hold.
struct ValueRange {
    int low;
    int high;
    constexpr bool contains(int value) const { return value >= low && value <= high; }
};

// The upper sum earns the bonus from this much on.
constexpr int UpperBonusThreshold = 60;
constexpr int UpperBonus = 30;

struct RowInfo {
    Section section;
    bool written;     // the player writes it; otherwise the sheet computes it
    // Every value the row can hold. Max and Min take 0 as well: a best-score
    // list stores an empty cell as 0. A sum row's high end is the most one
    // column can add to its section.
    ValueRange range;
    // What an empty written cell still counts as when the "still possible"
    // figures are made: the most it can give, and for Min the least.
    int best;
    const char16_t *label; // the row's caption at the left of the sheet
};

namespace SheetRowsDetail {

constexpr RowInfo written(Section section, int high, int best, const char16_t *label)
{
    return {section, true, {0, high}, best, label};
}

constexpr RowInfo sum(Section section, const char16_t *label) { return {section, false, {0, 0}, 0, label}; }

// The written rows as they are; each sum row's range follows from the rows it adds up.
constexpr std::array<RowInfo, SheetRows> makeTable()
{
    std::array<RowInfo, SheetRows> t = {
        written(Section::Upper, 5, 5, u"1"),
        written(Section::Upper, 10, 10, u"2"),
        written(Section::Upper, 15, 15, u"3"),
        written(Section::Upper, 20, 20, u"4"),
        written(Section::Upper, 25, 25, u"5"),
        written(Section::Upper, 30, 30, u"6"),
        sum(Section::Upper, u"\u03A3"),
        written(Section::Middle, 30, 30, u"+"),
        written(Section::Middle, 30, 5, u"-"),
        sum(Section::Middle, u"\u0394"),
        written(Section::Lower, 50, 50, u"K"),
        written(Section::Lower, 68, 68, u"F"),
        written(Section::Lower, 74, 74, u"P"),
        written(Section::Lower, 90, 90, u"Z"),
        sum(Section::Lower, u"\u03A32"),
        sum(Section::Whole, u"COL"),
    };
    int upper = UpperBonus;
    for (int r = Ones; r <= Sixes; ++r)
        upper += t[r].best;
    const int difference = (t[Max].best - t[Min].best) * t[Ones].best;
    int lower = 0;
    for (int r = Straight; r <= ZarnRow; ++r)
        lower += t[r].best;
    t[UpperSum].range = {0, upper};
    t[Difference].range = {-difference, difference};
    t[LowerSum].range = {0, lower};
    t[ColumnTotal].range = {-difference, upper + difference + lower};
    return t;
}

} // namespace SheetRowsDetail

inline constexpr std::array<RowInfo, SheetRows> SheetRowTable = SheetRowsDetail::makeTable();

constexpr const RowInfo &sheetRow(int row) { return SheetRowTable[row]; }

// A row number outside the sheet (no announcement, say) is none of these.
constexpr bool isSheetRow(int row) { return row >= 0 && row < SheetRows; }
constexpr bool isNumberRow(int row)
{
    return isSheetRow(row) && sheetRow(row).section == Section::Upper && sheetRow(row).written;
}
constexpr bool isCombinationRow(int row)
{
    return isSheetRow(row) && sheetRow(row).section == Section::Lower && sheetRow(row).written;
}
constexpr bool isSumRow(int row) { return isSheetRow(row) && !sheetRow(row).written; }

// The sum row that closes each section, in section order; the column total closes the whole.
constexpr int SectionSumRow[SectionCount] = {UpperSum, Difference, LowerSum, ColumnTotal};

// The most one column can add to each section of the percentages.
constexpr int columnSectionMaximum(int section) { return sheetRow(SectionSumRow[section]).range.high; }
constexpr int ColumnSectionMaxima[SectionCount] = {
    columnSectionMaximum(0), columnSectionMaximum(1), columnSectionMaximum(2), columnSectionMaximum(3)};

// The grand total of a sheet of `columns` columns.
constexpr ValueRange totalRange(int columns)
{
    return {sheetRow(ColumnTotal).range.low * columns, sheetRow(ColumnTotal).range.high * columns};
}
