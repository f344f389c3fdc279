// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rules/Cell.h"

#include <QByteArray>
#include <QtGlobal>

// Cells and names never appear as plain text in our files: a cell is stored as
// its number XOR CellMask, a name byte as its complement (255 - code). Saved
// games and best-score lists share both, so files written with this mask are
// read back only with this mask.
constexpr qint16 CellMask = 0x5A;
static_assert(CellMask > 0 && CellMask < 128);

// A number as the files store it: XOR CellMask, limited to 16 bits. 0 is
// stored as CellMask itself and -1 as ~CellMask, the zero marker.
qint16 scrambleNumber(int value);
int unscrambleNumber(qint16 stored);

// The stored form of a cell. An empty cell is stored as CellMask, a number as
// scrambleNumber gives it, except that a written 0 takes the zero marker, which
// keeps it apart from an empty cell; so does a cross, which is a written 0.
// An announcement mark is stored like an empty cell. A -1 therefore looks
// like a 0: which it was is for the reader to work out from the other cells.
qint16 EncodeCell(const Cell &cell);

// The cell of a stored value: empty for CellMask, the number 0 for the zero
// marker, otherwise the number.
Cell DecodeCell(qint16 stored);

// Complements every byte of a 20-byte name field; applying it twice gives the
// field back.
QByteArray FlipName(const QByteArray &field);
