// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/DuelScores.h"

#include "play/Game.h"
#include "store/DuelFile.h"
#include "store/Store.h"
#include "texts/CodePage.h"

namespace {

// The records of the duel file; a missing file has none.
MaybeProblem readDuelFile(const QString &path, QList<DuelRecord> &records)
{
    // A missing file reads as no records; the first update creates it.
    if (isMissing(path)) {
        records.clear();
        return std::nullopt;
    }
    QByteArray bytes;
    // The read limit is the size of a file holding MaxDuelRecords records.
    if (MaybeProblem problem = readWholeFile(path, MaxDuelFileSize, bytes))
        return problem;
    return decodeDuelFile(bytes, records);
}

} // namespace

void DuelScores::UpdateDuelScore()
{
    // DuelOrder is cleared first, so an early return does not leave the order from an earlier
    // game.
    std::fill(std::begin(DuelOrder), std::end(DuelOrder), 0);
    const QString path = store.path(FileName);
    QList<DuelRecord> records;
    if (MaybeProblem problem = readDuelFile(path, records)) {
        store.report(path, *problem);
        return;
    }

    // The winner is the first player with the highest total; a later equal total does not take the
    // win. Totals 250, 260, 260 make player 2 the winner. If every total is 0, there is no winner.
    int best = 0, winner = 0;
    for (int p = 1; p <= std::min(g.state.PlayerCount, g.sheetCount()); ++p) {
        const int total = g.sheet(p).result.value_or(0);
        if (total > best) {
            best = total;
            winner = p;
        }
    }
    if (winner == 0)
        return; // nobody scored: no win to count

    QByteArray names[MaxPlayers + 1];
    // All four name fields are used, including seats beyond PlayerCount, so the same group always
    // finds its own record.
    for (int i = 1; i <= MaxPlayers; ++i)
        names[i] = nameField(g.PlayerNames[i]);
    const int rec = FindDuelRecord(records, names, DuelOrder);
    // A full file matters only when the group needs a new record; the wins of groups already in it
    // can still be counted.
    if (rec == -1 && records.size() >= MaxDuelRecords) {
        // one more record and the file could no longer be read
        store.report(path, FileProblem{Text::DuelFileFull, {QString::number(MaxDuelRecords)}});
        return;
    }
    if (rec == -1) {
        DuelRecord record;
        for (int i = 1; i <= MaxPlayers; ++i)
            record.Names[i] = names[i];
        // A new record keeps the seat order, so slot j holds player j.
        record.Wins[winner] = 1;
        records.append(record);
    } else {
        DuelRecord &record = records[rec - 1];
        // The win goes to the slot holding the winner and stops at 32767, the largest count the
        // field can store.
        for (int j = 1; j <= MaxPlayers; ++j)
            if (DuelOrder[j] == winner && record.Wins[j] < 32767)
                ++record.Wins[j];
    }

    QByteArray bytes;
    // The whole file is rebuilt from the records and written out.
    bytes.reserve(records.size() * DuelRecordSize);
    for (const DuelRecord &record : std::as_const(records))
        bytes += encodeDuelRecord(record);
    // If writing fails, the problem is reported and the new count is lost.
    if (MaybeProblem problem = writeWholeFile(path, bytes))
        store.report(path, *problem);
}

void DuelWindow::show()
{
    ChangeGuard guard(g);
    // An open window is not reloaded, so its list stays as it was first read.
    if (!loaded)
        Form_Load();
    visible = true;
}

void DuelWindow::Form_Load()
{
    loaded = true;
    caption = QStringLiteral("Duel Scores");
    cmdOk.caption = QStringLiteral("OK");
    // The position depends on whether the game has one player or more.
    geometry = g.state.PlayerCount == 1 ? Geometry{500, 3500, 8100, 4000} : Geometry{3500, 4000, 8100, 4000};
    lstDuel.clear();
    const QString path = store.path(DuelScores::FileName);
    QList<DuelRecord> records;
    // After a read problem the list stays empty, but the window is still loaded, and show() still
    // makes it visible.
    if (MaybeProblem problem = readDuelFile(path, records)) {
        store.report(path, *problem);
        return;
    }
    for (const DuelRecord &record : std::as_const(records))
        lstDuel << duelListLine(record);
}

void DuelWindow::cmdOk_Click()
{
    ChangeGuard guard(g);
    // OK unloads the window, so the next show reads the file again.
    loaded = false;
    visible = false;
    lstDuel.clear();
}
