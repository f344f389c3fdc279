#include "play/UndoFlow.h"

#include "play/Game.h"

void UndoFlow::cmdUndo_Click(int sheetPlayer)
{
    ChangeGuard guard(g);
    if (sheetPlayer < 1 || sheetPlayer > g.sheetCount() || g.state.GameOver)
        return;
    const SheetWindow &sheet = g.sheet(sheetPlayer);
    // the button is only there while its decision can still be taken back
    if (!sheet.cmdUndo.visible || !sheet.enabled || sheet.readOnly || g.state.CheckMode
        || g.turn.checkTimerActive())
        return;
    const int player = sheet.playerFromCaption();
    if ((g.isNetworkGame() && !g.isLocalPlayer(player)) || g.frmNames.visible || g.frmOptions.visible)
        return;
    if (g.computers.isComputer(player)) // a computer's decisions are its own
        return;
    UndoDecision(player);
}

void UndoFlow::backToThrowing()
{
    DiceWindow &w = g.frmDices;
    g.currentSheet().griMain.Enabled = false;
    w.enabled = true;
    g.requestFocus(Focus::DiceWindow);
    w.cmdWrite.enabled = true;
    w.cmdThrow.enabled = true;
    g.state.phase.stage = TurnPhase::Stage::Throwing;
    g.state.phase.throwBlocked = false;
}

void UndoFlow::lockForOtherCopies()
{
    if (g.isNetworkGame() && !g.isLocalPlayer(g.state.CurrentPlayer)) {
        g.currentSheet().enabled = false;
        g.frmDices.enabled = false;
    }
}

void UndoFlow::UndoDecision(int player)
{
    ChangeGuard guard(g);
    GameState &s = g.state;
    DiceWindow &w = g.frmDices;
    const LastDecision last = s.lastDecision;
    const bool writePressed = last.kind == LastDecision::Kind::WritePressed;

    if (g.isNetworkGame() && player != 0 && g.isLocalPlayer(player)) {
        g.Network->aboutToAct();
        g.send(QStringLiteral("und%1").arg(writePressed ? 1 : 0));
    }
    g.currentSheet().cmdUndo.visible = false;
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

    if (last.col == announceColumn(s.NoC)) {
        // the announcement taken back; dice it kept stay kept
        s.announcement = {};
        backToThrowing();
        w.cmdAssign.enabled = true;
        s.phase.assignOffered = true;
        g.currentSheet().griMain.at(last.row, last.col) = {};
        s.ThrowNumber = s.LastThrowNumber;
        for (int i = 0; i < s.NoD; ++i)
            w.User_Dice[i].enabled = true;
        g.decisions.CheckForcedDecision();
        lockForOtherCopies();
        return;
    }

    // a write taken back: the turn returns to the writer
    s.CurrentPlayer = s.CurrentPlayer == 1 ? s.PlayerCount : s.CurrentPlayer - 1;
    if (s.CurrentPlayer == s.PlayerCount && s.RoundNumber > 0)
        --s.RoundNumber; // the turn had passed back to player 1
    SheetWindow &writer = g.currentSheet();
    writer.cmdUndo.visible = false;
    s.phase.undoPlayer = 0;
    if (!s.CheckMode) {
        writer.cmdCheck.visible = true;
        writer.cmdCheck.enabled = true;
        s.phase.checkOffered = true;
    }
    w.caption = g.paddedName(s.CurrentPlayer);
    s.ThrowNumber = s.LastThrowNumber;
    // The whole sheet goes back before the forced-decision test: a write that
    // completed the last ordinary column must not leave its total behind.
    restoreBeforeWrite();
    writer.griMain.Col = last.col; // the cursor stays in the column taken back
    if (s.ThrowNumber == 4) {
        w.enabled = false;
        writer.griMain.Enabled = true;
        s.phase.stage = TurnPhase::Stage::ChoosingCell;
        g.requestFocus(Focus::Sheet);
    } else {
        backToThrowing();
        w.cmdAssign.enabled = s.ThrowNumber == 2;
        s.phase.assignOffered = s.ThrowNumber == 2;
        for (int i = 0; i < s.NoD; ++i)
            w.User_Dice[i].enabled = true;
        g.decisions.CheckForcedDecision();
        writer.griMain.Col = last.col; // the forced-decision test moved it
    }
    lockForOtherCopies();
}

void UndoFlow::rememberBeforeWrite()
{
    const int player = g.state.CurrentPlayer;
    const SheetWindow &sheet = g.currentSheet();
    m_beforeWrite.cells = sheet.griMain.cells;
    m_beforeWrite.result = sheet.result;
    m_beforeWrite.figures = g.percent.playerFigures(player);
}

void UndoFlow::restoreBeforeWrite()
{
    const int player = g.state.CurrentPlayer;
    SheetWindow &sheet = g.currentSheet();
    sheet.griMain.cells = m_beforeWrite.cells;
    sheet.result = m_beforeWrite.result;
    g.percent.setPlayerFigures(player, m_beforeWrite.figures);
}
