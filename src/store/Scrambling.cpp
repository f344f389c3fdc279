// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/Scrambling.h"

#include <algorithm>

// The mask has only low bits set, so XOR with it keeps a clamped value within qint16, and
// unscrambleNumber applies the same XOR to give it back.
qint16 scrambleNumber(int value) { return qint16(std::clamp(value, -32768, 32767) ^ CellMask); }

int unscrambleNumber(qint16 stored) { return stored ^ CellMask; }

qint16 EncodeCell(const Cell &cell)
{
    switch (cell.kind()) {
    case Cell::Kind::Empty:
    case Cell::Kind::Announced: return scrambleNumber(0);
    case Cell::Kind::Crossed: return scrambleNumber(-1);
    case Cell::Kind::Number: break;
    }
    // A written 0 is stored as -1, so it differs from the CellMask of an empty cell.
    return scrambleNumber(cell.value() == 0 ? -1 : cell.value());
}

Cell DecodeCell(qint16 stored)
{
    // CellMask unscrambles to 0, which is read as an empty cell.
    if (stored == CellMask)
        return {};
    const int n = unscrambleNumber(stored);
    // The zero marker, -1, comes back as the number 0.
    return Cell::number(n == -1 ? 0 : n);
}

QByteArray FlipName(const QByteArray &field)
{
    QByteArray flipped(field);
    for (char &byte : flipped)
        byte = char(255 - quint8(byte));
    return flipped;
}
