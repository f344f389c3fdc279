// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTimer>

class Game;

// Writing a result and what follows it: the cell click, the one write
// procedure WriteResult with the passing of the turn, the end of the game, and
// the Check preview of a number row.
class TurnFlow {
public:
    explicit TurnFlow(Game &game);

    static constexpr int CheckPreviewMs = 2000;

    // A click on cell (row, col) of the current player's grid.
    void griMain_Click(int row, int col);
    // The shell's entry: a click on cell (row, col) of player's sheet.
    void clickCell(int player, int row, int col);
    // Enter on a sheet acts as a click on its current cell.
    void sheetKeyPress(int player, int keyCode);

    // The dice of this turn go into cell (row, col) of the current player's sheet.
    void WriteResult(int row, int col);
    void CheckGameEnd();

    void cmdCheck_Click(); // StartCheck
    void pressCheck();
    void CheckClick(int row, int col);
    void tmrCheck_Timer(); // EndCheck

    // True when a Check preview is on screen and will be cleared by the timer.
    bool checkTimerActive() const { return m_checkTimer.isActive(); }
    // How long a Check preview stays on screen: CheckPreviewMs in the game;
    // tests shorten it so that they need not wait.
    void setCheckPreviewMs(int ms) { m_checkTimer.setInterval(ms); }

private:
    // The turn goes to the next player after a write into column writtenCol.
    void passTurn(int writtenCol);
    // Check's preview of the dice in (row, col); only number rows have one.
    void showPreview(int row, int col);
    void endCheckAttempt(); // a refused preview puts grid and dice window back

    Game &g;
    QTimer m_checkTimer;
};
