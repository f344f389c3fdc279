// SPDX-License-Identifier: GPL-3.0-or-later
#include "play/ComputerPlayer.h"

#include "engine/SheetAdapter.h"
#include "play/Game.h"
#include "play/Move.h"
#include "play/TurnControls.h"

// Builds the engine's view of the current player's turn: the sheet's grid, dice, kept flags, throw
// number and announcement, plus which moves the rules allow now. Both the computer player and the
// hint read positions through it.
engine::Position currentPosition(const Game &g)
{
    const GameState &s = g.state;
    // Players are numbered from 1, sheets from 0. at() throws if the current player has no sheet.
    const SheetWindow &sheet = *g.Sheets.at(size_t(s.CurrentPlayer - 1));
    engine::Position pos = engine::readPosition(sheet.griMain, s.columns(), s.dice());
    for (int i = 0; i < s.dice(); ++i) {
        pos.dice[size_t(i)] = s.DiceValues[i];
        pos.kept[size_t(i)] = s.KeptDice[i];
    }
    pos.throwNumber = s.ThrowNumber;
    pos.announcement = s.announcement;
    // what the rules allow the player now; a grid that waits for a cell takes a write
    const int player = s.CurrentPlayer;
    pos.canThrow = g.legal(Move::throwDice(), player);
    pos.canAssign = g.legal(Move::assign(), player);
    // A grid already waiting for a cell counts as able to write, even though pressing Write itself
    // is no longer legal.
    pos.canWrite = g.legal(Move::pressWrite(), player)
        || (s.phase.stage == TurnPhase::Stage::ChoosingCell && g.turnRunning() && !g.checkInProgress());
    return pos;
}

engine::Action ComputerPlayer::advise()
{
    // Answers synchronously with the current position, outside the stamp bookkeeping of
    // decisionReady.
    return m_worker.decideNow(currentPosition(g), {beforeDecision, afterDecision});
}

bool ComputerPlayer::decisionReady()
{
    const DecisionStamp now = DecisionStamp::of(g);
    // a decision holds while the throw it was made for lasts
    if (m_pending && m_pendingFor.sameThrow(now))
        return true;
    m_pending.reset();
    // The same stamp was already asked about and not yet answered, so it is not asked twice.
    if (m_asked == now)
        return false; // the answer is on its way
    m_asked = now;
    m_worker.decide(
        currentPosition(g),
        [this, now](const engine::Advice &advice) {
            // Answers for a stamp that no longer matches the game are dropped, leaving m_asked
            // set.
            if (!(DecisionStamp::of(g) == now))
                return; // the game has moved on, or is another game: the answer is not for it
            m_asked.reset();
            m_pending = advice.best;
            m_pendingFor = now;
            // onAnswer fires only in background mode. When decide answers at once, the callback
            // has already run, and the return below reports it.
            if (m_worker.background() && onAnswer)
                onAnswer();
        },
        {beforeDecision, afterDecision});
    return m_pending.has_value();
}

bool ComputerPlayer::step()
{
    GameState &s = g.state;
    // Nothing moves without a game in progress and a loaded dice window.
    if (s.GameOver || !g.frmDices.loaded)
        return false;
    if (!decisionReady())
        return false;
    const engine::Action a = *m_pending;
    auto played = [this](const Move &move) { return g.play(move) == Game::Verdict::Allowed; };
    auto gridWaits = [this] { return controlsFor(g).grid[size_t(g.state.CurrentPlayer)]; };
    switch (a.kind) {
    case engine::Action::Kind::None:
        m_pending.reset();
        return false;
    case engine::Action::Kind::Throw:
        // Only one die's keep flag changes per step, and each later step finds the same decision
        // still pending.
        if (s.ThrowNumber > 1)
            for (int i = 0; i < s.dice(); ++i)
                if (s.KeptDice[i] != a.keep[size_t(i)])
                    return played(Move::keep(i)); // one die a step, as a person clicks them
        m_pending.reset();
        return played(Move::throwDice());
    case engine::Action::Kind::Announce:
        if (!s.announcement.isArmed())
            return played(Move::assign()) && s.announcement.isArmed();
        m_pending.reset();
        return played(Move::announce(a.row, a.col));
    case engine::Action::Kind::Write:
        // Write is pressed first. With an announcement the dice go straight into the announced
        // cell. Otherwise the grid waits, and a later step writes the chosen cell.
        if (s.announcement.hasRow() || !gridWaits()) {
            const bool announced = s.announcement.hasRow();
            const bool pressed = played(Move::pressWrite());
            if (announced) { // the dice went into the announced cell at once
                m_pending.reset();
                return pressed;
            }
            return pressed && gridWaits();
        }
        m_pending.reset();
        return played(Move::write(a.row, a.col));
    }
    return false;
}

bool ComputerPlayer::playTurn()
{
    const int player = g.state.CurrentPlayer;
    const int round = g.state.RoundNumber;
    // At most 64 steps are taken. Running out, or any failed step, returns false with the turn
    // unfinished.
    for (int i = 0; i < 64; ++i) {
        if (!step())
            return false;
        // The turn is over once the game ends or the player or the round changes.
        if (g.state.GameOver || g.state.CurrentPlayer != player || g.state.RoundNumber != round)
            return true;
    }
    return false;
}
