#pragma once

#include <QString>

// Texts a player cell can hold besides a number.
inline const QString CrossedText = QStringLiteral("///");
inline const QString AnnouncedText = QStringLiteral("A!");

// The numeric reading of a cell or label: leading blanks skipped, an optional
// sign and the leading digits taken; "" , "///" and "A!" read as 0.
int cellValue(const QString &text);

// Puts a number into a cell, sum or total as they show it. Small numbers, which
// are nearly all of them, share one text made on first use.
void setNumber(QString &text, int value);
