// SPDX-License-Identifier: GPL-3.0-or-later
#include "StoreFixture.h"
#include "store/DuelFile.h"

#include <QTest>

namespace {

// A duel.sco record from its documented layout: four plain name fields, four wins.
QByteArray record(const QList<QByteArray> &names, const QList<int> &wins)
{
    // Given names become space-padded fields and missing ones 20 zero bytes, so every record has
    // the same length (87 bytes is a byte short of one, as the damaged-file rows show).
    LayoutBytes bytes;
    for (int i = 0; i < 4; ++i) {
        if (i < names.size())
            bytes.field(names[i], ' ', false);
        else
            bytes.raw(QByteArray(20, '\0'));
    }
    for (int i = 0; i < 4; ++i)
        bytes.i16(wins.value(i));
    return bytes.data;
}

// Players are numbered from 1, so totals[0] is player 1's result.
void setTotals(StoreFixture &f, const QList<int> &totals)
{
    for (int p = 1; p <= totals.size(); ++p)
        f.sheet(p).result = totals[p - 1];
}

} // namespace

// The duel tally: finding the group's record, counting the win, and the list.
class DuelScoresTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Neither player appears in the existing record, so a new one is appended after it; player 2's
    // 410 beats 300, giving the new record wins {0, 1}.
    void firstGameOfAGroupAppendsARecord()
    {
        StoreFixture f(2, 1);
        f.writeBytes(QStringLiteral("duel.sco"), record({"Ana", "Bo"}, {4, 2}));
        f.game.PlayerNames[1] = QStringLiteral("Cvijeta").leftJustified(20);
        f.game.PlayerNames[2] = QStringLiteral("Dule").leftJustified(20);
        setTotals(f, {300, 410});

        f.store.UpdateDuelScore();

        QCOMPARE(f.bytes(QStringLiteral("duel.sco")).toHex(),
                 (record({"Ana", "Bo"}, {4, 2}) + record({"Cvijeta", "Dule"}, {0, 1})).toHex());
        QCOMPARE(f.store.duel.DuelOrder[1], 0); // no record matched
    }

    // The record's slot 1 holds Bo (player 2) and slot 2 Ana (player 1): a tie goes to player 1,
    // and with no total above 0 no win is counted.
    void sameGroupInAnyOrderFindsItsRecord_data()
    {
        QTest::addColumn<QList<int>>("totals");
        QTest::addColumn<QByteArray>("after");
        // the file has Bo in slot 1 and Ana in slot 2; this game has Ana as player 1
        QTest::newRow("player 1 wins") << QList<int>{200, 100} << record({"Bo", "Ana"}, {3, 2});
        QTest::newRow("player 2 wins") << QList<int>{100, 200} << record({"Bo", "Ana"}, {4, 1});
        QTest::newRow("equal totals") << QList<int>{150, 150} << record({"Bo", "Ana"}, {3, 2});
        QTest::newRow("nobody above 0") << QList<int>{0, -4} << record({"Bo", "Ana"}, {3, 1});
    }

    // The matching record is rewritten in place, so the file keeps its length and the record
    // before it, which also holds Ana, is untouched.
    void sameGroupInAnyOrderFindsItsRecord()
    {
        QFETCH(QList<int>, totals);
        QFETCH(QByteArray, after);
        StoreFixture f(2, 1);
        const QByteArray other = record({"Ana", "Cvijeta"}, {7, 7});
        f.writeBytes(QStringLiteral("duel.sco"), other + record({"Bo", "Ana"}, {3, 1}));
        f.game.PlayerNames[1] = QStringLiteral("Ana").leftJustified(20);
        f.game.PlayerNames[2] = QStringLiteral("Bo").leftJustified(20);
        setTotals(f, totals);

        f.store.UpdateDuelScore();

        QCOMPARE(f.bytes(QStringLiteral("duel.sco")).toHex(), (other + after).toHex());
    }

    // The second record {Bo, Ana, Ana, empty} is the only one whose four fields match the names as
    // a multiset, so the result is 2; the first {Ana, Bo} fails on its third and fourth fields.
    void findMatchesWholeFieldsAndAllFourNames()
    {
        QList<DuelRecord> records;
        QVERIFY(!decodeDuelFile(record({"Ana", "Bo"}, {1, 1}) + record({"Bo", "Ana", "Ana"}, {0, 0, 0})
                                    + record({"Ana", "Bo"}, {0, 0}),
                                records));
        QByteArray names[5] = {{}, "Ana", "Ana", "Bo", QByteArray(20, '\0')};
        for (int i = 1; i <= 3; ++i)
            names[i] = names[i].leftJustified(20);
        int order[5] = {};
        QCOMPARE(FindDuelRecord(records, names, order), 2);
        // order[k] is the player in slot k: slot 1 Bo is player 3, slots 2 and 3 take the two Anas
        // in player order (1, then 2), and the empty slot 4 is player 4.
        QCOMPARE(QList<int>(order + 1, order + 5), QList<int>({3, 1, 2, 4}));

        // The name field is compared byte for byte over all 20 bytes, so a different last byte
        // matches nothing.
        names[1] = QByteArray("Ana").leftJustified(19) + 'x'; // not blank-padded the same way
        QCOMPARE(FindDuelRecord(records, names, order), -1);
    }

    // A lone player with a total above 0 wins, under the name P1 set up by the fixture; a total of
    // 0 counts nothing and leaves the file as it was.
    void onePlayerGiveUpCounts()
    {
        StoreFixture f(1, 1);
        setTotals(f, {12});
        f.store.UpdateDuelScore();
        QCOMPARE(f.bytes(QStringLiteral("duel.sco")).toHex(), record({"P1"}, {1}).toHex());

        setTotals(f, {0});
        f.store.UpdateDuelScore();
        QCOMPARE(f.bytes(QStringLiteral("duel.sco")).toHex(), record({"P1"}, {1}).toHex());
    }

    // When nobody's total is above 0 there is no win, so no file is written and nothing is
    // reported.
    void noWinnerCreatesNoFile()
    {
        StoreFixture f(3, 1);
        setTotals(f, {0, 0, -20});
        f.store.UpdateDuelScore();
        QVERIFY(!f.exists(QStringLiteral("duel.sco")));
        QVERIFY(f.ui.messages.isEmpty());
    }

    // Zero-byte slots are left out, names lose their padding and leading spaces, and each count
    // gets one space before it, two-digit counts included.
    void listLines_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("line");
        QTest::newRow("two players") << record({"Ana", "Bo"}, {3, 1}) << "Ana : Bo =  3 :  1";
        QTest::newRow("four players") << record({"Ana", "Bo", "Cvijeta", "Dule"}, {0, 12, 5, 1})
                                      << "Ana : Bo : Cvijeta : Dule =  0 :  12 :  5 :  1";
        QTest::newRow("slot 3 empty") << record({"  Ana", "Bo"}, {1, 0}) << "Ana : Bo =  1 :  0";
        QTest::newRow("one player") << record({"Solo"}, {9}) << "Solo =  9";
        // Name bytes are read in a single-byte encoding in which 0x8A is Š and 0xD0 is Đ, as the
        // expected line shows.
        QTest::newRow("serbian letters") << record({"\x8A" "ana", "\xD0" "uro"}, {2, 2})
                                         << QStringLiteral("Šana : Đuro =  2 :  2");
    }

    void listLines()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, line);
        StoreFixture f(2, 1);
        f.writeBytes(QStringLiteral("duel.sco"), content);
        DuelWindow &window = f.store.frmDuel;
        window.show();
        QVERIFY(window.visible);
        QCOMPARE(window.caption, QStringLiteral("Duel Scores"));
        QCOMPARE(window.lstDuel, QStringList(line));
        QCOMPARE(window.geometry.top, 4000);
        QCOMPARE(window.geometry.left, 3500);
        window.cmdOk_Click();
        QVERIFY(!window.loaded && !window.visible);
    }

    // A file with as many groups as a duel file may hold still counts the wins
    // of its groups; a new group would make it unreadable, so it is not added.
    void fullFileTakesNoNewGroup_data()
    {
        QTest::addColumn<bool>("newGroup");
        QTest::newRow("a known group wins") << false;
        QTest::newRow("a new group") << true;
    }

    // The file holds exactly MaxDuelRecords groups: a known group still gets its win, while a new
    // group is refused with a message and the file is left byte for byte as it was.
    void fullFileTakesNoNewGroup()
    {
        QFETCH(bool, newGroup);
        StoreFixture f(2, 1);
        QByteArray content;
        content.reserve(MaxDuelFileSize);
        for (int n = 0; n < MaxDuelRecords; ++n)
            content += record({QByteArray::number(n), "P2"}, {n % 7, 0});
        f.writeBytes(QStringLiteral("duel.sco"), content);
        // The last record has name known in slot 1 and n % 7 wins there, so player 1 winning 30 to
        // 20 raises it by one.
        const int known = MaxDuelRecords - 1;
        f.game.PlayerNames[1] = (newGroup ? QStringLiteral("P1") : QString::number(known)).leftJustified(20);
        setTotals(f, {30, 20});

        f.store.UpdateDuelScore();

        const QByteArray after = f.bytes(QStringLiteral("duel.sco"));
        QList<DuelRecord> records;
        QVERIFY(!decodeDuelFile(after, records));
        QCOMPARE(records.size(), MaxDuelRecords);
        if (newGroup) {
            QVERIFY(after == content);
            QCOMPARE(f.ui.messages.size(), 1);
            QVERIFY2(f.ui.messages[0].contains(QStringLiteral("holds 100000 groups")), qPrintable(f.ui.messages[0]));
        } else {
            QVERIFY(f.ui.messages.isEmpty());
            // Wins is indexed from 1 here, so Wins[1] is the first slot's count.
            QCOMPARE(records.last().Wins[1], known % 7 + 1);
            QVERIFY(after.left(known * DuelRecordSize) == content.left(known * DuelRecordSize));
        }
    }

    // Each row breaks one rule of the file: its length is not a whole number of records, a record
    // holds negative wins, or the file is larger than MaxDuelFileSize.
    void damagedFileIsLeftAlone_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("problem");
        const QByteArray good = record({"P1", "P2"}, {1, 1});
        QTest::newRow("half a record") << good + good.left(44) << "its 132 bytes";
        QTest::newRow("a byte short") << good.left(87) << "its 87 bytes";
        QTest::newRow("negative wins") << good + record({"X", "Y"}, {0, -3}) << "record 2 has -3 wins";
        QTest::newRow("huge") << QByteArray(MaxDuelFileSize + DuelRecordSize, ' ') << "at most 8800000";
    }

    // Both the update and showing the list read the file, so each of them reports once, naming the
    // path and the problem, while the bytes stay unchanged and the list stays empty.
    void damagedFileIsLeftAlone()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, problem);
        StoreFixture f(2, 1);
        f.writeBytes(QStringLiteral("duel.sco"), content);
        setTotals(f, {10, 20});

        f.store.UpdateDuelScore();
        f.store.frmDuel.show();

        QVERIFY(f.bytes(QStringLiteral("duel.sco")) == content);
        QVERIFY(f.store.frmDuel.lstDuel.isEmpty());
        QCOMPARE(f.ui.messages.size(), 2);
        for (const QString &message : std::as_const(f.ui.messages)) {
            QVERIFY2(message.contains(QDir::toNativeSeparators(f.path(QStringLiteral("duel.sco")))),
                     qPrintable(message));
            QVERIFY2(message.contains(problem), qPrintable(message));
        }
    }
};

QTEST_GUILESS_MAIN(DuelScoresTest)
#include "tst_duelscores.moc"
