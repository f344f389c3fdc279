// SPDX-License-Identifier: GPL-3.0-or-later
#include "play/ComputerTurns.h"

#include "play/Game.h"
#include "play/Move.h"
#include "play/NewGameFlow.h"

#include <algorithm>

// The player's onAnswer is wired here, so a step that waited for the engine is taken as soon as
// the answer arrives.
ComputerTurns::ComputerTurns(Game &game)
    : g(game)
    , m_state(game.state)
    , m_player(game)
{
    // Single shot: each tick takes one step, and the next one is scheduled only by kick() once
    // that step's change is done.
    m_timer.setSingleShot(true);
    // Game is the connection's context, so the tick is dropped once the game is destroyed.
    QObject::connect(&m_timer, &QTimer::timeout, &g, [this] { stepNow(); });
    // the pause was waited before the decision was asked for: the step follows its answer at once
    m_player.onAnswer = [this] { stepNow(); };
}

int ComputerTurns::pauseMs(ComputerSpeed speed)
{
    // Instant gives 0, and so does any value not listed: the step is scheduled with no wait.
    switch (speed) {
    case ComputerSpeed::Slow: return 1400;
    case ComputerSpeed::Normal: return 700;
    case ComputerSpeed::Fast: return 250;
    case ComputerSpeed::Instant: break;
    }
    return 0;
}

int ComputerTurns::nextPauseMs() const
{
    const GameState &s = g.state;
    const int pause = pauseMs(g.menu.computerSpeed);
    const int writer = s.phase.undoPlayer;
    // This holds only at the first throw of a new turn, when the last writer is a person other
    // than the player now on turn and may still undo. For example, Fast gives max(250, 1500) =
    // 1500, and Instant gives max(0, 1500) = 1500.
    const bool personMayUndo = s.ThrowNumber == 1 && writer >= 1 && writer != s.CurrentPlayer && !isComputer(writer)
        && g.legal(Move::undo(), writer);
    return personMayUndo ? std::max(pause, UndoGraceMs) : pause;
}

QString ComputerTurns::sheetLabel(int player) const
{
    return isComputer(player) ? g.tr(Text::ComputerLabel) : QString();
}

bool ComputerTurns::anyComputer() const
{
    for (int p = 1; p <= g.state.PlayerCount; ++p)
        if (isComputer(p))
            return true;
    return false;
}

quint64 ComputerTurns::signature() const
{
    const GameState &s = g.state;
    const bool grid = s.phase.stage == TurnPhase::Stage::ChoosingCell;
    // Player sits in bits 0..3, round from bit 4, throw from 20, announcement from 24, the grid
    // stage at 32, the assign offer at 33, the window loaded at 34 and the generation from 35.
    // Kept dice are XORed in from bit 50.
    quint64 sig = quint64(s.CurrentPlayer) | quint64(s.RoundNumber) << 4 | quint64(s.ThrowNumber) << 20
        | quint64(announcementKey(s.announcement)) << 24 | quint64(grid) << 32 | quint64(s.phase.assignOffered) << 33
        | quint64(g.frmDices.loaded) << 34 | quint64(g.newGame.generation()) << 35;
    for (int i = 0; i < s.dice(); ++i)
        sig ^= quint64(s.KeptDice[i]) << (50 + i);
    // Bit 63 keeps every signature non-zero, so m_stalledAt's 0 can mean "no stalled position".
    return sig | 1ull << 63;
}

void ComputerTurns::pause()
{
    // Pauses nest, and a step already scheduled is cancelled so none fires behind the window.
    ++m_pauses;
    m_timer.stop();
}

void ComputerTurns::resume()
{
    // A resume with no pause open does nothing.
    if (m_pauses == 0)
        return;
    // Only the resume that closes the last pause looks for a step.
    if (--m_pauses == 0)
        kick();
}

void ComputerTurns::kick()
{
    const GameState &s = g.state;
    const bool due = !s.GameOver && !g.isNetworkGame() && isComputer(s.CurrentPlayer) && g.frmDices.loaded
        && g.sheetCount() >= s.CurrentPlayer && !g.frmNames.visible && !g.frmOptions.visible && !s.CheckMode
        && !paused();
    if (!due) {
        m_timer.stop();
        return;
    }
    // Nothing is scheduled while a step runs, while one is already scheduled or the engine is
    // deciding, or while the game still stands where a step found nothing to do. That last case
    // keeps each change from retrying it for ever.
    if (m_acting || m_timer.isActive() || m_player.thinking() || signature() == m_stalledAt)
        return;
    m_timer.start(nextPauseMs());
}

void ComputerTurns::stepNow()
{
    ChangeGuard guard(g); // its end looks for the next step
    // A direct call also cancels a pending tick, so the same step is not taken twice.
    m_timer.stop(); // this is the tick, whoever called it
    const GameState &s = g.state;
    if (s.GameOver || g.isNetworkGame() || !isComputer(s.CurrentPlayer) || !g.frmDices.loaded || paused())
        return;
    // While this is set, localTurnOf lets the computer's input through, and kick() does nothing
    // during the step's own changes.
    m_acting = true;
    const bool acted = g.menu.computerSpeed == ComputerSpeed::Instant ? m_player.playTurn() : m_player.step();
    m_acting = false;
    // a step that waits for the engine is taken when its answer comes
    m_stalledAt = acted || m_player.thinking() ? 0 : signature();
}
