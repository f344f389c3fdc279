// SPDX-License-Identifier: GPL-3.0-or-later
#include "play/DiceFlow.h"
#include "play/Game.h"
#include "play/NewGameFlow.h"
#include "play/Percentages.h"
#include "play/SavedPosition.h"

#include <algorithm>

void Game::startVariant(Variant variant)
{
    newGame.continueNewGame(variant);
}

void Game::resume(const SavedPosition &saved)
{
    ChangeGuard guard(*this);
    record = saved.record;
    if (record.started())
        record.add(RecordEntry::resumed()); // the turn under way when it was saved is not kept
    GameState &s = state;
    newGame.UnloadSheets();
    s.PlayerCount = saved.PlayerCount;
    s.variant = saved.variant;
    s.NextSheetLeft = 0;
    for (int p = 1; p <= saved.PlayerCount; ++p) {
        const SavedPosition::Player &player = saved.players[p - 1];
        PlayerNames[p] = player.name;
        s.computerSeat[p] = player.marks.computer;
        s.seatUnknown[p] = player.marks.seatUnknown;
        s.hintTaken[p] = player.marks.hinted;
        newGame.createSheet(p);
        SheetWindow &sheet = this->sheet(p);
        for (int c = 0; c < saved.columns(); ++c)
            for (int r = 0; r < SheetRows; ++r)
                sheet.griMain.at(r, c) = player.cells[r][c];
        sheet.countTotal(); // the file's total was checked against these cells
    }
    s.GameOver = saved.finished();
    s.CurrentPlayer = saved.CurrentPlayer;
    s.SaveLoadCount = saved.SaveLoadCount;

    for (int k = 0; k < 4; ++k)
        s.SectionMaxima[k] = s.columns() * ColumnSectionMaxima[k];
    percent.takeSeparator();
    menu.optionsDuelEnabled = s.PlayerCount >= 2;

    startResumedTurn();
    newGame.SizeSheets();
}

void Game::startResumedTurn()
{
    GameState &s = state;
    // the dice of the last throw stay on view until the first throw
    std::fill(std::begin(s.KeptDice), std::end(s.KeptDice), false);
    s.faceCounts.fill(0);
    s.ThrowNumber = 1;
    s.LastThrowNumber = 1;
    s.announcement = {};
    s.lastDecision = {};
    s.CheckMode = false;

    // Rounds played so far: player 1 has written one cell per round, and one
    // more once the turn has moved past him.
    const Grid &first = sheet(1).griMain;
    int written = 0;
    for (int c = 0; c < s.columns(); ++c)
        for (int r = 0; r < SheetRows; ++r)
            if (!isSumRow(r) && first.filled(r, c))
                ++written;
    s.RoundNumber = std::max(0, written - (s.CurrentPlayer > 1 ? 1 : 0));

    // The dice window of the game shown before has no use for the opened one.
    dice.unloadWindow();
    if (s.GameOver)
        return;
    dice.ensureLoaded();
    if (!isNetworkGame() || isLocalPlayer(s.CurrentPlayer))
        requestFocus(Focus::ThrowButton);
}

void Game::countSaveOrOpen()
{
    state.SaveLoadCount = raisedSaveLoadCount(state.SaveLoadCount);
}

SavedPosition savedPositionOf(const Game &game)
{
    const GameState &s = game.state;
    SavedPosition saved;
    saved.PlayerCount = std::min(s.PlayerCount, game.sheetCount());
    saved.variant = s.variant;
    saved.CurrentPlayer = s.CurrentPlayer;
    saved.SaveLoadCount = s.SaveLoadCount;
    saved.record = game.record;
    for (int p = 1; p <= saved.PlayerCount; ++p) {
        const SheetWindow &sheet = game.sheet(p);
        SavedPosition::Player &player = saved.players[p - 1];
        for (int c = 0; c < s.columns(); ++c)
            for (int r = 0; r < SheetRows; ++r)
                player.cells[r][c] = sheet.griMain.at(r, c);
        player.name = game.PlayerNames[p];
        player.total = sheet.result.value_or(0);
        player.marks = {s.computerSeat[p], s.seatUnknown[p], s.hintTaken[p]};
    }
    return saved;
}
