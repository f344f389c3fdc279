// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/ZarnWindow.h"

#include "play/Game.h"
#include "play/NewGameFlow.h"
#include "shell/DiceView.h"
#include "shell/MdiPlacement.h"
#include "shell/NamesDialogView.h"
#include "shell/SheetView.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>

// Following the turn on screen: the current player's sheet and the dice
// window come into view as a turn starts, and the keyboard goes where the
// turn goes on.

void ZarnWindow::applyFocus()
{
    // When the dice window goes out of play and the sheet waits for a cell,
    // the keyboard goes to the sheet, so that Enter can write.
    const int p = m_game.state.CurrentPlayer;
    const bool sheetWaits = p >= 1 && p <= m_sheets.size() && m_sheets[p - 1].model && m_game.frmDices.loaded
        && !m_game.frmDices.enabled && m_game.currentSheet().griMain.Enabled;
    if (sheetWaits && !m_sheetWaited && !m_names->isVisible())
        showSheetToWrite(p);
    m_sheetWaited = sheetWaits;
    showTurn();
    if (m_game.focusSerial() == m_focusSerial)
        return;
    m_focusSerial = m_game.focusSerial();
    // A request made in the turn that ended the game (a computer's instant
    // turn presses Write and writes at once) is past: the best scores, shown
    // at the end, stay in front.
    if (m_game.state.GameOver)
        return;
    switch (m_game.focus()) {
    case Focus::ThrowButton:
    case Focus::DiceWindow:
        if (DiceView *view = diceView()) {
            activate(m_diceWindow);
            // a button that can be pressed takes the keyboard, so that Space
            // goes on with the turn: Throw! when it can, else the next one
            if (QPushButton *button = view->firstPressableButton())
                button->setFocus();
            else
                view->setFocus();
        }
        break;
    case Focus::Sheet: {
        const int p = m_game.state.CurrentPlayer;
        if (p >= 1 && p <= m_sheets.size())
            showSheetToWrite(p);
        break;
    }
    case Focus::None:
        break;
    }
}

void ZarnWindow::showTurn()
{
    // A turn starts: its player's sheet comes into view, and the dice window
    // where the turn begins beside it.
    const GameState &s = m_game.state;
    const int p = s.CurrentPlayer;
    if (!m_diceWindow || !m_game.frmDices.loaded || m_names->isVisible() || p < 1 || p > m_sheets.size())
        return;
    const TurnShown turn{m_game.newGame.generation(), s.RoundNumber, p};
    if (turn == m_turnShown)
        return;
    m_turnShown = turn;
    MdiPlacement::bringIntoView(m_mdi, m_sheets[p - 1].window);
    keepDiceBesideTheSheet();
    MdiPlacement::bringIntoView(m_mdi, m_diceWindow);
}

void ZarnWindow::showSheetToWrite(int player)
{
    activate(m_sheets[player - 1].window);
    keepDiceBesideTheSheet();
    m_sheets[player - 1].view->setFocus();
}

void ZarnWindow::keepDiceBesideTheSheet()
{
    // The dice window lies below the sheets. When the view has scrolled across
    // to a sheet, the dice window comes along into view, so that the dice show
    // while a cell is chosen; when its own place shows again, it goes back there.
    QMdiSubWindow *dice = m_diceWindow;
    if (!dice || !dice->isVisible() || dice->isMaximized() || dice->isMinimized())
        return;
    const QRect now = dice->geometry().translated(MdiPlacement::scrolled(m_mdi));
    if (now != m_diceShifted)
        m_diceHome = now; // the player moved it: its place is where he put it
    const QRect wanted = MdiPlacement::shiftedAcrossIntoView(m_mdi, m_diceHome);
    if (wanted != now)
        MdiPlacement::place(m_mdi, dice, wanted);
    m_diceShifted = dice->geometry().translated(MdiPlacement::scrolled(m_mdi));
}
