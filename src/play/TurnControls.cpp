#include "play/TurnControls.h"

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
    const bool preview = g.sheet(current).tmrCheckEnabled;
    const bool running = g.frmDices.loaded && !s.GameOver && p.stage != TurnPhase::Stage::Stopped;

    c.diceWindow = running && acts && p.stage == TurnPhase::Stage::Throwing && !s.announcement.isArmed()
        && !s.CheckMode && !preview;
    c.throwButton = c.diceWindow && s.ThrowNumber <= MaxThrows && !p.throwBlocked;
    c.assignButton = c.diceWindow && p.assignOffered;
    c.writeButton = c.diceWindow && s.ThrowNumber >= 2 && s.ThrowNumber <= MaxThrows;
    c.diceClickable = c.diceWindow && s.ThrowNumber >= 2;

    const bool gridWaits = p.stage == TurnPhase::Stage::ChoosingCell || s.announcement.isArmed();
    c.grid[size_t(current)] = running && acts && (s.CheckMode || (!preview && gridWaits));
    c.check[size_t(current)] = p.checkOffered;
    c.checkEnabled[size_t(current)] = p.checkOffered && !s.CheckMode && !preview;
    if (p.undoPlayer >= 1 && p.undoPlayer <= s.PlayerCount)
        c.undo[size_t(p.undoPlayer)] = true;
    return c;
}
