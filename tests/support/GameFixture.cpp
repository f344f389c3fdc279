// SPDX-License-Identifier: GPL-3.0-or-later
#include "GameFixture.h"

#include "play/Decisions.h"
#include "play/DiceFlow.h"
#include "play/NewGameFlow.h"
#include "play/TurnFlow.h"

GameFixture::GameFixture(int players, int columnsOption)
{
    // The player count and variant must be set before NewGame reads them; then the names dialog is
    // answered once per player, giving "P1", "P2" and so on.
    game.state.PendingPlayerCount = players;
    game.state.ColumnsOption = variantAt(columnsOption);
    game.newGame.NewGame();
    for (int p = 1; p <= players; ++p) {
        game.frmNames.txtName_Change(QStringLiteral("P%1").arg(p));
        game.frmNames.cmdOk_Click();
    }
}

void GameFixture::throwDice(const QList<int> &faces)
{
    // The faces are queued first so the throw that follows takes them.
    diceSource.push(faces);
    game.dice.cmdThrow_Click();
}

void GameFixture::setDice(const QList<int> &faces)
{
    // Only the values change: the throw number and the throw buttons stay as they were.
    for (int i = 0; i < faces.size(); ++i)
        game.state.DiceValues[i] = faces[i];
}

void GameFixture::click(int row, int col)
{
    game.turn.clickCell(game.state.CurrentPlayer, row, col);
}

void GameFixture::writeTurn(int row, int col, const QList<int> &faces)
{
    throwDice(faces);
    game.decisions.cmdWrite_Click();
    click(row, col);
}

void GameFixture::fill(int row, int col, const QString &value, int player)
{
    grid(player).at(row, col) = cellFromText(value);
}

void GameFixture::fillColumn(int col, const QList<int> &open)
{
    for (int row = 0; row <= ZarnRow; ++row)
        if (!isSumRow(row) && !open.contains(row))
            fill(row, col, QString::number(isNumberRow(row) ? 2 * (row + 1) : row == Max ? 20 : row == Min ? 10 : 0));
    fill(UpperSum, col, QStringLiteral("42"));
    fill(Difference, col, QStringLiteral("20"));
    // The lower sum and total are only written for a complete column, making 42 + 20 + 0 = 62.
    if (open.isEmpty()) {
        fill(LowerSum, col, QStringLiteral("0"));
        fill(ColumnTotal, col, QStringLiteral("62"));
    }
}

void GameFixture::fillAllBut(int openRow, int openCol, int player)
{
    Grid &sheet = grid(player);
    for (int c = 0; c < sheet.Cols; ++c)
        for (int r = 0; r < SheetRows; ++r)
            sheet.at(r, c) = isSumRow(r) ? Cell::number(1) : Cell::number(2);
    // The open cell and its column's lower sum and total are left empty, so the final write finds
    // them unwritten.
    sheet.at(openRow, openCol) = {};
    sheet.at(LowerSum, openCol) = {};
    sheet.at(ColumnTotal, openCol) = {};
}
