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

// A moment of a game as a replay must show it again: every sheet with its
// figures, the dice on the table, whose turn and which throw.
inline QStringList gameMoment(const Game &constGame)
{
    auto &game = const_cast<Game &>(constGame); // the figures are read through the game's procedures
    QStringList lines;
    for (int p = 1; p <= game.sheetCount(); ++p)
        lines << sheetSnapshot(game, p);
    const GameState &s = game.state;
    QStringList dice;
    for (int d = 0; d < s.dice(); ++d)
        dice << QString::number(s.DiceValues[d]) + (s.KeptDice[d] ? QStringLiteral("k") : QString());
    lines << QStringLiteral("dice %1; player %2, throw %3, round %4, over %5")
                 .arg(dice.join(u' '))
                 .arg(s.CurrentPlayer)
                 .arg(s.ThrowNumber)
                 .arg(s.RoundNumber)
                 .arg(s.GameOver);
    return lines;
}
