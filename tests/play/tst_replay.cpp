// SPDX-License-Identifier: GPL-3.0-or-later
#include "AutoPlayer.h"
#include "FakeUi.h"
#include "GameFixture.h"
#include "HeadlessGame.h"
#include "Snapshot.h"
#include "play/DiceSource.h"
#include "play/MainMenu.h"
#include "play/NewGameFlow.h"
#include "play/ReplayModel.h"
#include "play/SavedPosition.h"

#include <QTest>

#include <map>

// The replay shows each position of a game as the game stood there, and
// never touches the game it came from.
class ReplayTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void positionsAreThoseOfTheGame_data()
    {
        QTest::addColumn<int>("players");
        QTest::addColumn<int>("variantOption");
        QTest::newRow("1 player, 4 columns, 5 dice") << 1 << 0;
        QTest::newRow("3 players, 4 columns, 6 dice") << 3 << 1;
        QTest::newRow("2 players, 6 columns") << 2 << 2;
    }

    // Every position of the replay is a moment the real game passed through,
    // taken as each move was entered; announcements, hand writes, checks and
    // undos included.
    void positionsAreThoseOfTheGame()
    {
        QFETCH(int, players);
        QFETCH(int, variantOption);
        HeadlessGame local(quint32(40 + players), players, variantOption);
        Game &game = local.game;
        std::map<int, QStringList> seen; // by the number of entries recorded
        seen[0] = gameMoment(game);
        AutoPlayer bot(game, 7, {true, true, true});
        // each handler a move goes through tells of it once it is done
        QObject::connect(&game, &Game::changed, &game, [&] {
            if (!seen.count(game.record.size()))
                seen[game.record.size()] = gameMoment(game);
        });
        QVERIFY(bot.playToEnd());
        const QStringList end = gameMoment(game);
        const std::vector<RecordEntry> entries = game.record.entries();

        ReplayModel replay(game.record);
        QVERIFY(!replay.broken());
        // one position for every moment a move was entered
        QCOMPARE(replay.moves() + 1, int(seen.size()));
        for (int at = 0; at <= replay.moves(); ++at) {
            replay.goTo(at);
            QCOMPARE(replay.position(), at);
            const int played = at == 0 ? 0 : replay.endEntryOf(at);
            QVERIFY2(seen.count(played), qPrintable(QStringLiteral("position %1").arg(at)));
            QCOMPARE(gameMoment(replay.game()), seen[played]);
            QVERIFY(!replay.describe(at, Language::English).isEmpty());
        }
        QCOMPARE(gameMoment(replay.game()), end);
        // the game it came from is as it was
        QCOMPARE(gameMoment(game), end);
        QCOMPARE(game.record.entries(), entries);
    }

    // First, last, back after forward, and positions out of range.
    void steppingBackAndForth()
    {
        HeadlessGame local(11, 2, variantIndex(Variant::FourSix));
        AutoPlayer bot(local.game, 11, {true, true, false});
        QVERIFY(bot.playToEnd());
        ReplayModel replay(local.game.record);
        const int last = replay.moves();
        QVERIFY(last > 100);

        replay.goTo(37);
        const QStringList at37 = gameMoment(replay.game());
        replay.goTo(36);
        const QStringList at36 = gameMoment(replay.game());
        QVERIFY(at36 != at37);

        struct Walk {
            const char *what;
            std::function<void()> steps;
            int expected;
        };
        const QList<Walk> walks = {
            {"first", [&] { replay.first(); }, 0},
            {"back at the first stays", [&] { replay.back(); }, 0},
            {"last", [&] { replay.last(); }, last},
            {"forward at the last stays", [&] { replay.forward(); }, last},
            {"forward then back", [&] { replay.goTo(30); for (int i = 0; i < 7; ++i) replay.forward(); replay.back(); }, 36},
            {"back from far ahead", [&] { replay.goTo(last); while (replay.position() > 37) replay.back(); }, 37},
            {"beyond either end", [&] { replay.goTo(-5); replay.goTo(last + 9); }, last},
        };
        for (const Walk &w : walks) {
            w.steps();
            QVERIFY2(replay.position() == w.expected, w.what);
        }
        replay.goTo(36);
        QCOMPARE(gameMoment(replay.game()), at36);
        replay.forward();
        QCOMPARE(gameMoment(replay.game()), at37);
        replay.first();
        for (int p = 1; p <= 2; ++p)
            QCOMPARE(replay.game().sheet(p).resultText(), QString());
        replay.last();
        QCOMPARE(gameMoment(replay.game()), gameMoment(local.game));
    }

    // Where a move of the record was made: the position before its first entry.
    void positionOfAnEntry()
    {
        HeadlessGame local(12, 1, variantIndex(Variant::FourFive));
        AutoPlayer bot(local.game, 12, {true, true, false});
        QVERIFY(bot.playToEnd());
        ReplayModel replay(local.game.record);
        for (int move = 1; move <= replay.moves(); ++move)
            for (int entry = replay.firstEntryOf(move); entry < replay.endEntryOf(move); ++entry)
                QCOMPARE(replay.positionBefore(entry), move - 1);
    }

    // Moves in words, with the players' names.
    void movesInWords()
    {
        GameFixture f(2, 1); // names P1, P2
        f.writeTurn(0, 1, {1, 2, 3, 4, 5, 6}); // Ones in the free column
        ReplayModel replay(f.game.record, {QStringLiteral("Ana"), QString()});
        QCOMPARE(replay.moves(), 2);
        QCOMPARE(replay.describe(0, Language::English), QStringLiteral("The start of the game"));
        QCOMPARE(replay.describe(1, Language::English), QStringLiteral("Ana throws 1 2 3 4 5 6"));
        QCOMPARE(replay.describe(2, Language::English), QStringLiteral("Ana writes Ones in the free column"));
        QCOMPARE(replay.describe(2, Language::Serbian), QStringLiteral("Ana upisuje jedinice, kolona slobodna"));
        // the same name twice (the computer's seats) is told apart by number
        ReplayModel twins(f.game.record, {QStringLiteral("Computer"), QStringLiteral("Computer")});
        QCOMPARE(twins.describe(1, Language::English), QStringLiteral("Computer 1 throws 1 2 3 4 5 6"));
        QCOMPARE(twins.playerName(2), QStringLiteral("Computer 2"));
    }

    // Replay is offered once the game on the table has a record with a move in it.
    void menuOffersReplay()
    {
        GameFixture f(2, 1);
        MainMenu menu(f.game);
        QVERIFY(!menu.enabled(MainMenu::mnuGameReplay));
        f.throwDice({1, 2, 3, 4, 5, 6});
        QVERIFY(menu.enabled(MainMenu::mnuGameReplay));
        // a game opened without its record cannot be played from its start
        SavedPosition plain = savedPositionOf(f.game);
        plain.record.clear();
        f.game.resume(plain);
        QVERIFY(!menu.enabled(MainMenu::mnuGameReplay));
    }
};

QTEST_GUILESS_MAIN(ReplayTest)
#include "tst_replay.moc"
