// SPDX-License-Identifier: GPL-3.0-or-later
// The best-score reader: any bytes as a list file. What it refuses is reported
// and left alone; what it takes reads the same once written, shows its ten
// lines and sheets, and takes a finished game's players in.
#include "FuzzSupport.h"

#include "GameFixture.h"
#include "store/ScoreFile.h"
#include "store/Store.h"


namespace {

bool same(const ScoreList &a, const ScoreList &b)
{
    if (a.columns != b.columns)
        return false;
    for (int i = 0; i < ScoreList::Entries; ++i) {
        if (a.ScoreNames[i] != b.ScoreNames[i] || a.ScoreTotals[i] != b.ScoreTotals[i]
            || a.ScoreDates[i] != b.ScoreDates[i])
            return false;
        for (int c = 0; c < a.columns; ++c)
            for (int r = 0; r < SheetRows; ++r)
                if (a.ScoreCells[i][c][r] != b.ScoreCells[i][c][r])
                    return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Fuzz::setUp();
    Fuzz::clearScratch();
    const QByteArray bytes = Fuzz::bytesOf(data, size);
    const Variant kind = bytes.size() == scoreFileSize(6) ? Variant::SixSix
                         : (!bytes.isEmpty() && (bytes[0] & 1) ? Variant::FourSix : Variant::FourFive);

    ScoreList list;
    const bool sound = !decodeScoreList(bytes, scoreColumns(kind), list);
    if (sound) {
        ScoreList again;
        if (decodeScoreList(encodeScoreList(list), list.columns, again))
            Fuzz::broken("a list that was read cannot be read back once written");
        if (!same(list, again))
            Fuzz::broken("a list changes when written and read again");
    }

    // The best-scores window shows the list and every entry as a sheet.
    GameFixture f(kind == Variant::FourFive ? 2 : 3, variantIndex(kind));
    Game &g = f.game;
    Store store(g);
    store.attach(Fuzz::scratchDir());
    store.clock = [] { return QDateTime(QDate(2026, 12, 5), QTime(15, 4, 5)); };
    const QString path = Fuzz::putFile(ScoreFileName(kind), bytes);
    store.frmSco.showList(kind);
    if (sound != (store.frmSco.lstScores.size() == ScoreList::Entries) || sound != f.ui.messages.isEmpty())
        Fuzz::broken("the list shown does not match what the reader said", f.ui.messages.join(u'\n'));
    for (int i = 0; i < store.frmSco.lstScores.size(); ++i) {
        store.frmSco.lstScores_Click(i);
        store.frmSco.cmdShow_Click();
    }
    store.frmSco.cmdClose_Click();

    // A finished game's players enter the list; the file must stay readable.
    const int totals[] = {0, 1, -3, 1900, 77}; // totals a sheet can reach
    for (int p = 1; p <= g.sheetCount(); ++p)
        g.sheet(p).result = totals[(p + int(size)) % 5];
    store.UpdateBestScores();
    ScoreList after;
    const MaybeProblem problem = decodeScoreList(Fuzz::fileBytes(path), scoreColumns(kind), after);
    if (sound && problem)
        Fuzz::broken("the list was written in a form it cannot read");
    if (!sound && Fuzz::fileBytes(path) != bytes)
        Fuzz::broken("a damaged list was changed");
    return 0;
}
