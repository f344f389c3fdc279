// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "play/SheetFigures.h"
#include "rules/Grid.h"
#include "rules/SheetLayout.h"

#include <QString>

class Game;

// The labels the sheets show beside each section (0 upper, 1 middle, 2 lower,
// 3 whole sheet): the achieved and the still-possible figures, counted from
// the sheet each time they are shown.
class Percentages {
public:
    explicit Percentages(Game &game) : g(game) {}

    static constexpr int Sections = SectionCount;

    // A game starts or is opened: the labels take the locale's decimal separator.
    void takeSeparator();

    // A player's figures, counted from his sheet.
    SheetFigures figures(int player) const;

    // "45 (33.3%)" beside a player's sheet: empty until the section's figure
    // first changes in this game.
    QString achievedLabel(int player, int section) const;
    QString possibleLabel(int player, int section) const;
    // The achieved label of a whole sheet of `columns` columns that has no
    // figures of its own (a best-score entry): its section sums against their maxima.
    static QString sheetLabel(const Grid &grid, int columns, int section);

    // "45 (33.3%)": the figure, and the ratio in per cent with one decimal,
    // with the locale's decimal separator (or the one given).
    static QString label(int figure, float ratio);
    static QString label(int figure, float ratio, QStringView separator);

private:
    Game &g;
    QString m_separator = QStringLiteral("."); // the locale's, taken when a game starts
};
