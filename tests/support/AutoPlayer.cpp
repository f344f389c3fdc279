// SPDX-License-Identifier: GPL-3.0-or-later
#include "AutoPlayer.h"

#include "Snapshot.h"
#include "play/ComputerTurns.h"
#include "play/Decisions.h"
#include "play/DiceFlow.h"
#include "play/TurnFlow.h"
#include "play/UndoFlow.h"
#include "rules/ColumnRules.h"

// The seed fixes the whole sequence of choices, since every draw comes from m_random; with the
// same dice and the same starting position, the same seed plays the same game again.
AutoPlayer::AutoPlayer(Game &game, quint32 seed, Options options)
    : g(game)
    , m_random(seed)
    , m_options(options)
{
}

QPair<int, int> AutoPlayer::randomLegalCell() const
{
    // From a random cell on, the first legal one in reading order: every legal
    // cell can be chosen, and no position costs more than one pass over the sheet.
    const Grid &grid = g.currentSheet().griMain;
    // Each row up to ZarnRow is a candidate; start is turned into (row, column) column by column,
    // so with R rows, start = 2R + 1 gives r = 1, c = 2.
    const int rows = ZarnRow + 1;
    const int cells = rows * grid.Cols;
    const int start = below(cells);
    int r = start % rows, c = start / rows;
    for (int i = 0; i < cells; ++i) {
        if (IsCellWritable(grid, r, c)
            && columnRule(grid, g.state.columns(), r, c, g.state.announcement, g.state.ThrowNumber) == ClickOutcome::Write)
            return {r, c};
        // Moving past the last row goes to the top of the next column, wrapping after the last
        // column, so the loop of `cells` rounds visits each cell once.
        if (++r == rows) {
            r = 0;
            c = (c + 1) % grid.Cols;
        }
    }
    // No writable cell passes the column rule: writeSomewhere then returns false, which playToEnd
    // reports as stuck.
    return {-1, -1};
}

bool AutoPlayer::writeSomewhere()
{
    const QPair<int, int> cell = randomLegalCell();
    if (cell.first < 0)
        return false;
    const int player = g.state.CurrentPlayer;
    // The snapshot is taken before the click so that onUndo can compare the sheet before the write
    // with the sheet after the undo; it is skipped when nobody listens.
    const QStringList before = m_options.undo && onUndo ? sheetSnapshot(g, player) : QStringList();
    if (g.state.ThrowNumber <= 2)
        ++m_handWrites;
    g.turn.clickCell(player, cell.first, cell.second);
    // An undo is tried only while the game goes on and the sheet shows its Undo button, in about
    // 15 of 100 writes.
    if (m_options.undo && !g.state.GameOver && g.sheet(player).cmdUndo.visible && chance(15)) {
        g.undo.cmdUndo_Click(player);
        ++m_undos;
        if (onUndo)
            onUndo(before, sheetSnapshot(g, player));
    }
    return true;
}

bool AutoPlayer::announceSomewhere()
{
    // Only the cells still writable in the announce column can take the announced write.
    const int col = announceColumn(g.state.columns());
    const Grid &grid = g.currentSheet().griMain;
    QList<int> rows;
    for (int r = 0; r <= ZarnRow; ++r)
        if (IsCellWritable(grid, r, col))
            rows << r;
    if (rows.isEmpty()) { // the announce column is complete: Assign only says so
        g.decisions.cmdAssign_Click();
        // Success here means Assign cleared the announcement and disabled itself; anything else
        // reaches playToEnd as a stuck step.
        return g.state.announcement.isNone() && !g.frmDices.cmdAssign.enabled;
    }
    const int player = g.state.CurrentPlayer;
    const QStringList before = m_options.undo && onUndo ? sheetSnapshot(g, player) : QStringList();
    g.decisions.cmdAssign_Click();
    if (!g.state.announcement.isArmed())
        return true; // "You can't assign": the turn goes on
    g.turn.clickCell(player, rows.at(int(below(int(rows.size())))), col);
    ++m_announcements;
    // This undo does not check the Undo button, unlike the one in writeSomewhere.
    if (m_options.undo && chance(10)) {
        g.undo.cmdUndo_Click(player);
        ++m_undos;
        if (onUndo)
            onUndo(before, sheetSnapshot(g, player));
    }
    return true;
}

void AutoPlayer::checkSomewhere()
{
    const int player = g.state.CurrentPlayer;
    g.turn.cmdCheck_Click();
    const Grid &grid = g.currentSheet().griMain;
    // The clicked cell is any cell of the sheet, legal or not, because Check only previews.
    g.turn.clickCell(player, below(ZarnRow + 1), below(grid.Cols));
    // The timer handler is called directly so the preview ends within this step.
    g.turn.tmrCheck_Timer(); // the preview goes after its moment
    ++m_checks;
}

bool AutoPlayer::step()
{
    // Cases are tried in order: a computer seat, an open grid waiting for a write, a closed dice
    // window, the first throw, an announcement, a rethrow, a write, otherwise stuck.
    if (g.computers.isComputer(g.state.CurrentPlayer)) { // a computer seat plays its own turn
        g.computers.stepNow();
        return true;
    }
    const DiceWindow &w = g.frmDices;
    const Grid &grid = g.currentSheet().griMain;
    if (grid.Enabled && !g.state.announcement.isArmed())
        return writeSomewhere();
    if (!w.loaded || !w.enabled)
        return false;
    if (m_options.check && g.currentSheet().cmdCheck.enabled && chance(10))
        checkSomewhere();

    if (g.state.ThrowNumber == 1)
        g.dice.cmdThrow_Click();
    else if (m_options.announce && w.cmdAssign.enabled && chance(w.cmdThrow.enabled ? 20 : 60))
        return announceSomewhere();
    else if (w.cmdThrow.enabled && !chance(m_options.announce ? 25 : 10)) {
        // Each die is clicked at 30 percent before the rethrow.
        for (int i = 0; i < g.state.dice(); ++i)
            if (chance(30))
                g.dice.User_Dice_Click(i);
        g.dice.cmdThrow_Click();
    } else if (w.cmdWrite.enabled) {
        // an announced turn is written at once, and a write into the announce column is final
        const bool announced = !g.state.announcement.isNone();
        g.decisions.cmdWrite_Click();
        // The undo is skipped when an announcement was set before the write or is still set after
        // it.
        if (m_options.undo && g.state.announcement.isNone() && chance(10) && !announced) {
            const QStringList before = onUndo ? sheetSnapshot(g, g.state.CurrentPlayer) : QStringList();
            g.undo.cmdUndo_Click(g.state.CurrentPlayer);
            ++m_undos;
            if (onUndo)
                onUndo(before, sheetSnapshot(g, g.state.CurrentPlayer));
        }
    } else {
        return false;
    }
    return true;
}

bool AutoPlayer::playToEnd(int maxSteps)
{
    for (int i = 0; i < maxSteps && !g.state.GameOver; ++i) {
        const bool stepped = step();
        // afterStep runs even after a failed step, so observers see the position that got stuck.
        if (afterStep)
            afterStep();
        if (!stepped) {
            const DiceWindow &w = g.frmDices;
            qWarning("stuck: player %d throw %d announced %s, dice window %s%s, throw %d assign %d write %d, grid %d, \"%s\"",
                     g.state.CurrentPlayer, g.state.ThrowNumber, qPrintable(announcementText(g.state.announcement)), w.loaded ? "loaded" : "gone",
                     w.enabled ? " enabled" : "", w.cmdThrow.enabled, w.cmdAssign.enabled, w.cmdWrite.enabled,
                     g.currentSheet().griMain.Enabled, qPrintable(w.lblTalk));
            return false;
        }
    }
    // False as well when maxSteps ran out before the game ended.
    return g.state.GameOver;
}
