// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "play/PlayedGame.h"

#include <QList>

// What the Statistics window shows, worked out from the games kept: one line
// per player name and variant (people first, then the computer's seats, each
// by name and variant), and for each line its totals in the order played.
class StatisticsModel {
public:
    struct Line {
        QString player;
        Variant variant = Variant::FourSix;
        bool computer = false;
        int games = 0;
        double meanTotal = 0;
        int bestTotal = 0;
        int reviewed = 0;          // games with a review figure
        double meanPointsLost = 0; // over the reviewed games; 0 when none
        QList<QDateTime> when;     // the games in the order played
        QList<int> totals;         // their totals, in the same order
    };

    StatisticsModel() = default;
    explicit StatisticsModel(const QList<PlayedGame> &games);

    const QList<Line> &lines() const { return m_lines; }
    // The index of the first line of a computer seat (lines().size() when none).
    int firstComputerLine() const { return m_firstComputer; }

private:
    QList<Line> m_lines;
    int m_firstComputer = 0;
};
