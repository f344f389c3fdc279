#include "store/Store.h"

#include "rules/Game.h"

#include <QDir>

Store::Store(Game &game)
    : savedGames(game)
    , bestScores(game)
    , frmSco(game)
    , duel(game)
    , frmDuel(game)
    , g(game)
{
    // an entry on view belongs to the game it was opened in
    QObject::connect(&game, &Game::sheetsUnloaded, [this] { frmSco.closeScoreSheet(); });
}

Store::~Store() = default;

void Store::attach(const QString &startupDir)
{
    StartupDir = startupDir;
    g.results = this;
}

QString Store::path(const QString &bareName) const
{
    return QDir(StartupDir).filePath(bareName);
}

void Store::report(const QString &path, const FileProblem &problem)
{
    g.ui.message(problem.message(path, g.language()), QStringLiteral("Zarn"));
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
