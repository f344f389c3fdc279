// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/Engine.h"
#include "play/GameRecord.h"
#include "rules/SheetLayout.h"
#include "rules/Variant.h"
#include "texts/Texts.h"

#include <QString>

#include <array>
#include <functional>
#include <optional>
#include <vector>

// One decision of a player, as the engine sees it after the game: the
// expected final total of the sheet with the move made and with the best move.
struct ReviewedDecision {
    int entry = 0;       // the record entry of the move (a throw, an announcement, a press of Write or a write)
    int player = 1;
    int turn = 1;        // the player's turn, from 1
    int throwNumber = 1; // as in the game: 2 after the first throw
    std::array<int, 6> dice{}; // the faces on the table when it was made
    engine::Action made;
    engine::Action best; // with its expectedTotal
    double madeTotal = 0;
    double loss = 0;     // best.expectedTotal - madeTotal, never below zero
};

// What the engine makes of a whole game: every decision of every player, and
// the expected final total of each player at the start of each turn.
struct GameReview {
    int players = 0;
    std::array<bool, MaxPlayers + 1> computer{}; // players 1..4 the computer played
    std::vector<ReviewedDecision> decisions;
    // per player (index player - 1): the expected final total at the start
    // of each of his turns, then, when the game is over, what he scored
    std::array<std::vector<double>, MaxPlayers> expected;
    std::array<int, MaxPlayers> finalTotal{}; // as the sheets stand at the end of the record
    bool over = false; // the game was played to its end

    double totalLoss(int player) const;
    int decisionCount(int player) const;
    // The `count` decisions that cost most, costliest first (the earlier of
    // equal ones first); people's decisions only, unless the computer played alone.
    std::vector<int> costliest(int count = 3) const;
};

// Reviews a game from its record. `computer` says which players the computer
// played (players 1..4). `progress`, called now and then with the entries
// done and their number, may answer false to stop: then nothing is returned.
// Runs on any thread: it uses a game of its own.
std::optional<GameReview> reviewGame(const GameRecord &record, const std::array<bool, MaxPlayers + 1> &computer,
                                     const std::function<bool(int done, int total)> &progress = {});

// A move in words: "keep 6 6 and throw", "announce Full", "write Sixes in the
// down column"; `dice` are the faces on the table.
QString moveInWords(const engine::Action &action, const std::array<int, 6> &dice, Variant variant, Language language);
