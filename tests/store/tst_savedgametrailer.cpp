// SPDX-License-Identifier: GPL-3.0-or-later
#include "AutoPlayer.h"
#include "StoreFixture.h"
#include "play/Advisor.h"
#include "play/ComputerTurns.h"
#include "play/NewGameFlow.h"
#include "store/SavedGameFile.h"
#include "store/SavedGameTrailer.h"
#include "play/RecordReplay.h"
#include "store/ScoreFile.h"

#include <QRandomGenerator>
#include <QTest>
#include <QtEndian>

#include <functional>

namespace {

// Files of one position, 2 players on 4 columns with 6 dice: player 1 wrote
// 2 in Ones of column 1, and player 2 is on turn. The first was written by the
// program before it knew trailers; the second by this program with player 2
// played by the computer; the third with player 1 having asked for a hint.
// None may change: every later Zarn reads them.
const QString OldFile = QStringLiteral(ZARN_TESTS_DIR "/store/golden/2p-4c6d-before-trailers.zrn");
const QString SeatsFile = QStringLiteral(ZARN_TESTS_DIR "/store/golden/2p-4c6d-computer-seat-2.zrn");
const QString HintFile = QStringLiteral(ZARN_TESTS_DIR "/store/golden/2p-4c6d-hint-player-1.zrn");
// The same three as this program writes them: the same fields, and a trailer
// with the seats when any is marked and the record of the game's moves.
const QString RecordFile = QStringLiteral(ZARN_TESTS_DIR "/store/golden/2p-4c6d-with-record.zrn");
const QString SeatsRecordFile = QStringLiteral(ZARN_TESTS_DIR "/store/golden/2p-4c6d-computer-seat-2-with-record.zrn");
const QString HintRecordFile = QStringLiteral(ZARN_TESTS_DIR "/store/golden/2p-4c6d-hint-player-1-with-record.zrn");
constexpr int FieldsSize = savedGameSize(2, 4);

QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Who played the golden position, beyond the cells.
enum class Golden { People, ComputerSecond, HintFirst };

// The golden position, played here.
void playGoldenPosition(StoreFixture &f, Golden who)
{
    f.game.state.computerSeat[2] = who == Golden::ComputerSecond;
    if (who == Golden::HintFirst)
        f.game.advisor.mnuGameHint_Click();
    f.writeTurn(Ones, 1, {1, 1, 2, 3, 4, 5});
}

// The trailer's bytes with its check recomputed, as a writer would make them
// after changing what it says.
QByteArray sealed(QByteArray trailerWithoutCheck)
{
    QByteArray check(4, '\0');
    qToLittleEndian<quint32>(crc32(trailerWithoutCheck), check.data());
    return trailerWithoutCheck + check;
}

QByteArray seatsTrailer(const QByteArray &fields, const QByteArray &sections, int version = TrailerVersion)
{
    LayoutBytes t;
    t.raw("ZRNT").i16(version);
    const int size = TrailerHeaderSize + int(sections.size()) + TrailerCheckSize;
    t.i16(size & 0xFFFF).i16(size >> 16);
    const quint32 game = crc32(fields);
    t.i16(int(game & 0xFFFF)).i16(int(game >> 16));
    t.raw(sections);
    return sealed(t.data);
}

QByteArray section(int tag, const QByteArray &body)
{
    return LayoutBytes().i16(tag).i16(int(body.size())).i16(0).raw(body).data;
}

// A 2-player game of 4 columns and 6 dice played for `steps` decisions by
// the automatic player, with announcements, hand writes, checks and undos.
void playFor(StoreFixture &f, quint32 seed, int steps)
{
    QRandomGenerator random(seed);
    QList<int> faces;
    for (int i = 0; i < 20000; ++i)
        faces << int(random.bounded(6)) + 1;
    f.diceSource.push(faces);
    AutoPlayer bot(f.game, seed, {true, true, true});
    bot.playToEnd(steps);
}

// The file with its trailer made again around `record` in place of the game's own.
QByteArray withRecord(const QByteArray &file, int fieldsSize, const QByteArray &record)
{
    const QByteArray fields = file.left(fieldsSize);
    return fields + seatsTrailer(fields, section(TrailerRecordTag, record));
}

bool anyComputer(const Game &g)
{
    for (int p = 1; p <= MaxPlayers; ++p)
        if (g.state.computerSeat[p])
            return true;
    return false;
}

} // namespace

// What a saved game keeps after the fields every Zarn reads: the computer seats.
class SavedGameTrailerTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void checksumIsTheCommonCrc32()
    {
        // the check value every CRC-32 (IEEE) implementation gives
        QCOMPARE(crc32("123456789"), quint32(0xCBF43926));
        QCOMPARE(crc32(QByteArray()), quint32(0));
    }

    void goldenFilesAreThisPosition()
    {
        // what the golden files hold is what play makes of the position today:
        // the earlier files' fields and seats, and the record behind them
        const std::tuple<Golden, QString, QString> files[] = {{Golden::People, OldFile, RecordFile},
                                                              {Golden::ComputerSecond, SeatsFile, SeatsRecordFile},
                                                              {Golden::HintFirst, HintFile, HintRecordFile}};
        for (const auto &[who, earlier, golden] : files) {
            StoreFixture f(2, 1);
            playGoldenPosition(f, who);
            f.saveAs(QStringLiteral("g.zrn"));
            const QByteArray today = f.bytes(QStringLiteral("g.zrn"));
            QCOMPARE(today.toHex(), contentOf(golden).toHex());
            QCOMPARE(today.left(FieldsSize).toHex(), contentOf(OldFile).toHex());
            SavedGame before, now;
            QVERIFY(!decodeSavedGame(contentOf(earlier), before));
            QVERIFY(!decodeSavedGame(today, now));
            for (int p = 0; p < 2; ++p)
                QCOMPARE(now.players[p].marks, before.players[p].marks);
            // the earlier file has no record; today's plays to its position
            QVERIFY(!before.record.started());
            QVERIFY(now.record.complete());
            QCOMPARE(now.record.entries(), f.game.record.entries());
        }
    }

    void fileWithoutTrailerOpensAsBefore()
    {
        StoreFixture f(1, 0);
        const QByteArray old = contentOf(OldFile);
        QCOMPARE(old.size(), FieldsSize);
        f.writeBytes(QStringLiteral("old.zrn"), old);
        QVERIFY(f.store.savedGames.openFile(f.path(QStringLiteral("old.zrn"))));
        QVERIFY(f.ui.messages.isEmpty());
        QVERIFY(!anyComputer(f.game));
        QCOMPARE(f.game.computers.sheetLabel(2), QString());
        QCOMPARE(f.cell(Ones, 1, 1), QStringLiteral("2"));
        QCOMPARE(f.game.state.CurrentPlayer, 2);

        // written back and saved again: still exactly the old layout, the counter raised twice
        f.store.savedGames.mnuGameSave_Click();
        QByteArray expected = old;
        qToLittleEndian<qint16>(3, expected.data() + FieldsSize - 2);
        QCOMPARE(f.bytes(QStringLiteral("old.zrn")).toHex(), expected.toHex());
    }

    void computerSeatsSurviveSaveAndOpen()
    {
        const QByteArray file = contentOf(SeatsFile);
        // a reader that knows only the fields finds them byte for byte as the
        // old program wrote them, and reads exactly the old game
        QCOMPARE(file.left(FieldsSize).toHex(), contentOf(OldFile).toHex());
        QVERIFY(file.size() > FieldsSize);
        QCOMPARE(file.mid(FieldsSize, 4), QByteArray("ZRNT"));

        StoreFixture f(1, 0);
        f.writeBytes(QStringLiteral("seats.zrn"), file);
        QVERIFY(f.store.savedGames.openFile(f.path(QStringLiteral("seats.zrn"))));
        QVERIFY(f.ui.messages.isEmpty());
        QVERIFY(!f.game.state.computerSeat[1]);
        QVERIFY(f.game.state.computerSeat[2]);
        QCOMPARE(f.game.computers.sheetLabel(2), QStringLiteral("Computer"));
        // the computer has the turn, and takes it
        QCOMPARE(f.game.state.CurrentPlayer, 2);
        QVERIFY(f.game.computers.waiting());
        for (int steps = 0; f.game.state.CurrentPlayer == 2 && steps < 40; ++steps)
            f.game.computers.stepNow();
        QCOMPARE(f.game.state.CurrentPlayer, 1);

        // the write-back kept the seat, behind the same fields a field-only reader takes
        const QByteArray back = f.bytes(QStringLiteral("seats.zrn"));
        SavedGame fieldsOnly, whole;
        TrailerFault fault = TrailerFault::Damaged;
        QVERIFY(!decodeSavedGame(back.left(FieldsSize), fieldsOnly));
        QVERIFY(!decodeSavedGame(back, whole, &fault));
        QCOMPARE(fault, TrailerFault::None);
        QVERIFY(whole.players[1].marks.computer && !whole.players[0].marks.computer);
        QVERIFY(!fieldsOnly.players[1].marks.computer);
        QCOMPARE(encodeSavedGameFields(fieldsOnly), encodeSavedGameFields(whole));
    }

    // A hint taken stays with the game through Save and Open, behind the
    // fields every reader takes, and keeps its player out of the lists.
    void hintSurvivesSaveAndOpen()
    {
        const QByteArray file = contentOf(HintFile);
        QCOMPARE(file.left(FieldsSize).toHex(), contentOf(OldFile).toHex());
        QCOMPARE(file.mid(FieldsSize, 4), QByteArray("ZRNT"));

        StoreFixture f(1, 0);
        f.writeBytes(QStringLiteral("hint.zrn"), file);
        QVERIFY(f.store.savedGames.openFile(f.path(QStringLiteral("hint.zrn"))));
        QVERIFY(f.ui.messages.isEmpty());
        QVERIFY(f.game.state.hintTaken[1]);
        QVERIFY(!f.game.state.hintTaken[2]);
        QVERIFY(!anyComputer(f.game));
        // written back with its raised counter, still marked
        SavedGame read;
        TrailerFault fault = TrailerFault::Damaged;
        QVERIFY(!decodeSavedGame(f.bytes(QStringLiteral("hint.zrn")), read, &fault));
        QCOMPARE(read.SaveLoadCount, 2);
        QCOMPARE(fault, TrailerFault::None);
        QVERIFY(read.players[0].marks.hinted && !read.players[1].marks.hinted);

        // played to the end without another hint: player 2 alone enters the list
        f.writeTurn(Ones, 1, {1, 2, 3, 4, 5, 6}); // player 2's turn, then player 1's
        for (int p = 1; p <= 2; ++p)
            f.fillAllBut(ZarnRow, 3, p);
        f.writeTurn(ZarnRow, 3, {3, 3, 3, 3, 3, 1});
        f.writeTurn(ZarnRow, 3, {2, 2, 2, 2, 2, 1});
        QVERIFY(f.game.state.GameOver);
        ScoreList list;
        QVERIFY(!f.store.bestScores.readList(Variant::FourSix, list));
        QCOMPARE(list.ScoreNames[0].trimmed(), f.game.PlayerNames[2].trimmed());
        QCOMPARE(list.ScoreTotals[1], 0);
        QCOMPARE(f.ui.messages.size(), 1);
        QVERIFY(f.ui.messages.first().contains(f.game.PlayerNames[1].trimmed()));
    }

    void newGameWithoutComputersWritesNoSeats()
    {
        StoreFixture f(2, 1);
        f.writeBytes(QStringLiteral("seats.zrn"), contentOf(SeatsFile));
        QVERIFY(f.store.savedGames.openFile(f.path(QStringLiteral("seats.zrn")))); // a computer seat before
        f.game.newGame.NewGame();
        f.game.frmNames.cmdOk_Click();
        f.game.frmNames.cmdOk_Click();
        QVERIFY(!anyComputer(f.game));
        f.saveAs(QStringLiteral("people.zrn"));
        // the trailer holds the new game's record alone: no seats section
        const QByteArray file = f.bytes(QStringLiteral("people.zrn"));
        const QByteArray fields = file.left(FieldsSize);
        QCOMPARE(file, fields + seatsTrailer(fields, section(TrailerRecordTag, f.game.record.compact())));
    }

    void unusableTrailerOpensTheGameWithoutIt_data()
    {
        QTest::addColumn<std::function<QByteArray(const QByteArray &fields, const QByteArray &trailer)>>("damage");
        QTest::addColumn<int>("reason");
        using D = std::function<QByteArray(const QByteArray &, const QByteArray &)>;
        const QByteArray seat2 = section(TrailerSeatsTag, QByteArray("\x00\x01", 2));
        QTest::newRow("cut in its header") << D([](const QByteArray &f, const QByteArray &t) { return f + t.left(9); })
                                           << int(Text::TrailerCutShort);
        QTest::newRow("cut before its check") << D([](const QByteArray &f, const QByteArray &t) { return f + t.chopped(2); })
                                              << int(Text::TrailerCutShort);
        QTest::newRow("a seat changed") << D([](const QByteArray &f, QByteArray t) {
            t[TrailerHeaderSize + TrailerSectionHeaderSize] = '\x01';
            return f + t;
        }) << int(Text::TrailerDamaged);
        QTest::newRow("its size beyond the limit") << D([](const QByteArray &f, QByteArray t) {
            qToLittleEndian<quint32>(MaxTrailerSize + 1, t.data() + 6);
            return f + t;
        }) << int(Text::TrailerDamaged);
        QTest::newRow("a newer version") << D([seat2](const QByteArray &f, const QByteArray &) {
            return f + seatsTrailer(f, seat2, TrailerVersion + 1);
        }) << int(Text::TrailerNewer);
        QTest::newRow("an unknown seat mark") << D([](const QByteArray &f, const QByteArray &) {
            return f + seatsTrailer(f, section(TrailerSeatsTag, QByteArray("\x00\x80", 2)));
        }) << int(Text::TrailerDamaged);
        QTest::newRow("seats of three players") << D([](const QByteArray &f, const QByteArray &) {
            return f + seatsTrailer(f, section(TrailerSeatsTag, QByteArray("\x00\x01\x01", 3)));
        }) << int(Text::TrailerDamaged);
        QTest::newRow("the seats twice") << D([seat2](const QByteArray &f, const QByteArray &) {
            return f + seatsTrailer(f, seat2 + seat2);
        }) << int(Text::TrailerDamaged);
        const QByteArray record = section(TrailerRecordTag, QByteArray("\x01\x02", 2));
        QTest::newRow("the record twice") << D([seat2, record](const QByteArray &f, const QByteArray &) {
            return f + seatsTrailer(f, seat2 + record + record);
        }) << int(Text::TrailerDamaged);
        QTest::newRow("an empty record") << D([seat2](const QByteArray &f, const QByteArray &) {
            return f + seatsTrailer(f, seat2 + section(TrailerRecordTag, QByteArray()));
        }) << int(Text::TrailerDamaged);
        QTest::newRow("a section longer than the trailer") << D([](const QByteArray &f, const QByteArray &) {
            return f + seatsTrailer(f, LayoutBytes().i16(TrailerSeatsTag).i16(9).i16(0).raw("\x00\x01").data);
        }) << int(Text::TrailerDamaged);
        // a program that knows only the fields opened it, raised the count in
        // place and left the trailer as it was
        QTest::newRow("the fields rewritten in place") << D([](QByteArray f, const QByteArray &t) {
            qToLittleEndian<qint16>(2, f.data() + FieldsSize - 2);
            return f + t;
        }) << int(Text::TrailerOtherGame);
    }

    void unusableTrailerOpensTheGameWithoutIt()
    {
        QFETCH(std::function<QByteArray(const QByteArray &, const QByteArray &)>, damage);
        QFETCH(int, reason);
        const QByteArray golden = contentOf(SeatsFile);
        const QByteArray file = damage(golden.left(FieldsSize), golden.mid(FieldsSize));

        StoreFixture f(1, 0);
        f.writeBytes(QStringLiteral("d.zrn"), file);
        QVERIFY(f.store.savedGames.openFile(f.path(QStringLiteral("d.zrn"))));
        QCOMPARE(f.game.sheetCount(), 2);
        QCOMPARE(f.cell(Ones, 1, 1), QStringLiteral("2"));
        // said once, with its reason, and nobody is played by the computer
        QCOMPARE(f.ui.messages,
                 QStringList(QStringLiteral("Zarn: ")
                             + filledText(Text::SavedGameTrailerLost, Language::English,
                                          {QDir::toNativeSeparators(f.path(QStringLiteral("d.zrn"))),
                                           text(Text(reason), Language::English)})));
        QVERIFY(!anyComputer(f.game));
        QVERIFY(f.game.state.seatUnknown[1] && f.game.state.seatUnknown[2]);
        QCOMPARE(f.game.computers.sheetLabel(2), QString());

        // the write-back says so in a sound trailer of its own, behind the same fields
        const QByteArray back = f.bytes(QStringLiteral("d.zrn"));
        QCOMPARE(back.left(FieldsSize - 2), file.left(FieldsSize - 2));
        SavedGame read;
        TrailerFault fault = TrailerFault::Damaged;
        QVERIFY(!decodeSavedGame(back, read, &fault));
        QCOMPARE(fault, TrailerFault::None);
        QVERIFY(read.players[0].marks.seatUnknown && read.players[1].marks.seatUnknown);
        QVERIFY(!read.players[1].marks.computer);
    }

    // The record goes with the game through Save and Open, behind the fields
    // every reader takes, and goes on from where the file left it.
    void recordSurvivesSaveAndOpen()
    {
        StoreFixture f(2, 1);
        playFor(f, 41, 300);
        QVERIFY(!f.game.state.GameOver);
        f.saveAs(QStringLiteral("r.zrn"));
        const QByteArray file = f.bytes(QStringLiteral("r.zrn"));
        const int fieldsSize = savedGameSize(2, 4);
        QCOMPARE(file.mid(fieldsSize, 4), QByteArray("ZRNT"));
        // a reader of the fields alone finds the same game
        SavedGame fieldsOnly, whole;
        QVERIFY(!decodeSavedGame(file.left(fieldsSize), fieldsOnly));
        QVERIFY(!decodeSavedGame(file, whole));
        QCOMPARE(encodeSavedGameFields(fieldsOnly), encodeSavedGameFields(whole));
        QVERIFY(!fieldsOnly.record.started());
        QCOMPARE(whole.record.entries(), f.game.record.entries());

        StoreFixture other(1, 0);
        QVERIFY(other.store.savedGames.openFile(f.path(QStringLiteral("r.zrn"))));
        QVERIFY(other.ui.messages.isEmpty());
        QCOMPARE(other.game.record.size(), f.game.record.size() + 1); // and the fresh turn
        playFor(other, 42, 100000);
        QVERIFY(other.game.state.GameOver);
        other.store.savedGames.mnuGameSave_Click();
        SavedGame finished;
        QVERIFY(!decodeSavedGame(f.bytes(QStringLiteral("r.zrn")), finished)); // the file it was opened from
        QVERIFY(finished.finished());
        QCOMPARE(finished.record.entries(), other.game.record.entries());
        QVERIFY(replaysTo(finished.record, finished));
    }

    // A record that does not lead to the fields' position is dropped: the
    // game opens as its sheets stand, the player is told once, and the file
    // written back keeps the fields without it.
    void recordThatDoesNotPlayIsDropped_data()
    {
        QTest::addColumn<QByteArray>("file");
        StoreFixture f(2, 1);
        playFor(f, 43, 200);
        f.saveAs(QStringLiteral("good.zrn"));
        const QByteArray good = f.bytes(QStringLiteral("good.zrn"));
        const int fieldsSize = savedGameSize(2, 4);
        const QByteArray record = f.game.record.compact();
        QCOMPARE(good, good.left(fieldsSize) + seatsTrailer(good.left(fieldsSize), section(TrailerRecordTag, record)));

        StoreFixture g(2, 1); // another game of the same kind
        playFor(g, 44, 200);
        QByteArray illegal = record;
        illegal.insert(2 + 4, char(RecordEntry::Kind::Undo)); // an undo right after the first throw
        // the record up to its last write that stood: it plays, to sheets without that write
        GameRecord shorter;
        shorter.begin(Variant::FourSix, 2);
        int lastWrite = f.game.record.size() - 1;
        while (f.game.record.at(lastWrite).kind() != RecordEntry::Kind::Write || f.game.record.at(lastWrite).undone())
            --lastWrite;
        for (int i = 0; i < lastWrite; ++i)
            shorter.add(f.game.record.at(i));
        QTest::newRow("a move the rules do not allow") << withRecord(good, fieldsSize, illegal);
        QTest::newRow("the last write missing") << withRecord(good, fieldsSize, shorter.compact());
        QTest::newRow("another game's record") << withRecord(good, fieldsSize, g.game.record.compact());
        QTest::newRow("cut inside an entry") << withRecord(good, fieldsSize, record + QByteArray(1, '\0'));
        QTest::newRow("an unknown entry") << withRecord(good, fieldsSize, record + QByteArray("\x07", 1));
        QTest::newRow("another variant") << withRecord(good, fieldsSize, QByteArray("\x02", 1) + record.mid(1));
        QTest::newRow("three players") << withRecord(good, fieldsSize, record.left(1) + "\x03" + record.mid(2));
        QTest::newRow("more entries than a record holds")
            << withRecord(good, fieldsSize, record + QByteArray(GameRecord::MaxEntries, char(RecordEntry::Kind::WritePress)));
    }

    void recordThatDoesNotPlayIsDropped()
    {
        QFETCH(QByteArray, file);
        StoreFixture f(1, 0);
        f.writeBytes(QStringLiteral("d.zrn"), file);
        const int fieldsSize = savedGameSize(2, 4);
        SavedGame fields;
        QVERIFY(!decodeSavedGame(file.left(fieldsSize), fields));

        QVERIFY(f.store.savedGames.openFile(f.path(QStringLiteral("d.zrn"))));
        QCOMPARE(f.ui.messages,
                 QStringList(QStringLiteral("Zarn: ")
                             + filledText(Text::SavedGameRecordDropped, Language::English,
                                          {QDir::toNativeSeparators(f.path(QStringLiteral("d.zrn")))})));
        QVERIFY(sameSheets(savedPositionOf(f.game), fields));
        QVERIFY(!f.game.record.started());
        QVERIFY(!f.game.state.seatUnknown[1]); // the seats were sound
        // written back with the raised counter and without the record
        const QByteArray back = f.bytes(QStringLiteral("d.zrn"));
        QCOMPARE(back.left(fieldsSize - 2), file.left(fieldsSize - 2));
        QCOMPARE(back.size(), fieldsSize);
    }

    void sectionsOfLaterVersionsAreSkipped()
    {
        const QByteArray fields = contentOf(OldFile);
        const QByteArray file = fields
            + seatsTrailer(fields, section(77, "a record of the game") + section(TrailerSeatsTag, QByteArray("\x00\x01", 2)));
        StoreFixture f(1, 0);
        f.writeBytes(QStringLiteral("later.zrn"), file);
        QVERIFY(f.store.savedGames.openFile(f.path(QStringLiteral("later.zrn"))));
        QVERIFY(f.ui.messages.isEmpty());
        QVERIFY(f.game.state.computerSeat[2]);
    }

    void leftoversAfterTheFieldsAreNoTrailer()
    {
        // an earlier, longer save written over in place
        StoreFixture f(1, 0);
        f.writeBytes(QStringLiteral("tail.zrn"), contentOf(OldFile) + QByteArray(200, '\x7f'));
        QVERIFY(f.store.savedGames.openFile(f.path(QStringLiteral("tail.zrn"))));
        QVERIFY(f.ui.messages.isEmpty());
        QVERIFY(!f.game.state.seatUnknown[1]);
    }

    void aComputersGameDoesNotEnterTheListsAfterOpen()
    {
        // one player, the computer, saved and opened again
        StoreFixture f(1, 1);
        f.game.state.computerSeat[1] = true;
        f.saveAs(QStringLiteral("c.zrn"));

        StoreFixture other(1, 1);
        QVERIFY(other.store.savedGames.openFile(f.path(QStringLiteral("c.zrn"))));
        QVERIFY(other.game.state.computerSeat[1]);
        other.fillAllBut(ZarnRow, 3, 1); // its last write is due
        for (int steps = 0; !other.game.state.GameOver && steps < 40; ++steps)
            other.game.computers.stepNow();
        QVERIFY(other.game.state.GameOver);
        QVERIFY(other.ui.messages.isEmpty());
        ScoreList list;
        QVERIFY(!other.store.bestScores.readList(Variant::FourSix, list));
        QCOMPARE(list.ScoreTotals[0], 0);
        QVERIFY(!other.sheet(1).lblDateVisible);
    }

    void aGameWhoseSeatsWereLostDoesNotEnterTheLists()
    {
        StoreFixture f(1, 1);
        f.game.state.computerSeat[1] = true;
        f.saveAs(QStringLiteral("lost.zrn"));
        QByteArray file = f.bytes(QStringLiteral("lost.zrn"));
        file[file.size() - 1] = char(file[file.size() - 1] ^ 1); // the trailer's check

        StoreFixture other(1, 1);
        other.writeBytes(QStringLiteral("lost.zrn"), file);
        QVERIFY(other.store.savedGames.openFile(other.path(QStringLiteral("lost.zrn"))));
        QCOMPARE(other.ui.messages.size(), 1);
        // a person plays the seat now, to the end
        other.fillAllBut(ZarnRow, 3, 1);
        other.writeTurn(ZarnRow, 3, {3, 3, 3, 3, 3, 1});
        QVERIFY(other.game.state.GameOver);
        QCOMPARE(other.ui.messages.size(), 2);
        QCOMPARE(other.ui.messages.last(), QStringLiteral("Zarn: ") + text(Text::UnknownSeatsNotListed, Language::English));
        ScoreList list;
        QVERIFY(!other.store.bestScores.readList(Variant::FourSix, list));
        QCOMPARE(list.ScoreTotals[0], 0);
        QVERIFY(!other.sheet(1).lblDateVisible);
    }
};

QTEST_GUILESS_MAIN(SavedGameTrailerTest)
#include "tst_savedgametrailer.moc"
