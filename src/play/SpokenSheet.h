// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rules/SheetLayout.h"
#include "texts/Texts.h"

class Game;
class SheetWindow;

// What a screen reader says of a sheet and of the dice: the words behind the
// pictures, in the language in force.
namespace SpokenSheet {

// The name of a row as a header: "Ones" ... "Zarn", and the sums by what they add.
Text rowName(int row);
// The name of a column kind: "down", "free" ...
Text columnName(ColumnKind kind);
// A column's header as a screen reader reads it: its name with a capital.
QString columnHeader(ColumnKind kind, Language language);

// What a cell holds: its number, "crossed out", "announced" or "empty",
// followed by ", can be written now" when a click or Enter on it would act now.
QString cellContent(const SheetWindow &sheet, int row, int col, bool actsNow, Language language);
// Where a cell stands: "Fours, down column".
QString cellPlace(int columns, int row, int col, Language language);

// A die: "die 3 shows 5, kept"; a die not yet thrown is "die 3".
QString die(const Game &game, int index);

} // namespace SpokenSheet
