// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// What one cell of a sheet holds: nothing yet, a number, a cross (a
// combination written with dice that did not make it), or the mark of an
// announcement still to be played. Sum rows hold numbers or nothing.
class Cell {
public:
    enum class Kind : unsigned char { Empty, Number, Crossed, Announced };

    constexpr Cell() = default; // empty
    static constexpr Cell number(int value) { return Cell(Kind::Number, value); }
    static constexpr Cell crossed() { return Cell(Kind::Crossed, 0); }
    static constexpr Cell announced() { return Cell(Kind::Announced, 0); }

    constexpr Kind kind() const { return m_kind; }
    constexpr bool isEmpty() const { return m_kind == Kind::Empty; }
    constexpr bool isNumber() const { return m_kind == Kind::Number; }
    constexpr bool isCrossed() const { return m_kind == Kind::Crossed; }
    constexpr bool isAnnounced() const { return m_kind == Kind::Announced; }
    // What the cell counts for: its number; a cross, a mark and an empty cell count 0.
    constexpr int value() const { return m_value; }

    constexpr bool operator==(const Cell &) const = default;

private:
    constexpr Cell(Kind kind, int value) : m_kind(kind), m_value(value) {}

    Kind m_kind = Kind::Empty;
    int m_value = 0;
};

// The text a cell shows: "" when empty, its number, "///" crossed, "A!" announced.
QString cellText(const Cell &cell);

// The cell a shown text stands for (the reverse of cellText): "" empty, "///"
// crossed, "A!" announced, anything else the number cellValue reads.
Cell cellFromText(const QString &text);
