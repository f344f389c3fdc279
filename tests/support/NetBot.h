// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "LegalCells.h"
#include "NetHarness.h"
#include "SheetChecks.h"
#include "play/Decisions.h"
#include "play/DiceFlow.h"
#include "play/TurnFlow.h"
#include "play/UndoFlow.h"
#include "rules/ColumnRules.h"

#include <QRandomGenerator>

// Plays a network game through the handlers a person uses, always on the copy
// whose player has the turn, and waits after every step until all copies
// agree. Throws, keeps, announces, writes by hand and undoes now and then.
class NetBot {
public:
    // The table must outlive the bot, which holds only a reference to it; the same seed replays
    // the same random choices.
    NetBot(NetTable &table, quint32 seed) : t(table), m_random(seed) {}

    // Looks at copy 1 before each step, so it returns true only once the game is over there; false
    // when a step fails (its problem is logged) or the steps run out first.
    bool playToEnd(int maxSteps = 20000)
    {
        for (int i = 0; i < maxSteps; ++i) {
            if (t.copy(1).game.state.GameOver)
                return true;
            if (!step()) {
                qWarning("stuck at step %d: %s", i, qPrintable(m_problem));
                return false;
            }
        }
        return false;
    }

    // Tallies of what the bot did; a write that ends in an undo still counts as a write.
    int throws = 0, keeps = 0, announcements = 0, handWrites = 0, writes = 0, undos = 0;

private:
    bool chance(int percent) { return int(m_random.bounded(100)) < percent; }

    // Keeps the problem for the warning in playToEnd and returns false, so callers can end with
    // `return fail(...)`.
    bool fail(const QString &problem)
    {
        m_problem = problem;
        return false;
    }

    // Waits up to the default time until all copies agree, then checks every copy's buttons and
    // grids against what the turn's phase allows.
    bool settle()
    {
        if (!t.agree())
            return fail(QStringLiteral("the copies do not agree"));
        // every copy's windows offer exactly what the turn's phase allows there
        for (int p = 1; p <= t.size(); ++p) {
            const QString bad = controlsDisagree(t.copy(p).game);
            if (!bad.isEmpty())
                return fail(QStringLiteral("copy %1: ").arg(p) + bad);
        }
        return true;
    }

    // Scripts exactly one face from 1 to 6 per die not kept, in die order, so the throw reads
    // these faces and the script stays in step with the dice.
    void throwDice(Game &g, ScriptedDiceSource &dice)
    {
        for (int i = 0; i < g.state.dice(); ++i)
            if (!g.state.KeptDice[i])
                dice.push({int(m_random.bounded(6)) + 1});
        g.dice.cmdThrow_Click();
        ++throws;
    }

    // Undo goes through the copy's own handler for `player`; the step then counts as settled only
    // once every copy agrees again.
    bool undo(Game &g, int player)
    {
        g.undo.cmdUndo_Click(player);
        ++undos;
        return settle();
    }

    // Picks a random cell among those the game would accept; an empty list means the phase said
    // write but nothing is writable.
    bool write(Game &g)
    {
        const auto cells = legalCells(g);
        if (cells.isEmpty())
            return fail(QStringLiteral("no legal cell"));
        const auto cell = cells.at(int(m_random.bounded(int(cells.size()))));
        // Read before the click, since the click passes the turn and the state then describes the
        // next player.
        const int player = g.state.CurrentPlayer;
        if (g.state.ThrowNumber <= 2)
            ++handWrites;
        g.turn.clickCell(player, cell.first, cell.second);
        // Once the game is over the turn may stay with the writer; otherwise it must have moved.
        if (g.state.CurrentPlayer == player && !g.state.GameOver)
            return fail(QStringLiteral("the write did not pass the turn"));
        ++writes;
        if (!settle())
            return false;
        // taken back on the writer's copy, after the turn has passed to the next copy
        if (!g.state.GameOver && g.sheet(player).cmdUndo.visible && chance(12))
            return undo(g, player);
        return true;
    }

    bool announce(Game &g)
    {
        const int player = g.state.CurrentPlayer;
        const int col = announceColumn(g.state.columns());
        // A refused announcement leaves nothing armed and is still a valid step, so the copies
        // only need to agree.
        g.decisions.cmdAssign_Click();
        if (!g.state.announcement.isArmed())
            return settle(); // "You can't assign"
        QList<int> rows;
        // Only cells of the announce column that the current sheet still leaves writable can take
        // the announcement.
        for (int r = 0; r <= ZarnRow; ++r)
            if (IsCellWritable(g.currentSheet().griMain, r, col))
                rows << r;
        if (rows.isEmpty())
            return fail(QStringLiteral("armed with no free announce cell"));
        g.turn.clickCell(player, rows.at(int(m_random.bounded(int(rows.size())))), col);
        ++announcements;
        if (!settle())
            return false;
        if (chance(15))
            return undo(g, player);
        return true;
    }

    // Tries the phases in order: a writable grid with nothing armed means write now; otherwise the
    // dice window must be usable, a first throw is forced, and then it announces, throws again, or
    // writes.
    bool step()
    {
        NetCopy &c = t.current();
        Game &g = c.game;
        const DiceWindow &w = g.frmDices;
        if (g.currentSheet().griMain.Enabled && !g.state.announcement.isArmed())
            return write(g);
        if (!w.loaded || !w.enabled)
            return fail(QStringLiteral("the dice window of player %1's copy is not usable").arg(g.state.CurrentPlayer));

        if (g.state.ThrowNumber == 1) {
            throwDice(g, c.dice);
            return settle();
        }
        // Announcing is likelier once no throw is left: 60% when Throw is disabled, 20% while it
        // is still enabled.
        if (w.cmdAssign.enabled && chance(w.cmdThrow.enabled ? 20 : 60))
            return announce(g);
        // Throws again 75% of the time when allowed, first clicking each die with 30% chance.
        if (w.cmdThrow.enabled && !chance(25)) {
            for (int i = 0; i < g.state.dice(); ++i) {
                if (chance(30)) {
                    g.dice.User_Dice_Click(i);
                    ++keeps;
                }
            }
            throwDice(g, c.dice);
            return settle();
        }
        // Pressing Write hands the choice of a cell to the grid, which the next step then fills.
        if (w.cmdWrite.enabled) {
            g.decisions.cmdWrite_Click();
            if (!settle())
                return false;
            // Write taken back before a cell is chosen
            if (g.state.announcement.isNone() && !g.state.GameOver && g.currentSheet().cmdUndo.visible && chance(10))
                return undo(g, g.state.CurrentPlayer);
            return true;
        }
        // Reached when none of Throw, Assign or Write is enabled outside the first throw.
        return fail(QStringLiteral("no button to press"));
    }

    NetTable &t;
    QRandomGenerator m_random;
    QString m_problem;
};
