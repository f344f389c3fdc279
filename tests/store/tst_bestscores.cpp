// SPDX-License-Identifier: GPL-3.0-or-later
#include "StoreFixture.h"
#include "play/Advisor.h"
#include "play/ComputerTurns.h"
#include "store/ScoreFile.h"
#include "store/Scrambling.h"

#include <QLocale>
#include <QRandomGenerator>
#include <QTest>

namespace {

// A list of ten entries with the given totals, named E0..E9 top down.
ScoreList listWith(const QList<int> &totals, int columns = 4)
{
    // A fresh list is the base, so each entry starts with reset cells and dates.
    ScoreList list = resetScoreList(columns, QStringLiteral("then"));
    for (int i = 0; i < ScoreList::Entries; ++i) {
        // Names are padded to the 20 characters of the stored field, as the decoder returns them.
        list.ScoreNames[i] = QStringLiteral("E%1").arg(i).leftJustified(20);
        // value() gives 0 past the end of `totals`, so a short list fills the remaining entries
        // with total 0.
        list.ScoreTotals[i] = totals.value(i);
        // Each entry gets one filled cell, Ones of column 0.
        list.ScoreCells[i][0][Ones] = 1;
    }
    return list;
}

QStringList namesOf(const ScoreList &list)
{
    QStringList names;
    // Padding is trimmed so that names compare without their 20-character width.
    for (const QString &name : list.ScoreNames)
        names << name.trimmed();
    return names;
}

int stored(int value)
{
    // A cell is stored with CellMask: an empty or zero value is CellMask itself, any other value
    // is XORed with it. Example: 3 is stored as 3 ^ CellMask.
    return value == 0 ? CellMask : value ^ CellMask;
}

// Both players' sheets full but the Zarn row of the announce column.
void leaveOneCellEach(StoreFixture &f)
{
    // One cell is left open per player, so one write each ends the game.
    for (int p = 1; p <= 2; ++p)
        f.fillAllBut(ZarnRow, 3, p);
}

} // namespace

// The best-score list files: their layout, and how a finished game enters them.

class BestScoresTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // English date and number formats are fixed for every test; cleanup brings the system locale
    // back.
    void init() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void cleanup() { QLocale::setDefault(QLocale::system()); }

    void firstEntryCreatesTheFile()
    {
        StoreFixture f(1, 1);
        f.fill(Ones, 0, QStringLiteral("3"));
        f.fill(Full, 1, CrossedText);
        f.fill(Max, 2, QStringLiteral("6"));
        f.fill(Min, 2, QStringLiteral("7"));
        f.fill(Difference, 2, QStringLiteral("-1"));
        f.fill(ColumnTotal, 3, QStringLiteral("512"));
        // The result of 511, not the total cell's 512, is what the record stores as its total.
        f.sheet().result = 511;

        f.store.UpdateBestScores();

        const QByteArray file = f.bytes(QStringLiteral("zscore2.sco"));
        // Each record is 170 bytes: 4 columns × 16 rows × 2 bytes, plus a 20-byte name, a 2-byte
        // total and a 20-byte date. Ten records make 1700.
        QCOMPARE(file.size(), 1700);
        LayoutBytes first;
        for (int c = 0; c < 4; ++c) {
            for (int r = 0; r < SheetRows; ++r) {
                const QString text = f.cell(r, c);
                // Cells go column by column. Text -1 is stored as ~CellMask; the crossed text and
                // empty cells convert to 0 and so become CellMask.
                first.i16(text == QStringLiteral("-1") ? qint16(~CellMask) : stored(text.toInt()));
            }
        }
        // The name field is complemented and the date field is not; both are padded with spaces.
        first.field("P1", ' ', true).i16(511).field("December 05, 2026", ' ', false);
        QCOMPARE(file.left(170).toHex(), first.data.toHex());
        // the rest is a fresh list: nobody, nothing on the sheet, total 0
        for (int i = 1; i < 10; ++i) {
            const QByteArray record = file.mid(170 * i, 170);
            LayoutBytes empty;
            for (int cell = 0; cell < 64; ++cell)
                empty.i16(CellMask);
            empty.field("Nobody", ' ', true).i16(0);
            // Only the first 150 bytes are compared, so the date field of the fresh entries is not
            // checked.
            QCOMPARE(record.left(150), empty.data);
        }
        QCOMPARE(f.sheet().lblDate, QStringLiteral("December 05, 2026   "));
        QVERIFY(f.sheet().lblDateVisible);

        // the -1 comes back as -1, the crossed row and the empty cells as 0
        ScoreList list;
        // decodeScoreList also reports success with a false result.
        QVERIFY(!decodeScoreList(file, 4, list));
        QCOMPARE(list.ScoreCells[0][2][Difference], -1);
        QCOMPARE(list.ScoreCells[0][1][Full], 0);
        QCOMPARE(list.ScoreCells[0][0][Ones], 3);
        QCOMPARE(list.ScoreNames[0], QStringLiteral("P1").leftJustified(20));
        QCOMPARE(list.ScoreDates[0], QStringLiteral("December 05, 2026   "));
        QCOMPARE(list.ScoreNames[1], QStringLiteral("Nobody").leftJustified(20));

        // and the window shows the list just written
        const BestScoresWindow &window = f.store.frmSco;
        QVERIFY(window.loaded && window.visible);
        QVERIFY(window.focusSerial() > 0);
        QCOMPARE(window.lstScores.first(), QStringLiteral(" 1. P1                  511"));
    }

    void sixColumnRecords()
    {
        StoreFixture f(1, 2);
        f.sheet().result = 9;
        f.store.UpdateBestScores();
        // Six columns make 6 × 16 × 2 + 42 = 234 bytes a record, or 2340 for ten, and only the
        // six-column file is written.
        QCOMPARE(f.bytes(QStringLiteral("zscore3.sco")).size(), 2340);
        QVERIFY(!f.exists(QStringLiteral("zscore2.sco")));
    }

    void dateUsesTheMonthNamesOfTheLocale_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("date");
        QTest::newRow("english") << QLocale(QLocale::English, QLocale::UnitedStates) << "December 05, 2026";
        QTest::newRow("serbian latin") << QLocale(QLocale::Serbian, QLocale::LatinScript, QLocale::Serbia)
                                       << "decembar 05, 2026";
    }

    void dateUsesTheMonthNamesOfTheLocale()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, date);
        QLocale::setDefault(locale);
        QCOMPARE(scoreDateText(QDate(2026, 12, 5)), date.leftJustified(20));
        // The date of a fresh list takes a time as well, and its text is always 20 characters
        // long.
        QCOMPARE(resetDateText(QDateTime(QDate(2026, 12, 5), QTime(15, 4))).size(), 20);
    }

    void playersEnterTheList_data()
    {
        QTest::addColumn<QList<int>>("existing"); // empty: no file yet
        QTest::addColumn<QList<int>>("players");
        QTest::addColumn<QStringList>("expected");
        const QList<int> spread = {1000, 900, 800, 700, 600, 500, 400, 300, 200, 100};
        const QStringList e = {"E0", "E1", "E2", "E3", "E4", "E5", "E6", "E7", "E8", "E9"};
        const QStringList nobody(10, QStringLiteral("Nobody"));

        // With equal totals, P2 is listed above P1.
        QTest::newRow("equal totals of one game") << QList<int>() << QList<int>{120, 120}
                                                  << QStringList{"P2", "P1"} + nobody.mid(2);
        // A total equal to the tenth entry goes above it, so the old tenth drops out.
        QTest::newRow("equal to the tenth") << spread << QList<int>{100} << e.mid(0, 9) + QStringList{"P1"};
        QTest::newRow("below all ten") << spread << QList<int>{99} << e;
        QTest::newRow("equal to an entry") << spread << QList<int>{800}
                                           << e.mid(0, 2) + QStringList{"P1"} + e.mid(2, 7);
        // -5 stays below the totals of 0 in a fresh list and does not enter; 0 ties them and does
        // enter, above them.
        QTest::newRow("negative against a fresh list") << QList<int>() << QList<int>{-5} << nobody;
        QTest::newRow("zero against a fresh list") << QList<int>() << QList<int>{0}
                                                   << QStringList{"P1"} + nobody.mid(1);
        // 1200 goes first and 650 between 700 and 600. 50 does not enter, and E8 and E9 fall off
        // the ten.
        QTest::newRow("three players") << spread << QList<int>{650, 50, 1200}
                                       << QStringList{"P3", "E0", "E1", "E2", "E3", "P1", "E4", "E5", "E6", "E7"};
    }

    void playersEnterTheList()
    {
        QFETCH(QList<int>, existing);
        QFETCH(QList<int>, players);
        QFETCH(QStringList, expected);
        StoreFixture f(int(players.size()), 1);
        if (!existing.isEmpty())
            f.writeBytes(QStringLiteral("zscore2.sco"), encodeScoreList(listWith(existing)));
        for (int p = 1; p <= players.size(); ++p) {
            f.sheet(p).result = players[p - 1];
            // Each player's Sixes cell of column 1 gets 6 × p, to check that an entry keeps its
            // own player's cells.
            f.fill(Sixes, 1, QStringLiteral("%1").arg(6 * p), p);
        }

        f.store.UpdateBestScores();

        ScoreList list;
        QVERIFY(!decodeScoreList(f.bytes(QStringLiteral("zscore2.sco")), 4, list));
        QCOMPARE(namesOf(list), expected);
        for (int p = 1; p <= players.size(); ++p) {
            const int at = int(expected.indexOf(QStringLiteral("P%1").arg(p)));
            // The date label shows only for a player who entered the list.
            QCOMPARE(f.sheet(p).lblDateVisible, at >= 0);
            if (at < 0)
                continue;
            QCOMPARE(list.ScoreTotals[at], players[p - 1]);
            QCOMPARE(list.ScoreCells[at][1][Sixes], 6 * p);
        }
        QVERIFY(f.store.frmSco.visible);
        QVERIFY(f.ui.messages.isEmpty());
    }

    void damagedListIsLeftAlone_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("problem");
        const QByteArray good = encodeScoreList(listWith({500, 400}));
        auto with = [&](int offset, int value) {
            // with() puts a 16-bit value into the good file at `offset`, low byte first.
            QByteArray bytes = good;
            bytes[offset] = char(value & 0xFF);
            bytes[offset + 1] = char((value >> 8) & 0xFF);
            return bytes;
        };
        QTest::newRow("empty") << QByteArray() << "0 bytes long instead of 1700";
        QTest::newRow("one record short") << good.left(1530) << "1530 bytes long instead of 1700";
        QTest::newRow("a 6-column list") << encodeScoreList(listWith({500}, 6)) << "2340 bytes long instead of 1700";
        QTest::newRow("far too long") << QByteArray(5000, 'x') << "instead of 1700";
        // Offset 170 + 2 × Sixes is row Sixes of column 0 in the second entry. The message counts
        // rows and columns from 1.
        QTest::newRow("Sixes of 31") << with(170 + 2 * Sixes, 31 ^ CellMask) << "entry 2 has 31 in row 6, column 1";
        // 170 × 3 + 148 is the total field of the fourth entry: 128 bytes of cells plus the
        // 20-byte name.
        QTest::newRow("total beyond any sheet") << with(170 * 3 + 148, -600) << "total -600 of entry 4";
        // A fixed seed gives the same noise each run; the empty problem text matches any message.
        QRandomGenerator random(1700);
        QByteArray noise(1700, '\0');
        for (char &b : noise)
            b = char(random.bounded(256));
        QTest::newRow("random bytes") << noise << "";
    }

    void damagedListIsLeftAlone()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, problem);
        StoreFixture f(2, 1);
        f.sheet(1).result = 700;
        f.writeBytes(QStringLiteral("zscore2.sco"), content);

        f.store.UpdateBestScores();

        // A list that cannot be decoded is left byte for byte as it was, and no entry or date is
        // shown.
        QCOMPARE(f.bytes(QStringLiteral("zscore2.sco")), content);
        QVERIFY(!f.sheet(1).lblDateVisible);
        QVERIFY(!f.store.frmSco.visible);
        QCOMPARE(f.ui.messages.size(), 1);
        const QString message = f.ui.messages.first();
        QVERIFY2(message.contains(QDir::toNativeSeparators(f.path(QStringLiteral("zscore2.sco")))), qPrintable(message));
        QVERIFY2(message.contains(problem), qPrintable(message));
    }

    // A list that cannot be written back keeps what it held, says so, and the
    // sheets do not show the date of an entry that was not kept.
    void unwritableListShowsNoEntryDate()
    {
        StoreFixture f(1, 1);
        f.sheet(1).result = 700;
        // Attaching to a folder that does not exist makes the write of the list fail.
        f.store.attach(f.path(QStringLiteral("no/such/folder")));
        f.store.UpdateBestScores();
        QCOMPARE(f.ui.messages.size(), 1);
        QVERIFY2(f.ui.messages.first().contains(QStringLiteral("zscore2.sco")), qPrintable(f.ui.messages.first()));
        QVERIFY(!f.sheet(1).lblDateVisible);
        QCOMPARE(f.sheet(1).lblDate, QString());
    }

    void finishedGameIsRecorded()
    {
        // the whole road: the last write ends the game, the lists and the duel tally follow
        StoreFixture f(2, 1);
        leaveOneCellEach(f);
        f.writeTurn(ZarnRow, 3, {3, 3, 3, 3, 3, 1}); // 75
        f.writeTurn(ZarnRow, 3, {2, 2, 2, 2, 2, 1}); // 70, the game ends
        QVERIFY(f.game.state.GameOver);

        ScoreList list;
        QVERIFY(!decodeScoreList(f.bytes(QStringLiteral("zscore2.sco")), 4, list));
        QCOMPARE(namesOf(list).mid(0, 3), QStringList({"P1", "P2", "Nobody"}));
        QCOMPARE(list.ScoreTotals[0], 153); // the total its cells give
        QCOMPARE(list.ScoreCells[0][3][ZarnRow], 75);
        QCOMPARE(f.bytes(QStringLiteral("duel.sco")).size(), 88);
        QVERIFY(f.ui.messages.isEmpty());
    }

    void computerResultsStayOut()
    {
        // player 2 is the computer: the list records player 1 only, and no duel is counted
        StoreFixture f(2, 1);
        f.game.state.computerSeat[2] = true;
        leaveOneCellEach(f);
        f.writeTurn(ZarnRow, 3, {3, 3, 3, 3, 3, 1});
        // The computer seat is stepped until the game ends, at most 40 steps, so a stalled turn
        // fails the test instead of looping.
        for (int steps = 0; steps < 40 && !f.game.state.GameOver; ++steps)
            f.game.computers.stepNow();
        QCOMPARE(f.game.state.GameOver, 1);
        // The computer finished its sheet, but its result is not listed.
        QVERIFY(f.game.sheet(2).griMain.filled(ColumnTotal, 3));

        ScoreList list;
        QVERIFY(!decodeScoreList(f.bytes(QStringLiteral("zscore2.sco")), 4, list));
        QCOMPARE(namesOf(list).mid(0, 2), QStringList({"P1", "Nobody"}));
        QVERIFY(!QFile::exists(f.path(QStringLiteral("duel.sco"))));
    }

    // A player who asked for a hint, even once and long ago, stays out of the
    // list, is told so at the end, and his rival enters it as usual.
    void hintedPlayersStayOut_data()
    {
        QTest::addColumn<QList<int>>("hinted");
        QTest::addColumn<QStringList>("listed");
        QTest::newRow("player 1") << QList<int>{1} << QStringList{"P2", "Nobody"};
        QTest::newRow("player 2") << QList<int>{2} << QStringList{"P1", "Nobody"};
        QTest::newRow("both") << QList<int>{1, 2} << QStringList{"Nobody", "Nobody"};
    }

    void hintedPlayersStayOut()
    {
        QFETCH(QList<int>, hinted);
        QFETCH(QStringList, listed);
        StoreFixture f(2, 1);
        if (hinted.contains(1))
            f.game.advisor.mnuGameHint_Click(); // at the very first throw
        f.writeTurn(Ones, 0, {1, 1, 2, 3, 4, 5});
        f.writeTurn(Ones, 0, {1, 2, 2, 3, 4, 5});
        leaveOneCellEach(f);
        f.writeTurn(ZarnRow, 3, {3, 3, 3, 3, 3, 1});
        if (hinted.contains(2)) {
            f.game.advisor.mnuGameHint_Click(); // before the last throw of the game
            // The hint must actually be showing before the last throw.
            QVERIFY(f.game.advisor.current());
        }
        // No message is shown while the game goes on; the notice comes only at the end.
        QVERIFY(f.ui.messages.isEmpty());
        f.writeTurn(ZarnRow, 3, {2, 2, 2, 2, 2, 1});
        QVERIFY(f.game.state.GameOver);

        ScoreList list;
        QVERIFY(!decodeScoreList(f.bytes(QStringLiteral("zscore2.sco")), 4, list));
        QCOMPARE(namesOf(list).mid(0, 2), listed);
        QStringList names;
        for (int p : hinted)
            names << QStringLiteral("P%1").arg(p);
        // A single message names every hinted player, joined with commas.
        QCOMPARE(f.ui.messages, QStringList{QStringLiteral("Zarn: ")
                                            + filledText(Text::HintedNotListed, Language::English,
                                                         {names.join(QStringLiteral(", "))})});
        for (int p = 1; p <= 2; ++p)
            QCOMPARE(f.sheet(p).lblDateVisible, !hinted.contains(p));
        // the duel tally records people, hints or not
        QCOMPARE(f.bytes(QStringLiteral("duel.sco")).size(), 88);
    }
};

QTEST_GUILESS_MAIN(BestScoresTest)
#include "tst_bestscores.moc"
