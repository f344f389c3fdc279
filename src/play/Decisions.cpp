#include "play/Decisions.h"

#include "play/Game.h"
#include "rules/ColumnRules.h"

void Decisions::cmdAssign_Click()
{
    ChangeGuard guard(g);
    GameState &s = g.state;
    DiceWindow &w = g.frmDices;
    if (!w.loaded || !w.enabled || !w.cmdAssign.enabled || !g.localTurn())
        return;
    s.LastThrowNumber = s.ThrowNumber;
    Grid &grid = g.currentSheet().griMain;
    grid.Row = ColumnTotal;
    grid.Col = announceColumn(s.NoC);
    if (grid.filled(grid.Row, grid.Col)) {
        w.lblTalk = g.tr(Text::YouCantAssign);
        w.cmdAssign.enabled = false;
        s.phase.assignOffered = false;
        g.requestFocus(Focus::DiceWindow);
        return;
    }
    s.announcement = Announcement::armed();
    w.cmdWrite.enabled = false;
    w.enabled = false;
    w.lblTalk = g.tr(Text::AssignWhat);
    grid.Enabled = true;
    g.requestFocus(Focus::Sheet);
}

void Decisions::announceRow(int row, int col)
{
    GameState &s = g.state;
    SheetWindow &sheet = g.currentSheet();
    Grid &grid = sheet.griMain;
    DiceWindow &w = g.frmDices;

    s.announcement = Announcement::of(row);
    if (g.isNetworkGame() && g.isLocalPlayer(s.CurrentPlayer))
        g.send(QStringLiteral("ass%1c%2").arg(row).arg(col));
    grid.Row = row; // the cursor rests on the announced cell
    grid.Col = col;
    grid.at(row, col) = Cell::announced();
    sheet.cmdCheck.visible = false;
    s.phase.checkOffered = false;
    w.enabled = !g.isNetworkGame() || g.isLocalPlayer(s.CurrentPlayer);
    grid.Enabled = false;
    if (w.enabled)
        g.requestFocus(Focus::DiceWindow);
    w.lblTalk = g.tr(Text::ChooseDicesToKeepAnnounced);
    w.cmdWrite.enabled = true;
    w.cmdThrow.enabled = true;
    w.cmdAssign.enabled = false;
    s.phase.throwBlocked = false;
    s.phase.assignOffered = false;
    s.lastDecision = {LastDecision::Kind::Announced, row, col};
    sheet.cmdUndo.visible = true;
    s.phase.undoPlayer = s.CurrentPlayer;
    g.dice.keepAnnouncedFaces(false);
}

void Decisions::cmdWrite_Click()
{
    ChangeGuard guard(g);
    GameState &s = g.state;
    DiceWindow &w = g.frmDices;
    SheetWindow &sheet = g.currentSheet();
    if (!w.loaded || !w.enabled || !w.cmdWrite.enabled || !g.localTurn())
        return;
    s.lastDecision.kind = LastDecision::Kind::WritePressed; // nothing written yet
    s.LastThrowNumber = s.ThrowNumber;
    sheet.cmdUndo.visible = true;
    s.phase.undoPlayer = s.CurrentPlayer;
    g.requestFocus(Focus::Sheet);
    if (s.announcement.isNone()) {
        w.lblTalk = g.tr(Text::WhereToWrite);
        w.enabled = false;
        w.cmdThrow.enabled = false;
        w.cmdWrite.enabled = false;
        sheet.griMain.Enabled = true;
        s.phase.stage = TurnPhase::Stage::ChoosingCell;
    } else {
        // the dice go into the announced cell
        sheet.cmdUndo.visible = false;
        s.phase.undoPlayer = 0;
        w.enabled = false;
        g.turn.WriteResult(s.announcement.row(), announceColumn(s.NoC));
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
    if (s.NoC == 4) {
        for (int c = 0; c < 3; ++c)
            if (!complete(c))
                return;
        if (complete(3))
            return;
        w.cmdThrow.enabled = false;
        s.phase.throwBlocked = true;
        w.lblTalk = g.tr(Text::YouMustAssign);
        return;
    }
    for (int c = 0; c < 4; ++c)
        if (!complete(c))
            return;
    w.cmdThrow.enabled = false;
    s.phase.throwBlocked = true;
    if (complete(4)) {
        w.lblTalk = g.tr(Text::YouMustHand);
        w.cmdAssign.enabled = false;
        s.phase.assignOffered = false;
        w.cmdWrite.enabled = true;
    } else if (complete(5)) {
        w.lblTalk = g.tr(Text::YouMustAssign);
    } else {
        w.lblTalk = g.tr(Text::AssignOrHand);
    }
}
