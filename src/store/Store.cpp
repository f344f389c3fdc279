// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/Store.h"

#include "play/Game.h"
#include "store/DuelFile.h"

#include <QDir>
#include <QTemporaryFile>

Store::Store(Game &game)
    : savedGames(game, *this)
    , bestScores(game, *this)
    , frmSco(game, *this)
    , duel(game, *this)
    , frmDuel(game, *this)
    , statistics(game)
    , g(game)
{
    // an entry on view belongs to the game it was opened in
    m_sheetsUnloaded = QObject::connect(&game, &Game::sheetsUnloaded, &game, [this] { frmSco.closeScoreSheet(); });
    // the file of the game before is not this game's: Save asks for one
    m_newGameBegun = QObject::connect(&game, &Game::newGameBegun, &game, [this] { GameFileName.clear(); });
}

Store::~Store()
{
    // The store is built beside the game and may go first.
    QObject::disconnect(m_sheetsUnloaded);
    QObject::disconnect(m_newGameBegun);
    if (g.results == this)
        g.results = nullptr;
}

void Store::attach(const QString &startupDir, const QString &fallbackDir)
{
    StartupDir = chooseFolder(startupDir, fallbackDir);
    g.results = this;
}

bool Store::isWritableFolder(const QString &dir)
{
    // Permission bits say too little (a read-only mount, root): try it.
    QTemporaryFile probe(QDir(dir).filePath(QStringLiteral(".zarn-XXXXXX")));
    return probe.open();
}

QString Store::chooseFolder(const QString &startupDir, const QString &fallbackDir)
{
    if (fallbackDir.isEmpty() || folderWritable(startupDir))
        return startupDir;
    const QString fallback = QDir::cleanPath(fallbackDir);
    if (!QDir().mkpath(fallback) || !folderWritable(fallback))
        return startupDir; // nowhere better: a failed write is reported as it happens
    // Only what can be one of our files is carried, read no further than such
    // a file can be long; the fallback's own file is newer (earlier runs
    // updated it), so it stays.
    QList<std::pair<QString, qint64>> files{{DuelScores::FileName, MaxDuelFileSize}};
    for (Variant variant : AllVariants)
        files.append({ScoreFileName(variant), scoreFileSize(scoreColumns(variant))});
    QList<std::pair<QString, FileProblem>> leftBehind;
    for (const auto &[name, longest] : std::as_const(files)) {
        const QString from = QDir(startupDir).filePath(name);
        const QString target = QDir(fallback).filePath(name);
        if (isMissing(from) || !isMissing(target))
            continue;
        QByteArray bytes;
        if (MaybeProblem problem = readWholeFile(from, longest, bytes))
            leftBehind.append({from, *problem});
        else if (MaybeProblem failed = writeWholeFile(target, bytes))
            leftBehind.append({target, *failed});
    }
    g.ui.message(filledText(Text::FilesKeptElsewhere, g.language(),
                            {QDir::toNativeSeparators(startupDir), QDir::toNativeSeparators(fallback)}),
                 QStringLiteral("Zarn"));
    for (const auto &[path, problem] : std::as_const(leftBehind))
        report(path, problem);
    return fallback;
}

QString Store::path(const QString &bareName) const
{
    return QDir(StartupDir).filePath(bareName);
}

void Store::report(const QString &path, const FileProblem &problem)
{
    g.ui.message(problem.message(path, g.language()), QStringLiteral("Zarn"));
}

void Store::showBestScores(Variant variant)
{
    frmSco.showList(variant);
}

void Store::showDuel()
{
    frmDuel.show();
}

void Store::UpdateBestScores()
{
    ChangeGuard guard(g);
    bestScores.UpdateBestScores();
}

void Store::recordStatistics()
{
    ChangeGuard guard(g);
    statistics.recordFinishedGame();
}

void Store::UpdateDuelScore()
{
    ChangeGuard guard(g);
    duel.UpdateDuelScore();
}
