// SPDX-License-Identifier: GPL-3.0-or-later
#include "play/TurnControls.h"

#include "play/ComputerTurns.h"
#include "play/DiceFlow.h"
#include "play/Game.h"

TurnControls controlsFor(const Game &g)
{
    TurnControls c;
    const GameState &s = g.state;
    if (g.sheetCount() != s.PlayerCount || s.CurrentPlayer < 1 || s.CurrentPlayer > s.PlayerCount)
        return c;
    const TurnPhase &p = s.phase;
    const int current = s.CurrentPlayer;
    // In a network game each copy acts for its own player only.
    const bool acts = !g.isNetworkGame() || g.isLocalPlayer(current);
    const bool preview = g.Sheets.at(size_t(current - 1))->preview.has_value();
    const bool running = g.frmDices.loaded && !s.GameOver && p.stage != TurnPhase::Stage::Stopped;

    c.diceWindow = running && acts && p.stage == TurnPhase::Stage::Throwing && !s.announcement.isArmed()
        && !s.CheckMode && !preview;
    c.throwButton = c.diceWindow && s.ThrowNumber <= DiceFlow::MaxThrows && !p.throwBlocked;
    c.assignButton = c.diceWindow && p.assignOffered;
    c.writeButton = c.diceWindow && s.ThrowNumber >= 2 && s.ThrowNumber <= DiceFlow::MaxThrows;
    c.diceClickable = c.diceWindow && s.ThrowNumber >= 2;

    const bool gridWaits = p.stage == TurnPhase::Stage::ChoosingCell || s.announcement.isArmed();
    c.grid[size_t(current)] = running && acts && (s.CheckMode || (!preview && gridWaits));
    // Check is a help for the player at this screen: other copies do not show it
    c.check[size_t(current)] = p.checkOffered && acts;
    c.checkEnabled[size_t(current)] = c.check[size_t(current)] && !s.CheckMode && !preview;
    if (p.undoPlayer >= 1 && p.undoPlayer <= s.PlayerCount)
        c.undo[size_t(p.undoPlayer)] = true;
    // a computer's sheet offers the person no buttons: nobody takes its
    // decisions back or checks a cell for it (its label stands there instead)
    for (int player = 1; player <= s.PlayerCount; ++player)
        if (g.computers.isComputer(player)) {
            c.check[size_t(player)] = c.checkEnabled[size_t(player)] = false;
            c.undo[size_t(player)] = false;
        }
    return c;
}

TurnControls showControls(Game &g)
{
    const GameState &s = g.state;
    if (g.sheetCount() != s.PlayerCount)
        return {}; // sheets are being built or thrown away
    const TurnControls c = controlsFor(g);
    DiceWindow &w = g.frmDices;
    if (w.loaded) {
        w.enabled = c.diceWindow;
        w.cmdThrow.enabled = c.throwButton;
        w.cmdAssign.enabled = c.assignButton;
        w.cmdWrite.enabled = c.writeButton;
        for (int i = 0; i < MaxDice; ++i)
            w.User_Dice[i].enabled = c.diceClickable && i < s.dice();
    }
    for (int p = 1; p <= g.sheetCount(); ++p) {
        SheetWindow &sheet = g.sheet(p);
        const auto i = size_t(p);
        sheet.griMain.Enabled = c.grid[i];
        sheet.cmdCheck.visible = c.check[i];
        sheet.cmdCheck.enabled = c.checkEnabled[i];
        sheet.cmdUndo.visible = c.undo[i];
    }
    return c;
}
