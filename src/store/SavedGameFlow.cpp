// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/SavedGameFlow.h"

#include "play/Game.h"
#include "play/Remembered.h"
#include "store/FileChooser.h"
#include "store/SavedGameFile.h"
#include "store/Store.h"

#include <QFileInfo>
#include <QPointer>

namespace {

Text trailerFaultText(TrailerFault fault)
{
    switch (fault) {
    case TrailerFault::CutShort: return Text::TrailerCutShort;
    case TrailerFault::Newer: return Text::TrailerNewer;
    case TrailerFault::OtherGame: return Text::TrailerOtherGame;
    case TrailerFault::Damaged:
    case TrailerFault::None: break;
    }
    return Text::TrailerDamaged;
}

} // namespace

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
    WriteGameFile();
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
    store.GameFileName = path;
    if (!WriteGameFile()) {
        store.GameFileName = previousName;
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
    return savedPositionOf(g);
}

bool SavedGameFlow::WriteGameFile()
{
    // between the old game's sheets and the new ones there is nothing to keep,
    // and an empty file would take the place of a good one
    if (g.sheetCount() == 0)
        return false;
    const QString path = store.GameFileName;
    // the save counts itself; nothing counts when nothing was saved
    SavedGame saved = snapshot();
    saved.SaveLoadCount = raisedSaveLoadCount(saved.SaveLoadCount);
    if (MaybeProblem problem = writeWholeFile(path, encodeSavedGame(saved))) {
        store.report(path, *problem);
        return false;
    }
    g.countSaveOrOpen();
    return true;
}

bool SavedGameFlow::openFile(const QString &path)
{
    ChangeGuard guard(g);
    QByteArray bytes;
    SavedGame saved;
    TrailerFault trailerFault = TrailerFault::None;
    bool recordDropped = false;
    MaybeProblem problem = readWholeFile(path, MaxSavedGameFileSize, bytes);
    if (!problem)
        problem = decodeSavedGame(bytes, saved, &trailerFault, &recordDropped);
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
    g.resume(saved);
    rememberFolder(path);
    if (trailerFault != TrailerFault::None)
        store.report(path, FileProblem{Text::SavedGameTrailerLost, {g.tr(trailerFaultText(trailerFault))}});
    else if (recordDropped)
        store.report(path, FileProblem{Text::SavedGameRecordDropped, {}});
    return true;
}
