// SPDX-License-Identifier: GPL-3.0-or-later
#include "play/TurnFlow.h"

#include "play/ComputerTurns.h"
#include "play/DiceFlow.h"
#include "play/Game.h"
#include "play/Move.h"
#include "play/Sums.h"
#include "play/TurnControls.h"
#include "play/UndoFlow.h"
#include "rules/ColumnRules.h"

TurnFlow::TurnFlow(Game &game)
    : g(game)
{
    m_checkTimer.setSingleShot(true);
    m_checkTimer.setInterval(CheckPreviewMs);
    QObject::connect(&m_checkTimer, &QTimer::timeout, &m_checkTimer, [this] { tmrCheck_Timer(); });
}

void TurnFlow::clickCell(int player, int row, int col)
{
    ChangeGuard guard(g);
    // Only the enabled grid of the player whose turn it is takes clicks; the
    // shell never sends others, but a stray one must change nothing.
    if (player != g.state.CurrentPlayer || player < 1 || player > g.sheetCount() || !g.localTurn())
        return;
    SheetWindow &sheet = g.sheet(player);
    if (!controlsFor(g).grid[size_t(player)] || sheet.readOnly || row < 0 || row >= SheetRows || col < 0
        || col >= sheet.columns())
        return;
    // the click moves the keyboard cursor there too
    sheet.griMain.Row = row;
    sheet.griMain.Col = col;
    griMain_Click(row, col);
}

void TurnFlow::sheetKeyPress(int player, int keyCode)
{
    if (keyCode != 13 || player < 1 || player > g.sheetCount())
        return;
    const Grid &grid = g.sheet(player).griMain;
    clickCell(player, grid.Row, grid.Col);
}

void TurnFlow::griMain_Click(int row, int col)
{
    ChangeGuard guard(g);
    GameState &s = g.state;
    if (s.CheckMode) {
        g.play(Move::preview(row, col));
        return;
    }
    const Grid &grid = g.currentSheet().griMain;
    if (!IsCellWritable(grid, row, col)) {
        g.beep();
        return;
    }
    switch (columnRule(grid, s.columns(), row, col, s.announcement, s.ThrowNumber)) {
    case ClickOutcome::Write:
        g.play(Move::write(row, col));
        break;
    case ClickOutcome::Announce:
        g.play(Move::announce(row, col));
        break;
    case ClickOutcome::Refuse:
        g.beep();
        break;
    }
}

void TurnFlow::WriteResult(int row, int col)
{
    ChangeGuard guard(g);
    GameState &s = g.state;
    SheetWindow &sheet = g.currentSheet();
    Grid &grid = sheet.griMain;

    // the cursor rests on the cell of this write (or of the preview)
    grid.Row = row;
    grid.Col = col;
    s.faceCounts = countFaces(s.DiceValues, s.dice());
    if (s.CheckMode) {
        showPreview(row, col);
        return;
    }
    if (g.isLocalPlayer(s.CurrentPlayer))
        g.tell(Move::write(row, col));
    // A write before the third throw follows a press of Write: the copy that
    // pressed it enters it here, as the others do, which hear of it only now.
    if (s.ThrowNumber <= DiceFlow::MaxThrows)
        g.record.add(RecordEntry::writePressed(s.CurrentPlayer));
    g.record.add(RecordEntry::wrote(s.CurrentPlayer, row, col));
    g.undo.rememberBeforeWrite();

    const int value = scoreRow(s.faceCounts, row);
    // a combination the dice did not make is crossed out
    grid.at(row, col) = isCombinationRow(row) && value == 0 ? Cell::crossed() : Cell::number(value);
    sheet.countTotal();
    if (isNumberRow(row))
        g.sums.UpdateUpperSum(col);
    if (row == Ones || row == Max || row == Min)
        g.sums.UpdateDifference(col);
    if (isCombinationRow(row))
        g.sums.UpdateLowerSum(col);

    s.lastDecision = {LastDecision::Kind::Wrote, row, col};

    if (s.GameOver) {
        if (s.phase.undoPlayer == s.CurrentPlayer)
            s.phase.undoPlayer = 0;
        // the duel file records people: a game with a computer seat stays out of it
        if (g.menu.optionsDuel && s.PlayerCount >= 2 && g.results && !g.computers.anyComputer())
            g.results->UpdateDuelScore();
        return;
    }
    passTurn(col);
}

void TurnFlow::showPreview(int row, int col)
{
    GameState &s = g.state;
    if (!isNumberRow(row)) {
        // only number rows can be previewed
        g.beep();
        endCheckAttempt();
        return;
    }
    SheetWindow &sheet = g.currentSheet();
    const Cell cell = Cell::number(scoreRow(s.faceCounts, row));
    sheet.preview = SheetWindow::CheckPreview{row, col, cell, Cell::number(g.sums.previewUpperSum(row, cell.value(), col))};
    m_checkTimer.start();
    s.CheckMode = false;
}

void TurnFlow::passTurn(int writtenCol)
{
    GameState &s = g.state;
    SheetWindow &writer = g.currentSheet();
    DiceWindow &dice = g.frmDices;

    for (int i = 0; i < s.dice(); ++i)
        s.KeptDice[i] = false; // nothing is kept before the next throw
    s.phase.checkOffered = false;
    if (g.isNetworkGame() && !g.isLocalPlayer(s.CurrentPlayer))
        writer.enabled = false;
    // A write into the announce column is final. Write may have shown the
    // button already, so it is hidden here rather than merely left alone.
    s.phase.undoPlayer = writtenCol != announceColumn(s.columns()) ? s.CurrentPlayer : 0;

    if (s.CurrentPlayer == s.PlayerCount) {
        s.CurrentPlayer = 1;
        ++s.RoundNumber;
    } else {
        ++s.CurrentPlayer;
    }

    g.captionDiceWindow(g.state.CurrentPlayer);
    dice.lblTalk = g.tr(Text::TakeAThrow);
    s.phase.stage = TurnPhase::Stage::Throwing;
    s.phase.throwBlocked = false;
    s.phase.assignOffered = false;
    s.ThrowNumber = 1;
    s.announcement = {};
    if (!g.isNetworkGame() || g.isLocalPlayer(s.CurrentPlayer))
        g.requestFocus(Focus::ThrowButton);
}

void TurnFlow::CheckGameEnd()
{
    GameState &s = g.state;
    const Grid &grid = g.currentSheet().griMain;
    for (int c = 0; c < s.columns(); ++c)
        if (!grid.filled(ColumnTotal, c))
            return;
    // Everyone gets the same number of turns: the game ends with the last player's sheet.
    if (s.CurrentPlayer != s.PlayerCount)
        return;

    g.dice.unloadWindow();
    s.phase.checkOffered = false;
    if (s.SaveLoadCount < 3) {
        if (g.results)
            g.results->UpdateBestScores();
    } else {
        g.ui.message(g.tr(Text::NoHighScores), QStringLiteral("Zarn"));
    }
    s.GameOver = true;
    if (g.results)
        g.results->recordStatistics();
}

void TurnFlow::cmdCheck_Click()
{
    g.play(Move::check());
}

void TurnFlow::pressCheck()
{
    // The next click previews; afterwards the turn is where it was (the phase
    // says whether the dice window or the grid has it).
    g.state.CheckMode = true;
}

void TurnFlow::CheckClick(int row, int col)
{
    const Grid &grid = g.currentSheet().griMain;
    if (!IsCellWritable(grid, row, col)) {
        g.beep();
        g.beep();
        endCheckAttempt();
        return;
    }
    WriteResult(row, col);
}

void TurnFlow::endCheckAttempt()
{
    g.state.CheckMode = false;
}

void TurnFlow::tmrCheck_Timer()
{
    ChangeGuard guard(g);
    m_checkTimer.stop();
    GameState &s = g.state;
    if (g.sheetCount() < s.CurrentPlayer)
        return;
    g.currentSheet().preview.reset();
}
