// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rules/Variant.h"
#include "store/FileAccess.h"

class Game;
class Store;
struct ScoreList;

// The best-score list of each variant and its file, and the merge of a
// finished game into it.
class BestScores {
public:
    BestScores(Game &game, Store &store) : g(game), store(store) {}

    // Every player of the finished game enters the list of its variant where
    // his total is at least the entry's (so the latest of equal totals ranks
    // first), the file is rewritten and the best-scores window shows the list.
    // A damaged list file is reported and left as it is.
    void UpdateBestScores();

    // Reads the list of `variant` from its file in StartupDir. A missing file
    // reads as a freshly reset list; the first update creates it.
    MaybeProblem readList(Variant variant, ScoreList &list) const;

    // The full path of a list file, for messages and for writing.
    QString listPath(Variant variant) const;

private:
    Game &g;
    Store &store;
};
