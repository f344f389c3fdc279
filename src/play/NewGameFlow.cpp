// SPDX-License-Identifier: GPL-3.0-or-later
#include "play/NewGameFlow.h"

#include "play/DiceFlow.h"
#include "play/Game.h"
#include "play/Percentages.h"
#include "play/Remembered.h"

#include <algorithm>

// Sets the first game's options, then starts it through NewGame. A speed remembered from an
// earlier run replaces the menu's speed; when none was remembered, the menu keeps its own.
void NewGameFlow::startProgram()
{
    ChangeGuard guard(g);
    g.state.ColumnsOption = Variant::FourSix;
    g.state.PlayerCount = 1;
    g.state.NetworkGame = false;
    // the speed a player chose stays his choice from run to run
    if (g.remembered)
        g.menu.computerSpeed = g.remembered->computerSpeed().value_or(g.menu.computerSpeed);
    NewGame();
}

// Raising the generation first lets a box still open from the old game tell that its answer is
// stale. The computer, unknown and hint flags are cleared for every seat, not only the seats in
// use.
void NewGameFlow::UnloadSheets()
{
    ++m_generation;
    g.Sheets.clear();
    std::fill(std::begin(g.state.computerSeat), std::end(g.state.computerSeat), false);
    std::fill(std::begin(g.state.seatUnknown), std::end(g.state.seatUnknown), false);
    std::fill(std::begin(g.state.hintTaken), std::end(g.state.hintTaken), false);
    Q_EMIT g.sheetsUnloaded();
}

// Two or more players always maximize the window. A single player gets the narrow width only while
// the window has never been arranged, so a later one-player game keeps the size the window had.
void NewGameFlow::ArrangeMainWindow()
{
    MainWindowState &w = g.mainWindow;
    if (g.state.PlayerCount >= 2) {
        w.maximized = true;
    } else if (!w.arranged) {
        w.maximized = false;
        w.width = SingleWindowWidth;
    }
    w.arranged = true;
}

void NewGameFlow::SizeSheets()
{
    // The percentage shown is stored in the state here, so widths and labels agree on it.
    g.state.PercentShown = g.menu.percentage;
    for (auto &sheet : g.Sheets)
        sheet->geometry.width = SheetWindow::widthFor(sheet->kind(), g.state.PercentShown);
}

// Sheets are laid left to right: each starts where the previous one ended, and NextSheetLeft then
// moves past its width.
void NewGameFlow::createSheet(int player)
{
    GameState &s = g.state;
    auto sheet = std::make_unique<SheetWindow>(SheetWindow::kindFor(s.columns()));
    sheet->caption = QString::number(player) + QStringLiteral(" : ") + g.paddedName(player);
    sheet->applyLanguage(g.language());
    // only the copy of the sheet's own player can take his decisions back
    sheet->cmdUndo.enabled = !g.isNetworkGame() || g.isLocalPlayer(player);
    sheet->geometry.left = s.NextSheetLeft;
    sheet->geometry.top = 0;
    sheet->geometry.width = SheetWindow::widthFor(sheet->kind(), g.menu.percentage);
    s.NextSheetLeft += sheet->geometry.width;
    g.Sheets.push_back(std::move(sheet));
}

void NewGameFlow::NewGame()
{
    ChangeGuard guard(g);
    GameState &s = g.state;
    g.dice.unloadWindow();
    UnloadSheets();
    Q_EMIT g.newGameBegun();
    // A player count chosen in the options waits in PendingPlayerCount until here, and is used
    // only once.
    if (s.PendingPlayerCount != 0) {
        s.PlayerCount = s.PendingPlayerCount;
        s.PendingPlayerCount = 0;
    }
    // In a network game control leaves here, and the starter calls continueNewGame later.
    if (s.NetworkGame && g.networkStarter) {
        g.networkStarter->beginNetworkGame(); // comes back through continueNewGame()
        return;
    }
    s.NetworkGame = false; // no way to connect: the game is played here
    continueNewGame(s.ColumnsOption);
}

void NewGameFlow::continueNewGame(Variant variant)
{
    ChangeGuard guard(g);
    GameState &s = g.state;
    s.variant = variant;
    g.record.begin(variant, s.PlayerCount);
    for (int i = 0; i < s.dice(); ++i)
        s.KeptDice[i] = false;
    ArrangeMainWindow();
    s.SaveLoadCount = 0;
    s.GameOver = false;
    s.NextSheetLeft = 0;
    // a Check armed in the old game must not carry over into the new one
    s.CheckMode = false;

    // The sheets are cleared again so that this step starts from none however it was reached, and
    // the generation rises once more.
    UnloadSheets();
    // network games are played by people only
    for (int p = 1; p <= s.PlayerCount; ++p)
        s.computerSeat[p] = g.computerChoice[p] && !s.NetworkGame;
    for (int p = 1; p <= s.PlayerCount; ++p)
        createSheet(p);
    g.percent.takeSeparator();
    // Each section's maximum scales with the number of columns: for example, four columns give
    // four times the column maximum.
    for (int k = 0; k < 4; ++k)
        s.SectionMaxima[k] = s.columns() * ColumnSectionMaxima[k];
    g.menu.optionsDuelEnabled = s.PlayerCount >= 2;
    SizeSheets();

    // Statistics mode skips the names dialog and finishes at once. This is also how a replay sets
    // up its game without asking for names.
    if (g.menu.optionsStatistics)
        finishNewGame();
    else
        g.frmNames.show(); // finishNewGame() follows its last OK
}

void NewGameFlow::finishNewGame()
{
    ChangeGuard guard(g);
    GameState &s = g.state;
    s.RoundNumber = 0;
    s.CurrentPlayer = 1;
    s.ThrowNumber = 1;
    s.announcement = {};
    // The talk window is shown only in a network game.
    g.frmTalkVisible = s.NetworkGame;
    g.dice.ensureLoaded();
    // The focus goes to the throw button only on the copy that plays seat 1, or in any local game.
    if (!g.isNetworkGame() || g.isLocalPlayer(1))
        g.requestFocus(Focus::ThrowButton);
}

void NewGameFlow::optionsClosed()
{
    // A cancelled dialog leaves the running game untouched.
    if (!g.frmOptions.OptionsCancelled)
        NewGame();
}
