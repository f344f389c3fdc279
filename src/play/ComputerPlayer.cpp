#include "play/ComputerPlayer.h"

#include "engine/SheetAdapter.h"
#include "play/Game.h"

engine::Position currentPosition(const Game &g)
{
    const GameState &s = g.state;
    const SheetWindow &sheet = *g.Sheets.at(size_t(s.CurrentPlayer - 1));
    engine::Position pos = engine::readPosition(sheet.griMain, s.NoC, s.NoD);
    for (int i = 0; i < s.NoD; ++i) {
        pos.dice[size_t(i)] = s.DiceValues[i];
        pos.kept[size_t(i)] = s.KeptDice[i];
    }
    pos.throwNumber = s.ThrowNumber;
    pos.announcement = s.announcement;
    const DiceWindow &w = g.frmDices;
    const bool window = w.loaded && w.enabled;
    const bool gridWaits = sheet.griMain.Enabled && !s.announcement.isArmed();
    pos.canThrow = window && w.cmdThrow.enabled;
    pos.canAssign = window && w.cmdAssign.enabled;
    pos.canWrite = (window && w.cmdWrite.enabled) || gridWaits;
    return pos;
}

engine::Action ComputerPlayer::advise()
{
    if (!decisionTimes || !decisionClock)
        return m_engine.decide(currentPosition(g));
    const double start = decisionClock();
    const engine::Action a = m_engine.decide(currentPosition(g));
    decisionTimes->push_back(decisionClock() - start);
    return a;
}

bool ComputerPlayer::step()
{
    GameState &s = g.state;
    if (s.GameOver || !g.frmDices.loaded)
        return false;
    // a decision holds while the throw it was made for lasts
    if (!m_pending || m_pendingPlayer != s.CurrentPlayer || m_pendingThrow != s.ThrowNumber) {
        m_pending = advise();
        m_pendingPlayer = s.CurrentPlayer;
        m_pendingThrow = s.ThrowNumber;
    }
    const engine::Action a = *m_pending;
    const int player = s.CurrentPlayer;
    const Grid &grid = g.currentSheet().griMain;
    switch (a.kind) {
    case engine::Action::Kind::None:
        m_pending.reset();
        return false;
    case engine::Action::Kind::Throw:
        if (s.ThrowNumber > 1)
            for (int i = 0; i < s.NoD; ++i)
                if (s.KeptDice[i] != a.keep[size_t(i)]) {
                    g.dice.User_Dice_Click(i);
                    return s.KeptDice[i] == a.keep[size_t(i)];
                }
        m_pending.reset();
        g.dice.cmdThrow_Click();
        return true;
    case engine::Action::Kind::Announce:
        if (!s.announcement.isArmed()) {
            g.decisions.cmdAssign_Click();
            return s.announcement.isArmed();
        }
        m_pending.reset();
        g.turn.clickCell(player, a.row, a.col);
        return s.announcement == Announcement::of(a.row);
    case engine::Action::Kind::Write:
        if (s.announcement.hasRow() || !grid.Enabled) {
            const bool announced = s.announcement.hasRow();
            g.decisions.cmdWrite_Click();
            if (announced) { // the dice went into the announced cell at once
                m_pending.reset();
                return s.ThrowNumber == 1 || s.GameOver;
            }
            return grid.Enabled;
        }
        m_pending.reset();
        g.turn.clickCell(player, a.row, a.col);
        return !grid.Enabled; // every write closes the grid
    }
    return false;
}

bool ComputerPlayer::playTurn()
{
    const int player = g.state.CurrentPlayer;
    const int round = g.state.RoundNumber;
    for (int i = 0; i < 64; ++i) {
        if (!step())
            return false;
        if (g.state.GameOver || g.state.CurrentPlayer != player || g.state.RoundNumber != round)
            return true;
    }
    return false;
}
