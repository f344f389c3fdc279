// SPDX-License-Identifier: GPL-3.0-or-later
#include "play/Decisions.h"

#include "play/DiceFlow.h"
#include "play/Game.h"
#include "play/Move.h"
#include "play/TurnFlow.h"
#include "rules/ColumnRules.h"

void Decisions::cmdAssign_Click()
{
    g.play(Move::assign());
}

void Decisions::pressAssign()
{
    GameState &s = g.state;
    DiceWindow &w = g.frmDices;
    // The throw at which the decision was taken is kept.
    s.LastThrowNumber = s.ThrowNumber;
    Grid &grid = g.currentSheet().griMain;
    grid.Row = ColumnTotal;
    grid.Col = announceColumn(s.columns());
    // A filled total cell means the announce column is complete: nothing can be announced, and
    // Assign stops being offered.
    if (grid.filled(grid.Row, grid.Col)) {
        w.lblTalk = g.tr(Text::YouCantAssign);
        s.phase.assignOffered = false;
        g.requestFocus(Focus::DiceWindow);
        return;
    }
    // The announcement is armed, and the next click in the announce column chooses its row through
    // announceRow().
    s.announcement = Announcement::armed();
    w.lblTalk = g.tr(Text::AssignWhat);
    g.requestFocus(Focus::Sheet);
}

void Decisions::announceRow(int row, int col)
{
    GameState &s = g.state;
    SheetWindow &sheet = g.currentSheet();
    Grid &grid = sheet.griMain;
    DiceWindow &w = g.frmDices;

    s.announcement = Announcement::of(row);
    g.record.add(RecordEntry::announced(s.CurrentPlayer, row, col));
    // Only the copy whose player announced tells its peers, so an announcement that came from a
    // peer is not sent back.
    if (g.isLocalPlayer(s.CurrentPlayer))
        g.tell(Move::announce(row, col));
    grid.Row = row; // the cursor rests on the announced cell
    grid.Col = col;
    grid.at(row, col) = Cell::announced();
    s.phase.checkOffered = false;
    if (!g.isNetworkGame() || g.isLocalPlayer(s.CurrentPlayer))
        g.requestFocus(Focus::DiceWindow);
    w.lblTalk = g.tr(Text::ChooseDicesToKeepAnnounced);
    s.phase.throwBlocked = false;
    s.phase.assignOffered = false;
    s.lastDecision = {LastDecision::Kind::Announced, row, col};
    // The announcement can be taken back until the next throw clears undoPlayer.
    s.phase.undoPlayer = s.CurrentPlayer;
    // Dice already showing the announced number are kept at once, without telling peers.
    g.dice.keepAnnouncedFaces(false);
}

void Decisions::cmdWrite_Click()
{
    g.play(Move::pressWrite());
}

void Decisions::pressWrite()
{
    GameState &s = g.state;
    DiceWindow &w = g.frmDices;
    s.lastDecision.kind = LastDecision::Kind::WritePressed; // nothing written yet
    s.LastThrowNumber = s.ThrowNumber;
    s.phase.undoPlayer = s.CurrentPlayer;
    g.requestFocus(Focus::Sheet);
    if (s.announcement.isNone()) {
        w.lblTalk = g.tr(Text::WhereToWrite);
        // With no announcement, the player picks the cell on the sheet.
        s.phase.stage = TurnPhase::Stage::ChoosingCell;
    } else {
        // the dice go into the announced cell
        s.phase.undoPlayer = 0;
        // With an announcement, the dice are written into the announced row of the announce
        // column, and no cell is chosen.
        g.turn.WriteResult(s.announcement.row(), announceColumn(s.columns()));
    }
}

void Decisions::CheckForcedDecision()
{
    GameState &s = g.state;
    Grid &grid = g.currentSheet().griMain;
    DiceWindow &w = g.frmDices;
    // Reads row 15 column by column; the grid is left on the last cell read.
    auto complete = [&grid](int col) {
        grid.Row = ColumnTotal;
        grid.Col = col;
        return grid.filled(grid.Row, grid.Col);
    };
    // With four columns, column 3 is left as the only open one once columns 0..2 are complete, and
    // then only an announcement can follow.
    if (s.columns() == 4) {
        for (int c = 0; c < 3; ++c)
            if (!complete(c))
                return;
        if (complete(3))
            return;
        // Throwing stays blocked until the forced decision is taken.
        s.phase.throwBlocked = true;
        w.lblTalk = g.tr(Text::YouMustAssign);
        return;
    }
    for (int c = 0; c < 4; ++c)
        if (!complete(c))
            return;
    s.phase.throwBlocked = true;
    // Once columns 0..3 are complete, a complete column 4 leaves only the hand, and a complete
    // column 5 leaves only the announcement. Otherwise both are open. Each check moves the grid
    // cursor, so the cursor rests on the last column read.
    if (complete(4)) {
        w.lblTalk = g.tr(Text::YouMustHand);
        s.phase.assignOffered = false;
    } else if (complete(5)) {
        w.lblTalk = g.tr(Text::YouMustAssign);
    } else {
        w.lblTalk = g.tr(Text::AssignOrHand);
    }
}
