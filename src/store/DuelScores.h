// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "play/WindowParts.h"
#include "rules/SheetLayout.h"

#include <QStringList>

class Game;
class Store;

// The tally of wins per group of players in "duel.sco", kept in StartupDir.
class DuelScores {
public:
    DuelScores(Game &game, Store &store) : g(game), store(store) {}

    static inline const QString FileName = QStringLiteral("duel.sco");

    // One win for the player with the highest total above 0 (the lower-numbered
    // of equal totals), in the record of the four names of PlayerNames, a new
    // record appended for a new group. Without a total above 0 there is no
    // winner and nothing is counted. A damaged file is reported and left alone,
    // and so is a full one when the group is new.
    void UpdateDuelScore();

    int DuelOrder[MaxPlayers + 1] = {}; // slot j of the matched record holds player DuelOrder[j]

private:
    Game &g;
    Store &store;
};

// The duel-scores window frmDuel: one line per group, filled when it loads.
// It has no Serbian texts.
class DuelWindow {
public:
    DuelWindow(Game &game, Store &store) : g(game), store(store) {}

    bool loaded = false;
    bool visible = false;
    QString caption;
    QStringList lstDuel;
    Button cmdOk;
    Geometry geometry;

    // Results > Duel Scores.
    void show();
    void Form_Load();
    void cmdOk_Click();

private:
    Game &g;
    Store &store;
};
