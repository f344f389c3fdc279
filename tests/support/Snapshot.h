// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "play/Percentages.h"
#include "rules/ColumnRules.h"

#include "play/Game.h"

#include <QStringList>

// Everything a decision may change on one player's sheet and in his figures,
// as text, so two moments of a game can be compared (and a difference read).
inline QStringList sheetSnapshot(Game &game, int player)
{
    QStringList lines;
    SheetWindow &sheet = game.sheet(player);
    for (int r = 0; r < SheetRows; ++r) {
        QStringList row;
        for (int c = 0; c < sheet.columns(); ++c)
            row << cellText(sheet.griMain.at(r, c));
        lines << QStringLiteral("row %1: %2").arg(r).arg(row.join(u'|'));
    }
    const SheetFigures figures = game.percent.figures(player);
    for (int k = 0; k < 4; ++k) {
        lines << QStringLiteral("section %1: %2 / %3 | achieved %4 of %5, possible %6")
                     .arg(k)
                     .arg(game.percent.achievedLabel(player, k), game.percent.possibleLabel(player, k))
                     .arg(figures.achieved[k])
                     .arg(figures.achievedMax[k])
                     .arg(figures.possible[k]);
    }
    lines << QStringLiteral("total: ") + sheet.resultText();
    return lines;
}

// The announcement of the turn as a state line shows it.
inline QString announcementText(const Announcement &announcement)
{
    if (announcement.isNone())
        return QStringLiteral("none");
    return announcement.isArmed() ? QStringLiteral("armed") : QString::number(announcement.row());
}
