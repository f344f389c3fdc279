// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rules/SheetLayout.h"

#include <QString>

class Game;

// The new-game options dialog frmOptions: number of players, variant, network.
// It takes effect only through the next new game.
class OptionsDialog {
public:
    explicit OptionsDialog(Game &game) : g(game) {}

    static constexpr int HelpContext = 2;

    void show();                 // Form_Load and show
    void playersScroll_Change(int value);
    void optCols_Click(int index);
    // "Network game?": the computer boxes follow it (people only over the network)
    void setNetwork(bool checked);
    void chkComputer_Click(int seat, bool checked); // seat 0..3 for players 1..4
    // A seat can go to the computer in a local game, up to the players chosen.
    bool computerSeatOpen(int seat) const { return !chkNetwork && seat >= 0 && seat < ChosenPlayers; }
    void cmdOk_Click();
    void cmdCancel_Click();
    void closeBox();             // closed with the window's close box: no answer given

    bool visible = false;
    QString caption, fraPlayersNumber, lblPlayersNumber, frmNumColumns, optColsCaption[3];
    QString lblPlayerNumber;
    int playersScroll = 1;
    int ChosenPlayers = 1;
    int ChosenColumns = 1;
    bool chkNetwork = false;
    QString fraComputers;
    bool chkComputer[MaxPlayers] = {};
    bool OptionsCancelled = false;

private:
    void accept(); // OK's end: the network choice is settled and the dialog closes
    void close();

    bool m_warning = false; // OK's warning is on screen: the dialog waits for it to be read

    Game &g;
};
