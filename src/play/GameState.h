// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "play/TurnPhase.h"
#include "rules/ColumnRules.h"
#include "rules/RowScoring.h"
#include "rules/SheetLayout.h"
#include "rules/Variant.h"
#include "texts/Texts.h"

// The decision Undo would take back: none yet, a press of Write, an
// announcement, or a write; the last two with their cell. Write pressed keeps
// the cell of the decision before it.
struct LastDecision {
    enum class Kind { None, WritePressed, Announced, Wrote };
    Kind kind = Kind::None;
    int row = 0;
    int col = 0;
};

// The state shared by every part of one game (players are numbered from 1,
// dice from 0). A Game owns one; several games may live side by side.
struct GameState {
    int PlayerCount = 1;
    int PendingPlayerCount = 0;
    Variant ColumnsOption = Variant::FourSix; // chosen for the next game
    Variant variant = Variant::FourSix; // of the running game
    int CurrentPlayer = 1;
    int RoundNumber = 0;
    int DiceValues[7] = {}; // the faces on the table (0 before any throw)
    bool KeptDice[7] = {};
    FaceCounts faceCounts{};
    int ThrowNumber = 1;
    int LastThrowNumber = 1;
    Announcement announcement;
    TurnPhase phase;
    LastDecision lastDecision;
    bool GameOver = false;
    int SaveLoadCount = 0;
    bool CheckMode = false;
    bool PercentShown = false;
    int SectionMaxima[4] = {};
    int NextSheetLeft = 0;
    bool NetworkGame = false;
    bool computerSeat[MaxPlayers + 1] = {}; // players 1..4 played by the computer in this game
    // Players whose totals stay out of the best-score lists: the game was
    // opened from a file that had lost whether the computer played them.
    bool seatUnknown[MaxPlayers + 1] = {};
    // Players who asked for a hint in this game: their totals stay out of the
    // best-score lists, which compare what people reach on their own.
    bool hintTaken[MaxPlayers + 1] = {};

    int columns() const { return columnsOf(variant); } // NoC
    int dice() const { return diceOf(variant); }       // NoD
};

// The check-mark settings of the main menu: nothing else stores options.
// The pause between a computer player's steps.
enum class ComputerSpeed { Slow, Normal, Fast, Instant };

struct MenuState {
    Language language = Language::English; // the one checked in the Language menu
    bool percentage = true;
    bool optionsDuel = true;
    bool optionsDuelEnabled = true;
    bool optionsStatistics = false;
    ComputerSpeed computerSpeed = ComputerSpeed::Normal;
};

// How the main window was last arranged for a game.
struct MainWindowState {
    bool arranged = false;
    bool maximized = false;
    int width = 0; // twips, for the normal state
};
