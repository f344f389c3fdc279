// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rules/Variant.h"

#include <QDateTime>
#include <QString>

#include <optional>

// One seat of one finished game, as the statistics keep it.
struct PlayedGame {
    QDateTime finished;            // when its last cell was written (UTC)
    QString player;                // the name without the blanks that pad it
    Variant variant = Variant::FourSix;
    int total = 0;
    bool computer = false;         // the seat was played by the computer
    std::optional<double> pointsLost; // expected points lost by the review's measure, once reviewed
};

// Whether the values read back from a file can be those of a game: a
// moment, a name no longer than a hundred characters, a total and points
// lost between 0 and 10,000 (beyond any sheet).
inline bool isPlausible(const PlayedGame &game)
{
    constexpr int MaxTotal = 10000;
    return game.finished.isValid() && game.player.size() <= 100 && game.total >= 0 && game.total <= MaxTotal
           && (!game.pointsLost || (*game.pointsLost >= 0 && *game.pointsLost <= MaxTotal));
}
