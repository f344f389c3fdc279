// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "net/NetPlay.h"
#include "play/Game.h"
#include "shell/ZarnWindow.h"
#include "store/Store.h"

#include <QString>

#include <memory>

class DiceSource;
class ModalWatch;
class NetWindows;
class Remembered;
class ShellUi;
class Ui;

// The program put together in one place: the game, its files and its network
// play beside it, and the windows that show them. The program, the shell
// benchmark and the shell tests all assemble it here.
class ZarnApp {
public:
    // With the desktop's Ui, message boxes go to the main window, and the
    // engine decides on threads of its own. What the player typed in earlier
    // runs comes from `remembered`, when given.
    ZarnApp(ShellUi &ui, DiceSource &dice, Remembered *remembered = nullptr);
    // With any other Ui (a test's), messages stay with that Ui, and the
    // engine decides at once.
    ZarnApp(Ui &ui, DiceSource &dice, Remembered *remembered = nullptr);
    ~ZarnApp();

    ZarnApp(const ZarnApp &) = delete;
    ZarnApp &operator=(const ZarnApp &) = delete;

    // Shows the main window and starts the first game; the best-score and
    // duel files live in `startupDir`, or in `fallbackDir` when that cannot be
    // written. Finished games are kept for the statistics in `dataDir`, when given.
    void start(const QString &startupDir, const QString &fallbackDir = QString(), const QString &dataDir = QString());

    Game game;
    Store store;  // saved games, best-score lists, duel tally
    NetPlay net;  // network games: settings, connection, chat
    ZarnWindow window;
    NetWindows *netWindows; // owned by the window

private:
    ShellUi *m_shellUi = nullptr;
    // The computer players wait while a dialog waits for an answer; it goes
    // first, before the windows it watches.
    std::unique_ptr<ModalWatch> m_modalWatch;
};
