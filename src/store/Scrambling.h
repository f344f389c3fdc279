#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

// Cells and names never appear as plain text in our files: a cell is stored as
// its number XOR CellMask, a name byte as its complement (255 - code). Saved
// games and best-score lists share both, so files written with this mask are
// read back only with this mask.
constexpr qint16 CellMask = 0x5A;
static_assert(CellMask > 0 && CellMask < 128);

// The stored form of a cell text. "" is stored as CellMask itself; exactly
// "0" as the zero marker ~CellMask (-1 XOR CellMask), which keeps a written 0
// apart from an empty cell; any other text by its numeric reading, so "///"
// and "A!" are stored like an empty cell.
qint16 EncodeCell(const QString &text);

// The cell text of a stored value: "" for CellMask, "0" for the zero marker,
// otherwise the number with a sign position (" 25", "-3").
QString DecodeCell(qint16 value);

// Complements every byte of a 20-byte name field; applying it twice gives the
// field back.
QByteArray FlipName(const QByteArray &field);
