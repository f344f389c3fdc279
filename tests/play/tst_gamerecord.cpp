// SPDX-License-Identifier: GPL-3.0-or-later
#include "AutoPlayer.h"
#include "FakeUi.h"
#include "Snapshot.h"
#include "play/DiceFlow.h"
#include "play/DiceSource.h"
#include "play/NewGameFlow.h"
#include "play/RecordReplay.h"

#include <QTest>

namespace {

// A local game with random dice, started at once; `computers` lists the seats the computer plays.
struct LocalGame {
    FakeUi ui;
    RandomDiceSource dice;
    Game game{ui, dice};

    LocalGame(quint32 seed, int players, Variant variant, std::initializer_list<int> computers = {})
        : dice(seed)
    {
        game.menu.optionsStatistics = true;
        game.state.PendingPlayerCount = players;
        game.state.ColumnsOption = variant;
        for (int p : computers)
            game.computerChoice[p] = true;
        game.newGame.NewGame();
    }
};

int count(const GameRecord &record, RecordEntry::Kind kind, bool undoneOnly = false)
{
    int n = 0;
    for (const RecordEntry &e : record.entries())
        n += e.kind() == kind && (!undoneOnly || e.undone());
    return n;
}

int countUndone(const GameRecord &record)
{
    int n = 0;
    for (const RecordEntry &e : record.entries())
        n += e.undone();
    return n;
}

// The sheets of two games, cell by cell with their sums and totals, side by side.
QStringList allSheets(Game &game)
{
    QStringList lines;
    for (int p = 1; p <= game.sheetCount(); ++p)
        lines << sheetSnapshot(game, p) << game.sheet(p).resultText();
    return lines;
}

} // namespace

// Every game keeps a record of what happened in it, and playing the record
// again on a fresh game gives the same sheets.
class GameRecordTest : public QObject {
    Q_OBJECT

private:
    // Replays `game`'s record and compares the outcome with the game itself.
    void checkReplay(Game &game)
    {
        QVERIFY(game.record.complete());
        RecordReplay replay(game.record);
        QVERIFY2(replay.playToEnd(), qPrintable(QStringLiteral("stopped at entry %1 of %2")
                                                    .arg(replay.played()).arg(game.record.size())));
        auto &replayed = const_cast<Game &>(replay.game());
        QCOMPARE(allSheets(replayed), allSheets(game));
        QCOMPARE(replayed.state.CurrentPlayer, game.state.CurrentPlayer);
        QCOMPARE(replayed.state.GameOver, game.state.GameOver);
        QVERIFY(replaysTo(game.record, savedPositionOf(game)));
        // the stored form reads back as the same record
        const std::optional<GameRecord> back = GameRecord::fromCompact(game.record.compact());
        QVERIFY(back.has_value());
        QCOMPARE(back->entries(), game.record.entries());
    }

private Q_SLOTS:
    void replayGivesTheSameSheets_data()
    {
        QTest::addColumn<int>("players");
        QTest::addColumn<int>("variantOption");
        QTest::addColumn<bool>("decisions");
        for (Variant variant : AllVariants)
            for (int players = 1; players <= 4; ++players)
                for (bool decisions : {false, true})
                    QTest::addRow("variant %d, %d players%s", variantNumber(variant), players,
                                  decisions ? ", announce/hand/check/undo" : "")
                        << players << variantIndex(variant) << decisions;
    }

    // Whole automatic games; with decisions the player also announces, writes
    // by hand, checks and undoes, so the record holds every kind of entry.
    void replayGivesTheSameSheets()
    {
        QFETCH(int, players);
        QFETCH(int, variantOption);
        QFETCH(bool, decisions);
        const Variant variant = variantAt(variantOption);
        for (quint32 seed = 1; seed <= 2; ++seed) {
            LocalGame local(seed * 131 + quint32(players), players, variant);
            Game &game = local.game;
            AutoPlayer bot(game, seed, {decisions, decisions, decisions});
            QVERIFY(bot.playToEnd());
            checkReplay(game);
            if (QTest::currentTestFailed())
                return;
            const GameRecord &record = game.record;
            // one write that stood per player cell, and as many as were taken back besides
            const int cells = players * columnsOf(variant) * 12;
            QCOMPARE(count(record, RecordEntry::Kind::Write) - count(record, RecordEntry::Kind::Write, true), cells);
            // each undo marks exactly one entry
            QCOMPARE(count(record, RecordEntry::Kind::Undo), bot.undos());
            QCOMPARE(countUndone(record), bot.undos());
            if (decisions) {
                QVERIFY(bot.announcements() > 0 && bot.handWrites() > 0 && bot.undos() > 0 && bot.checks() > 0);
                QCOMPARE(count(record, RecordEntry::Kind::Announce), bot.announcements());
                QVERIFY(count(record, RecordEntry::Kind::WritePress) >= bot.handWrites());
            }
        }
    }

    // Computer seats record as people do.
    void computerSeatsRecordTheSameWay()
    {
        LocalGame local(5, 3, Variant::FourSix, {2, 3});
        AutoPlayer bot(local.game, 5, {true, true, true});
        QVERIFY(bot.playToEnd());
        int computerWrites = 0;
        for (const RecordEntry &e : local.game.record.entries())
            computerWrites += e.kind() == RecordEntry::Kind::Write && e.player() >= 2 && !e.undone();
        QCOMPARE(computerWrites, 2 * 4 * 12);
        checkReplay(local.game);
    }

    // A game opened from its position in the middle of a turn goes on with the
    // record that led to it; the turn dropped by the file is replayed as dropped.
    void resumedGameKeepsItsRecord()
    {
        LocalGame first(77, 2, Variant::SixSix);
        AutoPlayer bot(first.game, 77, {true, true, true});
        QVERIFY(!bot.playToEnd(400)); // stops in the middle of the game
        if (first.game.state.ThrowNumber == 1 && first.game.frmDices.cmdThrow.enabled)
            first.game.dice.cmdThrow_Click(); // a turn is under way when the game is saved
        QCOMPARE(first.game.record.at(first.game.record.size() - 1).kind(), RecordEntry::Kind::Throw);

        LocalGame second(78, 2, Variant::SixSix);
        second.game.resume(savedPositionOf(first.game));
        QCOMPARE(second.game.record.at(second.game.record.size() - 1).kind(), RecordEntry::Kind::Resume);
        AutoPlayer rest(second.game, 78, {true, true, true});
        QVERIFY(rest.playToEnd());
        checkReplay(second.game);

        // opened without a record, the game's record starts at the opened position
        LocalGame third(79, 2, Variant::SixSix);
        SavedPosition plain = savedPositionOf(first.game);
        plain.record.clear();
        third.game.resume(plain);
        QVERIFY(!third.game.record.complete());
        QVERIFY(third.game.record.compact().isEmpty());
    }

    // A record that does not fit the game it claims is not played past the
    // first entry that does not fit, and does not reach the game's sheets.
    void replayRefusesWhatDidNotHappen()
    {
        LocalGame local(9, 2, Variant::FourFive);
        AutoPlayer bot(local.game, 9, {true, true});
        QVERIFY(bot.playToEnd());
        const std::vector<RecordEntry> &entries = local.game.record.entries();
        const QByteArray good = local.game.record.compact();

        // the offset of each entry in the compact form
        QList<qsizetype> offsets;
        qsizetype at = 2;
        for (const RecordEntry &e : entries) {
            offsets << at;
            at += e.kind() == RecordEntry::Kind::Throw ? 4 : e.kind() == RecordEntry::Kind::Write || e.kind() == RecordEntry::Kind::Announce ? 2 : 1;
        }
        QCOMPARE(at, good.size());
        // a write that stood and the first throw after it, past the middle of the game
        int write = -1;
        for (int i = int(entries.size()) / 2; i + 1 < int(entries.size()) && write < 0; ++i)
            if (entries[size_t(i)].kind() == RecordEntry::Kind::Write && entries[size_t(i + 1)].kind() == RecordEntry::Kind::Throw)
                write = i;
        QVERIFY(write > 0);
        const int throwAt = write + 1;
        // the same player's first write, whose cell is taken by then
        int earlier = 0;
        while (entries[size_t(earlier)].kind() != RecordEntry::Kind::Write || entries[size_t(earlier)].undone()
               || entries[size_t(earlier)].player() != entries[size_t(write)].player())
            ++earlier;
        QVERIFY(earlier < write);

        struct Change {
            const char *what;
            std::function<void(QByteArray &)> change;
        };
        const QList<Change> changes = {
            {"a write into a cell already written", [&](QByteArray &b) { b[offsets[write] + 1] = good[offsets[earlier] + 1]; }},
            {"a throw by the other player", [&](QByteArray &b) { b[offsets[throwAt]] = char(b[offsets[throwAt]] ^ 0x08); }},
            {"dice kept before the first throw", [&](QByteArray &b) { b[offsets[throwAt] + 1] = char(b[offsets[throwAt] + 1] ^ 0x1F); }},
            {"an undo after a throw", [&](QByteArray &b) { b.insert(offsets[throwAt + 1], char(int(RecordEntry::Kind::Undo))); }},
            {"the last write missing: another position", [&](QByteArray &b) { b.chop(2); }},
            {"a write after the end", [&](QByteArray &b) { b.append(good.right(2)); }},
        };
        for (const Change &c : changes) {
            QByteArray bytes = good;
            c.change(bytes);
            const std::optional<GameRecord> record = GameRecord::fromCompact(bytes);
            QVERIFY2(record.has_value(), c.what); // well formed, but not this game
            QVERIFY2(!replaysTo(*record, savedPositionOf(local.game)), c.what);
        }
        // the record of another game does not play to this one's sheets
        LocalGame other(10, 2, Variant::FourFive);
        AutoPlayer otherBot(other.game, 10, {});
        QVERIFY(otherBot.playToEnd());
        QVERIFY(replaysTo(other.game.record, savedPositionOf(other.game)));
        QVERIFY(!replaysTo(other.game.record, savedPositionOf(local.game)));
    }

    // The stored form refuses what no game writes.
    void compactFormRefusesMalformedBytes_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        const int faces[MaxDice] = {1, 2, 3, 4, 5, 6};
        auto entryBytes = [](RecordEntry e, int size) {
            QByteArray b;
            for (int i = 0; i < size; ++i)
                b.append(char(quint8(e.bits() >> (8 * i))));
            return b;
        };
        const QByteArray fiveDice = entryBytes(RecordEntry::thrown(1, 0, faces, 5), 4);
        const QByteArray sixDice = entryBytes(RecordEntry::thrown(1, 0, faces, 6), 4);
        QTest::newRow("a sound throw") << QByteArray("\x00\x01", 2) + fiveDice; // the base the others spoil
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("variant 4") << QByteArray("\x03\x02", 2);
        QTest::newRow("no players") << QByteArray("\x00\x00", 2);
        QTest::newRow("five players") << QByteArray("\x00\x05", 2);
        QTest::newRow("throw cut short") << QByteArray("\x00\x01", 2) + fiveDice.left(3);
        QTest::newRow("unknown kind") << QByteArray("\x00\x01\x06", 3);
        QTest::newRow("high bits") << QByteArray("\x00\x01\x42", 3);
        QTest::newRow("player beyond the game") << QByteArray("\x00\x01\x0A", 3);
        QTest::newRow("face 0") << QByteArray("\x00\x01", 2) + QByteArray("\x00\x00\x00\x00", 4);
        QTest::newRow("a sixth die in a 5-dice game") << QByteArray("\x00\x01", 2) + sixDice;
        QTest::newRow("a sixth die kept in a 5-dice game")
            << QByteArray("\x00\x01", 2) + entryBytes(RecordEntry::thrown(1, 0x20, faces, 5), 4);
        QTest::newRow("write into a sum row") << QByteArray("\x00\x01\x03\x06", 4);
        QTest::newRow("write beyond the columns") << QByteArray("\x00\x01\x03\x80", 4);
        QTest::newRow("undo marked undone") << QByteArray("\x00\x01\x24", 3);
        QTest::newRow("too many entries")
            << QByteArray("\x00\x01", 2) + QByteArray(GameRecord::MaxEntries + 1, char(RecordEntry::Kind::WritePress));
    }

    void compactFormRefusesMalformedBytes()
    {
        QFETCH(QByteArray, bytes);
        const bool sound = QByteArrayView(QTest::currentDataTag()) == "a sound throw";
        QCOMPARE(GameRecord::fromCompact(bytes).has_value(), sound);
    }

    // Without undos a turn stores at most three throws, an announcement, a
    // press of Write and a write: 17 bytes, 4.9 kB for the longest game (four
    // players, six columns). Undos add their own entries, up to the cap.
    void recordStaysSmall()
    {
        LocalGame local(3, 4, Variant::SixSix);
        AutoPlayer bot(local.game, 3, {true, true, true});
        QVERIFY(bot.playToEnd());
        const GameRecord &record = local.game.record;
        const int turns = 4 * 6 * 12;
        int undoBytes = 0; // the undos and the entries they took back
        for (const RecordEntry &e : record.entries())
            if (e.undone() || e.kind() == RecordEntry::Kind::Undo)
                undoBytes += e.kind() == RecordEntry::Kind::Undo || e.kind() == RecordEntry::Kind::WritePress ? 1 : 2;
        QVERIFY(undoBytes > 0);
        QVERIFY(record.compact().size() - undoBytes <= 2 + 17 * turns);
        // and a record of endless undos stops, and says so, before it is too long to store
        GameRecord endless;
        endless.begin(Variant::SixSix, 4);
        const int faces[6] = {1, 2, 3, 4, 5, 6};
        const bool kept[6] = {};
        for (int i = 0; i <= GameRecord::MaxEntries; ++i)
            endless.thrown(1, kept, faces, 6);
        QVERIFY(endless.cut());
        QVERIFY(!endless.complete());
        QCOMPARE(endless.size(), GameRecord::MaxEntries);
        QVERIFY(2 + 4 * GameRecord::MaxEntries < 64 * 1024 - 64); // room for the trailer's frame and seats
    }
};

QTEST_GUILESS_MAIN(GameRecordTest)
#include "tst_gamerecord.moc"
