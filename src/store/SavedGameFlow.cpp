#include "store/SavedGameFlow.h"

#include "play/Game.h"
#include "play/Remembered.h"
#include "store/FileChooser.h"
#include "store/PercentRecount.h"
#include "store/SavedGameFile.h"
#include "store/Store.h"

#include <QFileInfo>
#include <QPointer>

void SavedGameFlow::mnuGameOpen_Click()
{
    // The other players' programs would go on with the game on their screens.
    if (g.isNetworkGame()) {
        g.ui.message(g.tr(Text::OpenInNetworkGame), QStringLiteral("Zarn"));
        return;
    }
    if (!store.fileChooser)
        return;
    QPointer<Game> game(&g);
    store.fileChooser->chooseGameFile(FileChooser::Purpose::Open, FileFilter, [this, game](const QString &path) {
        if (game && !path.isEmpty())
            openFile(path);
    });
}

void SavedGameFlow::mnuGameSave_Click()
{
    ChangeGuard guard(g);
    if (store.GameFileName.isEmpty()) {
        mnuGameSaveAs_Click();
        return;
    }
    const int counted = g.state.SaveLoadCount;
    g.state.SaveLoadCount = raisedSaveLoadCount(counted);
    if (!WriteGameFile())
        g.state.SaveLoadCount = counted; // nothing was saved, so nothing counts
}

void SavedGameFlow::mnuGameSaveAs_Click()
{
    if (!store.fileChooser)
        return;
    QPointer<Game> game(&g);
    store.fileChooser->chooseGameFile(FileChooser::Purpose::Save, FileFilter, [this, game](const QString &path) {
        if (game && !path.isEmpty())
            saveAs(path);
    });
}

void SavedGameFlow::saveAs(const QString &path)
{
    ChangeGuard guard(g);
    const QString previousName = store.GameFileName;
    const int counted = g.state.SaveLoadCount;
    store.GameFileName = path;
    g.state.SaveLoadCount = raisedSaveLoadCount(counted);
    if (!WriteGameFile()) {
        store.GameFileName = previousName;
        g.state.SaveLoadCount = counted;
        return;
    }
    rememberFolder(path);
}

void SavedGameFlow::rememberFolder(const QString &path)
{
    if (g.remembered)
        g.remembered->setGameFolder(QFileInfo(path).absolutePath());
}

SavedGame SavedGameFlow::snapshot() const
{
    const GameState &s = g.state;
    SavedGame saved;
    saved.PlayerCount = std::min(s.PlayerCount, g.sheetCount());
    saved.NoC = s.NoC;
    saved.NoD = s.NoD;
    saved.CurrentPlayer = s.CurrentPlayer;
    saved.SaveLoadCount = s.SaveLoadCount;
    for (int p = 1; p <= saved.PlayerCount; ++p) {
        const SheetWindow &sheet = *g.Sheets.at(size_t(p - 1));
        SavedGame::Player &player = saved.players[p - 1];
        for (int c = 0; c < s.NoC; ++c)
            for (int r = 0; r < SheetRows; ++r)
                player.cells[r][c] = sheet.griMain.at(r, c);
        // A Check preview on screen is not a write: its cell and upper sum go
        // back to empty two seconds later.
        if (sheet.tmrCheckEnabled && isNumberRow(s.WriteRow) && s.WriteCol >= 0 && s.WriteCol < s.NoC) {
            player.cells[s.WriteRow][s.WriteCol] = {};
            player.cells[UpperSum][s.WriteCol] = {};
        }
        player.name = g.PlayerNames[p];
        player.total = sheet.result.value_or(0);
    }
    return saved;
}

bool SavedGameFlow::WriteGameFile()
{
    // between the old game's sheets and the new ones there is nothing to keep,
    // and an empty file would take the place of a good one
    if (g.sheetCount() == 0)
        return false;
    const QString path = store.GameFileName;
    if (MaybeProblem problem = writeWholeFile(path, encodeSavedGame(snapshot()))) {
        store.report(path, *problem);
        return false;
    }
    return true;
}

bool SavedGameFlow::openFile(const QString &path)
{
    ChangeGuard guard(g);
    QByteArray bytes;
    SavedGame saved;
    MaybeProblem problem = readWholeFile(path, MaxSavedGameSize, bytes);
    if (!problem)
        problem = decodeSavedGame(bytes, saved);
    if (problem) {
        store.report(path, *problem);
        return false;
    }

    saved.SaveLoadCount = raisedSaveLoadCount(saved.SaveLoadCount);
    // The raised counter is stored before play goes on, so an unfinished game
    // cannot be opened again and again from the same count.
    if (!saved.finished()) {
        if (MaybeProblem failed = writeWholeFile(path, encodeSavedGame(saved))) {
            if (failed->what == Text::FileNameTooLong)
                failed->what = Text::SavedGameNameTooLong;
            else
                failed = FileProblem{Text::SavedGameNotWrittenBack, {failed->details.value(0)}};
            store.report(path, *failed);
            return false;
        }
    }
    store.GameFileName = path;
    apply(saved);
    rememberFolder(path);
    return true;
}

void SavedGameFlow::apply(const SavedGame &saved)
{
    GameState &s = g.state;
    g.newGame.UnloadSheets();
    s.PlayerCount = saved.PlayerCount;
    s.NoC = saved.NoC;
    s.NoD = saved.NoD;
    g.newGame.SetGameKind();
    s.NextSheetLeft = 0;
    for (int p = 1; p <= saved.PlayerCount; ++p) {
        const SavedGame::Player &player = saved.players[p - 1];
        g.PlayerNames[p] = player.name;
        g.newGame.createSheet(p);
        SheetWindow &sheet = g.sheet(p);
        for (int c = 0; c < saved.NoC; ++c)
            for (int r = 0; r < SheetRows; ++r)
                sheet.griMain.at(r, c) = player.cells[r][c];
        sheet.result = player.total;
    }
    s.GameOver = saved.finished();
    s.CurrentPlayer = saved.CurrentPlayer;
    s.SaveLoadCount = saved.SaveLoadCount;

    for (int k = 0; k < 4; ++k)
        s.SectionMaxima[k] = s.NoC * ColumnSectionMaxima[k];
    for (int p = 1; p <= s.PlayerCount; ++p)
        g.percent.reset(p);
    g.menu.optionsDuelEnabled = s.PlayerCount >= 2;

    setStartOfTurn();
    RebuildAchievedPercentages(g);
    RebuildPossiblePercentages(g);
    g.newGame.SizeSheets();
}

void SavedGameFlow::setStartOfTurn()
{
    GameState &s = g.state;
    // the dice of the last throw stay on view until the first throw
    for (int i = 0; i < MaxDice + 1; ++i)
        s.KeptDice[i] = false;
    s.faceCounts.fill(0);
    s.ThrowNumber = 1;
    s.LastThrowNumber = 1;
    s.announcement = {};
    s.WriteRow = s.WriteCol = 0;
    s.lastDecision = {};
    s.CheckMode = false;

    // Rounds played so far: player 1 has written one cell per round, and one
    // more once the turn has moved past him.
    const Grid &first = g.sheet(1).griMain;
    int written = 0;
    for (int c = 0; c < s.NoC; ++c)
        for (int r = 0; r < SheetRows; ++r)
            if (!isSumRow(r) && first.filled(r, c))
                ++written;
    s.RoundNumber = std::max(0, written - (s.CurrentPlayer > 1 ? 1 : 0));

    // The dice window of the game shown before has no use for the opened one.
    g.dice.unloadWindow();
    if (s.GameOver)
        return;
    g.dice.ensureLoaded();
    if (!g.isNetworkGame() || g.isLocalPlayer(s.CurrentPlayer))
        g.requestFocus(Focus::ThrowButton);
}
