// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

// Names and dates take one byte per character in our files. The code page is
// Windows-1250, the one that holds the letters of Serbian Latin names (č ć đ
// š ž) and the one such files use on Windows. A character it cannot hold is
// stored as '?'. Every byte reads back as some character, so a field read and
// written again keeps its bytes.
QByteArray toSingleByte(const QString &text);
QString fromSingleByte(const QByteArray &bytes);

constexpr int NameFieldSize = 20;

// The 20-byte name field of a player: the name padded with blanks, or 20 zero
// bytes for a player whose name was never entered.
QByteArray nameField(const QString &name);
// The name of a field as PlayerNames holds it: 20 characters with their
// padding, or empty for a field of zero bytes.
QString nameFromField(const QByteArray &field);
