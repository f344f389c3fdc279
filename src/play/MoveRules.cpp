// SPDX-License-Identifier: GPL-3.0-or-later
#include "play/DiceFlow.h"
#include "play/Game.h"
#include "play/Move.h"
#include "rules/ColumnRules.h"

// Which moves the rules allow now, judged from the game's own state: whose
// turn it is, which throw, what is announced, what the turn's phase offers and
// what Undo would take back. Who may speak for a player (this copy, a peer, a
// computer) is the caller's business; this is only the game.

namespace {

// A row the player writes into (not a sum).
bool isPlayerRow(int row)
{
    return row >= Ones && row <= ZarnRow && !isSumRow(row);
}

} // namespace

bool Game::turnRunning() const
{
    const GameState &s = state;
    return frmDices.loaded && !s.GameOver && s.phase.stage != TurnPhase::Stage::Stopped && !frmNames.visible
        && s.CurrentPlayer >= 1 && s.CurrentPlayer <= s.PlayerCount && sheetCount() == s.PlayerCount;
}

bool Game::checkInProgress() const
{
    return state.CheckMode || currentSheetConst().preview.has_value();
}

Game::Verdict Game::judge(const Move &move, int player) const
{
    const GameState &s = state;
    if (!turnRunning())
        return Verdict::NotNow;
    if (move.kind == Move::Kind::Undo && move.takesBackWritePress) {
        // Another copy took back its press of Write, which it did not tell:
        // the turn must be where a press of Write could have left it.
        return player == s.CurrentPlayer && s.announcement.isNone() && s.ThrowNumber >= 2
                && s.ThrowNumber <= DiceFlow::MaxThrows && !checkInProgress()
            ? Verdict::Allowed
            : Verdict::NotNow;
    }
    if (move.kind == Move::Kind::Undo)
        return judgeUndo(player);
    if (player != s.CurrentPlayer)
        return Verdict::NotNow;
    if (move.kind == Move::Kind::Preview)
        return s.CheckMode ? Verdict::Allowed : Verdict::NotNow;
    if (checkInProgress())
        return Verdict::NotNow;
    return judgeInOpenTurn(move);
}

bool Game::turnOpenTo(int player) const
{
    return turnRunning() && player == state.CurrentPlayer && !checkInProgress();
}

Game::Verdict Game::judgeInOpenTurn(const Move &move) const
{
    const GameState &s = state;
    const TurnPhase &p = s.phase;
    const bool throwing = p.stage == TurnPhase::Stage::Throwing && !s.announcement.isArmed();
    const Grid &grid = currentSheetConst().griMain;
    const int announceCol = announceColumn(s.columns());
    switch (move.kind) {
    case Move::Kind::Throw:
        if (!throwing || s.ThrowNumber > DiceFlow::MaxThrows || p.throwBlocked)
            return Verdict::NotNow;
        if (move.thrownElsewhere) {
            for (int i = 0; i < s.dice(); ++i) {
                const int face = move.faces[size_t(i)];
                // a kept die is not thrown: it shows the face it was kept with
                if (face < 1 || face > 6 || (s.KeptDice[i] && face != s.DiceValues[i]))
                    return Verdict::Refused;
            }
        }
        return Verdict::Allowed;
    case Move::Kind::Keep:
        if (move.die < 0 || move.die >= s.dice())
            return Verdict::Refused;
        return throwing && s.ThrowNumber >= 2 ? Verdict::Allowed : Verdict::NotNow;
    case Move::Kind::Assign:
        return throwing && p.assignOffered ? Verdict::Allowed : Verdict::NotNow;
    case Move::Kind::Announce:
        // between the first and the second throw, once per turn, into the announce column
        if (s.ThrowNumber != 2 || s.announcement.hasRow())
            return Verdict::NotNow;
        return move.col == announceCol && isPlayerRow(move.row) && IsCellWritable(grid, move.row, move.col)
            ? Verdict::Allowed
            : Verdict::Refused;
    case Move::Kind::PressWrite:
        return throwing && s.ThrowNumber >= 2 && s.ThrowNumber <= DiceFlow::MaxThrows ? Verdict::Allowed
                                                                                         : Verdict::NotNow;
    case Move::Kind::Write:
        if (s.ThrowNumber < 2 || s.announcement.isArmed())
            return Verdict::NotNow;
        if (!isPlayerRow(move.row) || move.col < 0 || move.col >= s.columns())
            return Verdict::Refused;
        if (s.announcement.hasRow()) {
            // an announced turn ends in the announced cell
            return move.row == s.announcement.row() && move.col == announceCol
                    && grid.at(move.row, move.col).isAnnounced()
                ? Verdict::Allowed
                : Verdict::Refused;
        }
        // a write follows Write, the third throw, or (from another copy, which
        // does not tell of its Write) any throw of the turn
        if (p.stage != TurnPhase::Stage::ChoosingCell && !(throwing && s.ThrowNumber <= DiceFlow::MaxThrows))
            return Verdict::NotNow;
        return IsCellWritable(grid, move.row, move.col)
                && columnRule(grid, s.columns(), move.row, move.col, s.announcement, s.ThrowNumber) == ClickOutcome::Write
            ? Verdict::Allowed
            : Verdict::Refused;
    case Move::Kind::Check:
        return p.checkOffered ? Verdict::Allowed : Verdict::NotNow;
    case Move::Kind::Preview: // judged before the turn is open to them
    case Move::Kind::Undo:
        break;
    }
    return Verdict::NotNow;
}

Game::Verdict Game::judgeUndo(int player) const
{
    const GameState &s = state;
    // Undo offers itself only to the player whose decision it would take back,
    // and only while nothing has followed it.
    if (player < 1 || player != s.phase.undoPlayer || checkInProgress())
        return Verdict::NotNow;
    const LastDecision &last = s.lastDecision;
    switch (last.kind) {
    case LastDecision::Kind::None:
        return Verdict::NotNow;
    case LastDecision::Kind::WritePressed:
        return player == s.CurrentPlayer && s.announcement.isNone() && s.ThrowNumber >= 2
                && s.ThrowNumber <= DiceFlow::MaxThrows
            ? Verdict::Allowed
            : Verdict::NotNow;
    case LastDecision::Kind::Announced:
    case LastDecision::Kind::Wrote:
        break;
    }
    if (!isPlayerRow(last.row) || last.col < 0 || last.col >= s.columns())
        return Verdict::NotNow;
    if (last.col == announceColumn(s.columns())) {
        // an announcement, until the next throw
        return player == s.CurrentPlayer && s.announcement == Announcement::of(last.row) && s.ThrowNumber == 2
                && currentSheetConst().griMain.at(last.row, last.col).isAnnounced()
            ? Verdict::Allowed
            : Verdict::NotNow;
    }
    // the last write, until the next player's first throw
    const int previous = s.CurrentPlayer == 1 ? s.PlayerCount : s.CurrentPlayer - 1;
    return player == previous && s.ThrowNumber == 1 && Sheets.at(size_t(previous - 1))->griMain.filled(last.row, last.col)
        ? Verdict::Allowed
        : Verdict::NotNow;
}
