#pragma once

#include <QString>

// Texts a player cell can hold besides a number.
inline const QString CrossedText = QStringLiteral("///");
inline const QString AnnouncedText = QStringLiteral("A!");

// The numeric reading of a cell or label: leading blanks skipped, an optional
// minus sign and the leading digits taken; "" , "///" and "A!" read as 0.
int cellValue(const QString &text);
