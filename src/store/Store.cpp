#include "store/Store.h"

#include "play/Game.h"

#include <QDir>
#include <QFile>
#include <QTemporaryFile>

Store::Store(Game &game)
    : savedGames(game, *this)
    , bestScores(game, *this)
    , frmSco(game, *this)
    , duel(game, *this)
    , frmDuel(game, *this)
    , g(game)
{
    // an entry on view belongs to the game it was opened in
    m_sheetsUnloaded = QObject::connect(&game, &Game::sheetsUnloaded, &game, [this] { frmSco.closeScoreSheet(); });
}

Store::~Store()
{
    // The store is built beside the game and may go first.
    QObject::disconnect(m_sheetsUnloaded);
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
    QStringList names{DuelScores::FileName};
    for (Variant variant : AllVariants)
        names << ScoreFileName(variant);
    const QDir from(startupDir);
    const QDir to(fallback);
    for (const QString &name : names) {
        // The fallback's own file is newer: it is the one earlier runs updated.
        const QString target = to.filePath(name);
        if (QFileInfo(from.filePath(name)).isFile() && !QFileInfo::exists(target)
            && QFile::copy(from.filePath(name), target))
            QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);
    }
    g.ui.message(filledText(Text::FilesKeptElsewhere, g.language(),
                            {QDir::toNativeSeparators(startupDir), QDir::toNativeSeparators(fallback)}),
                 QStringLiteral("Zarn"));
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

void Store::UpdateDuelScore()
{
    ChangeGuard guard(g);
    duel.UpdateDuelScore();
}
