// SPDX-License-Identifier: GPL-3.0-or-later
#include "play/UndoFlow.h"

#include "play/ComputerTurns.h"
#include "play/Decisions.h"
#include "play/Game.h"
#include "play/Move.h"

void UndoFlow::cmdUndo_Click(int sheetPlayer)
{
    ChangeGuard guard(g);
    if (sheetPlayer < 1 || sheetPlayer > g.sheetCount() || g.state.GameOver)
        return;
    const SheetWindow &sheet = g.sheet(sheetPlayer);
    // the button is only there while its decision can still be taken back
    if (g.state.phase.undoPlayer != sheetPlayer || sheet.readOnly)
        return;
    if (g.computers.isComputer(sheetPlayer)) // a computer's decisions are its own
        return;
    g.play(Move::undo());
}

void UndoFlow::backToThrowing()
{
    g.requestFocus(Focus::DiceWindow);
    g.state.phase.stage = TurnPhase::Stage::Throwing;
    g.state.phase.throwBlocked = false;
}

void UndoFlow::lockForOtherCopies()
{
    if (g.isNetworkGame() && !g.isLocalPlayer(g.state.CurrentPlayer))
        g.currentSheet().enabled = false;
}

void UndoFlow::UndoDecision(int player)
{
    ChangeGuard guard(g);
    GameState &s = g.state;
    DiceWindow &w = g.frmDices;
    const LastDecision last = s.lastDecision;
    const bool writePressed = last.kind == LastDecision::Kind::WritePressed;

    if (g.isNetworkGame() && g.Network && g.isLocalPlayer(player)) {
        g.Network->aboutToAct();
        g.tell(Move::undo(writePressed));
    }
    recordUndo(writePressed);
    if (s.phase.undoPlayer == s.CurrentPlayer)
        s.phase.undoPlayer = 0;
    w.lblTalk = g.tr(Text::ChangedDecision);

    if (writePressed) {
        // Write taken back: the same turn goes on where it stopped
        backToThrowing();
        g.decisions.CheckForcedDecision();
        lockForOtherCopies();
        return;
    }

    if (last.col == announceColumn(s.columns())) {
        // the announcement taken back; dice it kept stay kept
        s.announcement = {};
        backToThrowing();
        s.phase.assignOffered = true;
        g.currentSheet().griMain.at(last.row, last.col) = {};
        s.ThrowNumber = s.LastThrowNumber;
        g.decisions.CheckForcedDecision();
        lockForOtherCopies();
        return;
    }

    // a write taken back: the turn returns to the writer
    s.CurrentPlayer = s.CurrentPlayer == 1 ? s.PlayerCount : s.CurrentPlayer - 1;
    if (s.CurrentPlayer == s.PlayerCount && s.RoundNumber > 0)
        --s.RoundNumber; // the turn had passed back to player 1
    SheetWindow &writer = g.currentSheet();
    s.phase.undoPlayer = 0;
    if (!s.CheckMode)
        s.phase.checkOffered = true;
    w.caption = g.paddedName(s.CurrentPlayer);
    s.ThrowNumber = s.LastThrowNumber;
    // The whole sheet goes back before the forced-decision test: a write that
    // completed the last ordinary column must not leave its total behind.
    restoreBeforeWrite();
    writer.griMain.Col = last.col; // the cursor stays in the column taken back
    if (s.ThrowNumber == 4) {
        s.phase.stage = TurnPhase::Stage::ChoosingCell;
        g.requestFocus(Focus::Sheet);
    } else {
        backToThrowing();
        s.phase.assignOffered = s.ThrowNumber == 2;
        g.decisions.CheckForcedDecision();
        writer.griMain.Col = last.col; // the forced-decision test moved it
    }
    lockForOtherCopies();
}

void UndoFlow::recordUndo(bool writePressed)
{
    const GameState &s = g.state;
    if (writePressed) {
        g.record.undid(s.CurrentPlayer, RecordEntry::Kind::WritePress);
    } else if (s.lastDecision.col == announceColumn(s.columns())) {
        g.record.undid(s.CurrentPlayer, RecordEntry::Kind::Announce);
    } else {
        // the turn has passed on from the writer
        g.record.undid(s.CurrentPlayer == 1 ? s.PlayerCount : s.CurrentPlayer - 1, RecordEntry::Kind::Write);
    }
}

void UndoFlow::rememberBeforeWrite()
{
    m_beforeWrite.cells = g.currentSheet().griMain.cells;
}

void UndoFlow::restoreBeforeWrite()
{
    SheetWindow &sheet = g.currentSheet();
    sheet.griMain.cells = m_beforeWrite.cells;
    sheet.countTotal();
}
