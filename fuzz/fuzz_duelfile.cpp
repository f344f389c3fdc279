// SPDX-License-Identifier: GPL-3.0-or-later
// The duel reader: any bytes as "duel.sco". What it refuses is reported and
// left alone; what it takes writes back byte for byte, lists one line per
// group and counts the next win in the right record.
#include "FuzzSupport.h"

#include "GameFixture.h"
#include "store/DuelFile.h"
#include "store/Store.h"
#include "texts/CodePage.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Fuzz::setUp();
    Fuzz::clearScratch();
    const QByteArray bytes = Fuzz::bytesOf(data, size);

    QList<DuelRecord> records;
    const bool sound = !decodeDuelFile(bytes, records);
    if (sound) {
        QByteArray written;
        for (const DuelRecord &record : std::as_const(records)) {
            written += encodeDuelRecord(record);
            duelListLine(record);
        }
        if (written != bytes)
            Fuzz::broken("a duel file changes when read and written back");
    }

    // A game of two to four players whose names may stand in the file.
    const int players = 2 + int(size % 3);
    GameFixture f(players, 1);
    Game &g = f.game;
    Store store(g);
    store.attach(Fuzz::scratchDir());
    if (sound && !records.isEmpty()) {
        // the names of a record, in a shifted order, so that one group is found
        const DuelRecord &record = records[int(size % records.size())];
        for (int p = 1; p <= MaxPlayers; ++p)
            g.PlayerNames[p] = nameFromField(record.Names[(p + int(size)) % MaxPlayers + 1]);
    }
    for (int p = 1; p <= players; ++p)
        g.sheet(p).result = 10 * p + int(size % 7);
    const QString path = Fuzz::putFile(QStringLiteral("duel.sco"), bytes);

    store.frmDuel.show();
    const qsizetype lines = store.frmDuel.lstDuel.size();
    if ((sound ? lines != records.size() : lines != 0) || sound != f.ui.messages.isEmpty())
        Fuzz::broken("the duel list does not match what the reader said", f.ui.messages.join(u'\n'));
    store.UpdateDuelScore();

    const QByteArray after = Fuzz::fileBytes(path);
    if (!sound) {
        if (after != bytes)
            Fuzz::broken("a damaged duel file was changed");
        return 0;
    }
    QList<DuelRecord> updated;
    if (decodeDuelFile(after, updated))
        Fuzz::broken("the duel file was written in a form it cannot read");
    if (updated.size() < records.size() || updated.size() > records.size() + 1)
        Fuzz::broken("a win added or lost records");
    int before = 0, now = 0;
    for (const DuelRecord &record : std::as_const(records))
        for (int i = 1; i <= MaxPlayers; ++i)
            before += record.Wins[i];
    for (const DuelRecord &record : std::as_const(updated))
        for (int i = 1; i <= MaxPlayers; ++i)
            now += record.Wins[i];
    if (now != before + 1 && now != before)
        Fuzz::broken("one game counted other than one win", QStringLiteral("%1 -> %2").arg(before).arg(now));
    return 0;
}
