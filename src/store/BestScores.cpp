// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/BestScores.h"

#include "play/ComputerTurns.h"
#include "play/Game.h"
#include "store/ScoreFile.h"
#include "store/Store.h"

QString BestScores::listPath(Variant variant) const
{
    return store.path(ScoreFileName(variant));
}

MaybeProblem BestScores::readList(Variant variant, ScoreList &list) const
{
    const QString path = listPath(variant);
    const int columns = scoreColumns(variant);
    // A missing file gives a reset list dated by the store's clock and no problem. Nothing is
    // written here.
    if (isMissing(path)) {
        list = resetScoreList(columns, resetDateText(store.clock()));
        return std::nullopt;
    }
    QByteArray bytes;
    // The expected size of a list with this many columns is the read limit.
    if (MaybeProblem problem = readWholeFile(path, scoreFileSize(columns), bytes)) {
        // a longer file is damaged like any other of the wrong length
        if (problem->what == Text::FileTooLong)
            problem = FileProblem{Text::ScoreFileLength, {problem->details.value(0), QString::number(scoreFileSize(columns))}};
        return problem;
    }
    // A file of the right length can still fail to decode.
    return decodeScoreList(bytes, columns, list);
}

void BestScores::UpdateBestScores()
{
    GameState &s = g.state;
    const Variant kind = s.variant;
    const QString path = listPath(kind);

    ScoreList list;
    // An unreadable list is reported. The file is not rewritten and the window is not shown.
    if (MaybeProblem problem = readList(kind, list)) {
        store.report(path, *problem);
        return;
    }

    const QString date = scoreDateText(store.clock().date());
    QList<int> entered; // the players whose totals entered the list
    bool unknownLeftOut = false;
    QStringList hintedLeftOut; // their names
    // Only seats that have both a player and a sheet are looked at.
    for (int p = 1; p <= std::min(s.PlayerCount, g.sheetCount()); ++p) {
        if (g.computers.isComputer(p))
            continue; // the lists record people
        if (s.seatUnknown[p]) {
            unknownLeftOut = true; // the computer may have played this seat before the game was opened
            continue;
        }
        if (s.hintTaken[p]) {
            hintedLeftOut << g.PlayerNames[p].trimmed();
            continue;
        }
        SheetWindow &sheet = g.sheet(p);
        // A sheet with no result counts as 0.
        const int total = sheet.result.value_or(0);
        int i = 0;
        // i stops at the first entry whose total is not above the player's. With totals 300, 250,
        // 250 and a new 250, i is 1, so the newest 250 ranks above both older ones. A total below
        // every entry runs i to Entries and is not listed.
        while (i < ScoreList::Entries && total < list.ScoreTotals[i])
            ++i;
        if (i == ScoreList::Entries)
            continue;
        // Entries from i down move one place lower, and the last entry drops off.
        for (int k = ScoreList::Entries - 1; k > i; --k) {
            std::copy_n(&list.ScoreCells[k - 1][0][0], MaxColumns * SheetRows, &list.ScoreCells[k][0][0]);
            list.ScoreNames[k] = list.ScoreNames[k - 1];
            list.ScoreTotals[k] = list.ScoreTotals[k - 1];
            list.ScoreDates[k] = list.ScoreDates[k - 1];
        }
        for (int c = 0; c < MaxColumns; ++c)
            for (int r = 0; r < SheetRows; ++r)
                list.ScoreCells[i][c][r] = c < s.columns() ? sheet.griMain.value(r, c) : 0;
        list.ScoreNames[i] = g.PlayerNames[p];
        list.ScoreTotals[i] = total;
        list.ScoreDates[i] = date;
        entered << p;
    }
    // The merged list becomes the store's list even if the write below fails.
    store.list = list;

    if (MaybeProblem problem = writeWholeFile(path, encodeScoreList(list))) {
        store.report(path, *problem);
    } else {
        // a sheet shows the date of its entry only once the entry is kept
        for (int p : std::as_const(entered)) {
            g.sheet(p).lblDate = date;
            g.sheet(p).lblDateVisible = true;
        }
    }

    if (unknownLeftOut)
        g.ui.message(g.tr(Text::UnknownSeatsNotListed), QStringLiteral("Zarn"));
    if (!hintedLeftOut.isEmpty())
        g.ui.message(filledText(Text::HintedNotListed, g.language(), {hintedLeftOut.join(QStringLiteral(", "))}),
                     QStringLiteral("Zarn"));

    // Reloading the window with this variant reads the file again, so it shows what was written,
    // or the old list if the write failed.
    store.frmSco.Form_Unload();
    store.frmSco.Form_Load(kind);
    store.frmSco.visible = true;
    store.frmSco.requestFocus();
}
