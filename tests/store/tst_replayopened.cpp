// SPDX-License-Identifier: GPL-3.0-or-later
#include "AutoPlayer.h"
#include "StoreFixture.h"
#include "play/MainMenu.h"
#include "play/ReplayModel.h"

#include <QTest>

#include <map>

// A game saved and opened again replays from its first throw: the moves
// made before the save show the moments they showed then, and the replay
// ends where the opened game stands.
class ReplayOpenedTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void savedGameReplaysFromItsStart()
    {
        StoreFixture first(2, 2);
        // Keyed by the record's size when a moment was captured, so each key marks how many
        // entries had been played by then.
        std::map<int, QStringList> seen;
        seen[0] = gameMoment(first.game);
        AutoPlayer bot(first.game, 21, {true, true, false});
        QObject::connect(&first.game, &Game::changed, &first.game, [&] {
            // Keeps only the first moment seen at each record size; later changes that add no
            // entry don't overwrite it.
            if (!seen.count(first.game.record.size()))
                seen[first.game.record.size()] = gameMoment(first.game);
        });
        QVERIFY(!bot.playToEnd(300)); // stops part way
        first.saveAs(QStringLiteral("part.zrn"));
        // Only moves that end within these entries were played before the save and have a captured
        // moment to compare against.
        const int savedEntries = first.game.record.size();

        StoreFixture second(1, 0);
        second.store.savedGames.mnuGameOpen_Click();
        second.chooser.reply(first.path(QStringLiteral("part.zrn")));
        QCOMPARE(second.game.state.PlayerCount, 2);
        QVERIFY(MainMenu(second.game).enabled(MainMenu::mnuGameReplay));
        AutoPlayer rest(second.game, 22, {true, true, false});
        QVERIFY(rest.playToEnd());

        ReplayModel replay(second.game.record);
        QVERIFY(!replay.broken());
        int compared = 0;
        // Move 0 is the start, with no entries; the loop stops at the first move that ends past
        // the saved entries.
        for (int at = 0; at <= replay.moves() && (at == 0 || replay.endEntryOf(at) <= savedEntries); ++at) {
            replay.goTo(at);
            const int played = at == 0 ? 0 : replay.endEntryOf(at);
            QVERIFY(seen.count(played));
            QCOMPARE(gameMoment(replay.game()), seen[played]);
            ++compared;
        }
        // At least 51 positions must match, so a replay that stops early fails.
        QVERIFY(compared > 50);
        replay.last();
        for (int p = 1; p <= 2; ++p)
            QCOMPARE(sheetSnapshot(const_cast<Game &>(replay.game()), p), sheetSnapshot(second.game, p));
        QVERIFY(replay.game().state.GameOver);
    }
};

QTEST_GUILESS_MAIN(ReplayOpenedTest)
#include "tst_replayopened.moc"
