// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rules/Cell.h"

#include <QString>

// The texts a cell shows for a cross and for an announcement mark.
inline const QString CrossedText = QStringLiteral("///");
inline const QString AnnouncedText = QStringLiteral("A!");

// The numeric reading of a cell or label: leading blanks skipped, an optional
// sign and the leading digits taken; "" , "///" and "A!" read as 0.
int cellValue(const QString &text);
