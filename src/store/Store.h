// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "play/Ui.h"
#include "store/BestScores.h"
#include "store/BestScoresWindow.h"
#include "store/DuelScores.h"
#include "store/FileAccess.h"
#include "store/SavedGameFlow.h"
#include "store/ScoreFile.h"
#include "store/StatisticsRecorder.h"

#include <QDateTime>
#include <QObject>
#include <QString>

#include <functional>

class FileChooser;
class Game;

// Everything of a game that lives in files: saved games, the best-score lists
// with their window, and the duel tally. It is also where a finished game
// leaves its results (the game's ResultsRecorder once attached).
class Store : public ResultsRecorder {
public:
    explicit Store(Game &game);
    ~Store() override;

    // The program's start: the best-score and duel files live in `startupDir`,
    // and finished games are recorded there from now on. When that folder
    // cannot be written they live in `fallbackDir` instead, when one is given
    // (the program gives the per-user data folder): the lists found in
    // `startupDir` are carried over where the fallback has none of its own,
    // and the player is told once.
    void attach(const QString &startupDir, const QString &fallbackDir = QString());

    // Whether a file can be created in `dir`, as every write of ours does.
    static bool isWritableFolder(const QString &dir);

    // A file of StartupDir, joined by path: the current directory is never changed.
    QString path(const QString &bareName) const;

    // Tells the player what is wrong with the file at `path`.
    void report(const QString &path, const FileProblem &problem);

    // Results > Best Scores and Duel Scores: the list of `variant`, the duel tally.
    void showBestScores(Variant variant);
    void showDuel();

    void UpdateBestScores() override;
    void UpdateDuelScore() override;
    void recordStatistics() override;

    QString StartupDir;
    QString GameFileName;                // the saved game in use; a new game forgets it
    FileChooser *fileChooser = nullptr;  // the shell's open and save dialogs
    std::function<QDateTime()> clock = [] { return QDateTime::currentDateTime(); };
    std::function<bool(const QString &dir)> folderWritable = &Store::isWritableFolder;
    ScoreList list;                      // the list read last, by an update or the window

    SavedGameFlow savedGames;
    BestScores bestScores;
    BestScoresWindow frmSco;
    DuelScores duel;
    DuelWindow frmDuel;
    StatisticsRecorder statistics; // kept once the program names its folder

private:
    QString chooseFolder(const QString &startupDir, const QString &fallbackDir);

    Game &g;
    QMetaObject::Connection m_sheetsUnloaded;
    QMetaObject::Connection m_newGameBegun;
};
