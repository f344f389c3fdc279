// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class Game;
class Store;
struct SavedPosition;
using SavedGame = SavedPosition;

// Game > Open, Save and Save As: the running game to and from a *.zrn file.
// Every save and every open adds one to SaveLoadCount, which travels with the
// file; at three the game no longer enters the best-score lists.
class SavedGameFlow {
public:
    SavedGameFlow(Game &game, Store &store) : g(game), store(store) {}

    static inline const QString FileFilter = QStringLiteral("Zarn Files(*.zrn)");

    void mnuGameOpen_Click();
    // With no file in use (none yet, or a new game began), the same as Save As.
    void mnuGameSave_Click();
    void mnuGameSaveAs_Click();

    // Opens the game in `path`, the Open flow once the file was chosen. The
    // whole file is checked first; a damaged or foreign one is reported and
    // the game on screen stays as it was. An unfinished game is written back
    // at once with its raised counter (and is not opened if that fails); a
    // finished one opens for viewing only. Returns whether it was opened.
    bool openFile(const QString &path);

    // Writes the whole game to GameFileName with its count of saves raised by
    // this one; a failure is reported and counts nothing. Returns whether the
    // file was written.
    bool WriteGameFile();

    // The game as the file stores it.
    SavedGame snapshot() const;

private:
    void saveAs(const QString &path);
    // The folder of a game opened or saved is offered first the next time.
    void rememberFolder(const QString &path);

    Game &g;
    Store &store;
};
