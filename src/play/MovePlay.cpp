// SPDX-License-Identifier: GPL-3.0-or-later
#include "play/Decisions.h"
#include "play/DiceFlow.h"
#include "play/Game.h"
#include "play/Move.h"
#include "play/TurnFlow.h"
#include "play/UndoFlow.h"

// Carrying out a move: the same procedures whoever made it. The copy that
// acts for the player tells the others from inside them, in the order the
// changes happen (a throw, the dice an announcement keeps, the write it ends in).

void Game::apply(const Move &move)
{
    ChangeGuard guard(*this);
    ++m_movesApplied;
    switch (move.kind) {
    case Move::Kind::Throw:
        dice.throwDice(move);
        break;
    case Move::Kind::Keep:
        dice.toggleDie(move.die);
        break;
    case Move::Kind::Assign:
        decisions.pressAssign();
        break;
    case Move::Kind::Announce:
        decisions.announceRow(move.row, move.col);
        break;
    case Move::Kind::PressWrite:
        decisions.pressWrite();
        break;
    case Move::Kind::Write:
        turn.WriteResult(move.row, move.col);
        break;
    case Move::Kind::Check:
        turn.pressCheck();
        break;
    case Move::Kind::Preview:
        turn.CheckClick(move.row, move.col);
        break;
    case Move::Kind::Undo:
        if (move.takesBackWritePress) {
            // the press of Write another copy did not tell of
            state.lastDecision.kind = LastDecision::Kind::WritePressed;
            undo.UndoDecision(state.CurrentPlayer);
        } else {
            undo.UndoDecision(state.phase.undoPlayer);
        }
        break;
    }
}

Game::Verdict Game::play(const Move &move)
{
    ChangeGuard guard(*this);
    // Undo belongs to the player it concerns; every other move to the player on turn.
    const int player = move.kind == Move::Kind::Undo ? state.phase.undoPlayer : state.CurrentPlayer;
    if (!localTurnOf(player))
        return Verdict::NotNow;
    const Verdict verdict = judge(move, player);
    if (verdict == Verdict::Allowed) {
        apply(move);
        // a die kept or let go changes nothing the windows offer, nor whose
        // move it is: when that was the whole change, there is nothing to show
        m_onlyDiceKept = move.kind == Move::Kind::Keep && m_changeDepth == 1;
    }
    return verdict;
}

void Game::tell(const Move &move)
{
    if (isNetworkGame() && Network)
        Network->send(move);
}
