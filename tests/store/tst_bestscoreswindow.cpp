// SPDX-License-Identifier: GPL-3.0-or-later
#include "StoreFixture.h"
#include "play/NewGameFlow.h"
#include "play/Percentages.h"
#include "store/ScoreFile.h"

#include <QLocale>
#include <QTest>

namespace {

// A 4-column list whose first entry is a whole sheet: the columns total 400,
// 400, 413 and 413 (1626 in all), Straight is crossed, Ones written as 0.
ScoreList listWithASheet()
{
    // A reset four-column list is the base, so every entry other than the first two keeps its
    // reset contents; names and dates are padded to 20 characters as the list stores them.
    ScoreList list = resetScoreList(4, QStringLiteral("then"));
    list.ScoreNames[0] = QStringLiteral("Ana").leftJustified(20);
    list.ScoreTotals[0] = 1626;
    list.ScoreDates[0] = QStringLiteral("December 05, 2026").leftJustified(20);
    // Each column's ColumnTotal is the sum of its three section sums, for example 128 + 40 + 232 =
    // 400 in column 0 and 128 + 53 + 232 = 413 in column 2, so the sheet's total agrees with
    // ScoreTotals[0].
    for (int c = 0; c < 4; ++c) {
        int *cells = list.ScoreCells[0][c];
        cells[Twos] = 10;
        cells[UpperSum] = 128;
        cells[Difference] = c < 2 ? 40 : 53;
        cells[Full] = 68;
        cells[Poker] = 74;
        cells[ZarnRow] = 90;
        cells[LowerSum] = 232;
        cells[ColumnTotal] = cells[UpperSum] + cells[Difference] + cells[LowerSum];
    }
    // The second entry has a name and a total but no cells set, which is enough for the caption
    // check when it is opened.
    list.ScoreNames[1] = QStringLiteral("Bo").leftJustified(20);
    list.ScoreTotals[1] = 900;
    return list;
}

} // namespace

// The best-scores window: its lines and header, an entry on view, and Reset.
class BestScoresWindowTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The C locale makes number formatting, such as the one-decimal percentages, the same on every
    // machine; cleanup puts the system locale back for the next test.
    void init() { QLocale::setDefault(QLocale::c()); }
    void cleanup() { QLocale::setDefault(QLocale::system()); }

    // Rank fills two places, then ". ", then the name padded to 20, then the total with no gap: a
    // 20-character name runs straight into its total, and a negative total keeps its sign.
    void listLine_data()
    {
        QTest::addColumn<int>("rank");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("total");
        QTest::addColumn<QString>("line");
        QTest::newRow("first") << 1 << "Ana" << 1626 << " 1. Ana                 1626";
        QTest::newRow("tenth") << 10 << "Nobody" << 0 << "10. Nobody              0";
        QTest::newRow("negative") << 9 << "Bo" << -12 << " 9. Bo                  -12";
        QTest::newRow("full name") << 2 << "Aleksandar Petrovic1" << 5 << " 2. Aleksandar Petrovic15";
    }

    // listLine is called without a window, so the line format is checked apart from any file.
    void listLine()
    {
        QFETCH(int, rank);
        QFETCH(QString, name);
        QFETCH(int, total);
        QFETCH(QString, line);
        QCOMPARE(BestScoresWindow::listLine(rank, name, total), line);
    }

    // With no zscore1.sco the window still shows a full list of ten placeholder lines for the
    // first variant.
    void freshListShowsNobody()
    {
        StoreFixture f(1, 1);
        BestScoresWindow &window = f.store.frmSco;
        // Variants are numbered from 1 in these tests and variantAt takes a zero-based index,
        // hence the "- 1".
        window.showList(variantAt(1 - 1));
        QCOMPARE(window.ShownKind, std::optional(Variant::FourFive));
        QVERIFY(window.loaded && window.visible);
        QCOMPARE(window.lstScores.size(), 10);
        QCOMPARE(window.lstScores.first(), QStringLiteral(" 1. Nobody              0"));
        QCOMPARE(window.lstScores.last(), QStringLiteral("10. Nobody              0"));
        QCOMPARE(window.lblHeader, QStringLiteral("Best Scores (4 Columns, 5 Dices)"));
        QCOMPARE(window.geometry.left, 4400);
        QCOMPARE(window.geometry.width, 4350);
        QCOMPARE(window.geometry.height, 3700);
        QVERIFY(!f.exists(QStringLiteral("zscore1.sco"))); // looking creates nothing
    }

    // The header depends on both the variant and the menu language; the Serbian text uses a
    // different plural form for four columns than for six.
    void header_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("english");
        QTest::addColumn<QString>("header");
        QTest::newRow("1 en") << 1 << true << "Best Scores (4 Columns, 5 Dices)";
        QTest::newRow("2 en") << 2 << true << "Best Scores (4 Columns, 6 Dices)";
        QTest::newRow("3 en") << 3 << true << "Best Scores (6 Columns, 6 Dices)";
        QTest::newRow("1 sr") << 1 << false << "Najbolji rezultati (4 kolone, 5 kockica)";
        QTest::newRow("2 sr") << 2 << false << "Najbolji rezultati (4 kolone, 6 kockica)";
        QTest::newRow("3 sr") << 3 << false << "Najbolji rezultati (6 kolona, 6 kockica)";
    }

    void header()
    {
        QFETCH(int, kind);
        QFETCH(bool, english);
        QFETCH(QString, header);
        StoreFixture f(2, 1);
        // The language is chosen before showList because the header is built when the list is
        // shown.
        f.game.menu.language = english ? Language::English : Language::Serbian;
        f.store.frmSco.showList(variantAt(kind - 1));
        QCOMPARE(f.store.frmSco.lblHeader, header);
        QCOMPARE(f.store.frmSco.geometry.left, 7000);
    }

    // Showing a different variant while the window is open must replace both the lines and the
    // entry on view.
    void otherVariantReloadsTheWindow()
    {
        StoreFixture f(1, 1);
        ScoreList six = resetScoreList(6, QStringLiteral("then"));
        six.ScoreNames[0] = QStringLiteral("Six").leftJustified(20);
        six.ScoreTotals[0] = 3000;
        f.writeBytes(QStringLiteral("zscore3.sco"), encodeScoreList(six));
        // Each variant has its own file, zscore1.sco for variant 1 and zscore3.sco for variant 3,
        // so the two lists can hold different entries.
        f.writeBytes(QStringLiteral("zscore1.sco"), encodeScoreList(listWithASheet()));
        BestScoresWindow &window = f.store.frmSco;
        window.showList(variantAt(1 - 1));
        // Selecting a line and pressing Show opens that entry as a sheet.
        window.lstScores_Click(0);
        window.cmdShow_Click();
        QVERIFY(window.ScoreSheet);

        window.showList(variantAt(3 - 1));
        QCOMPARE(window.lblHeader, QStringLiteral("Best Scores (6 Columns, 6 Dices)"));
        QCOMPARE(window.lstScores.size(), 10);
        QCOMPARE(window.lstScores.first(), QStringLiteral(" 1. Six                 3000"));
        QVERIFY(!window.ScoreSheet); // the entry of the other list went with it
        window.lstScores_Click(0);
        window.cmdShow_Click();
        // An entry from the six-column list opens as a six-column sheet.
        QCOMPARE(window.ScoreSheet->kind(), SheetWindow::Kind::SixColumns);
    }

    // Opening an entry gives a sheet that shows the stored cells but cannot be played.
    void entryOpensAsAReadOnlySheet()
    {
        StoreFixture f(1, 1);
        f.writeBytes(QStringLiteral("zscore2.sco"), encodeScoreList(listWithASheet()));
        BestScoresWindow &window = f.store.frmSco;
        window.showList(variantAt(2 - 1));

        window.cmdShow_Click(); // nothing selected
        QVERIFY(!window.ScoreSheet);

        // A double click on the selected line opens the entry, as Show does.
        window.lstScores_Click(0);
        window.lstScores_DblClick();
        QVERIFY(window.ScoreSheet);
        const SheetWindow &sheet = *window.ScoreSheet;
        QVERIFY(sheet.readOnly);
        QVERIFY(!sheet.griMain.Enabled);
        QCOMPARE(f.game.sheetCount(), 1); // not one of the game's sheets
        // The caption is the rank, " : " and the stored name with its padding kept.
        QCOMPARE(sheet.caption, QStringLiteral("1 : Ana                 "));
        QCOMPARE(sheet.lblDate, QStringLiteral("December 05, 2026   "));
        QVERIFY(sheet.lblDateVisible);
        QCOMPARE(sheet.resultText(), QStringLiteral("1626"));
        // Crossed and written-zero cells keep their difference when they are shown.
        QCOMPARE(cellText(sheet.griMain.at(Straight, 0)), CrossedText);
        QCOMPARE(cellText(sheet.griMain.at(Ones, 0)), QStringLiteral("0"));
        QCOMPARE(cellText(sheet.griMain.at(Full, 2)), QStringLiteral("68"));
        // SectionSumRow[1] in column 2 shows that column's Difference of 53, and SectionSumRow[3]
        // shows its ColumnTotal of 413.
        QCOMPARE(cellText(sheet.griMain.at(SectionSumRow[1], 2)), QStringLiteral("53"));
        QCOMPARE(cellText(sheet.griMain.at(SectionSumRow[3], 2)), QStringLiteral("413"));
        QCOMPARE(sheet.geometry.left, 1000);
        QCOMPARE(sheet.geometry.top, 600);
        QCOMPARE(sheet.geometry.width, 4350);
        // Each label sums one section over all four columns: 4 × 128 = 512 upper sums, 40 + 40 +
        // 53 + 53 = 186 differences, 4 × 232 = 928 lower sums, and the grand total of 1626.
        QCOMPARE(Percentages::sheetLabel(sheet.griMain, sheet.columns(), 0), QStringLiteral("512 (94.8%)"));
        QCOMPARE(Percentages::sheetLabel(sheet.griMain, sheet.columns(), 1), QStringLiteral("186 (37.2%)"));
        QCOMPARE(Percentages::sheetLabel(sheet.griMain, sheet.columns(), 2), QStringLiteral("928 (82.3%)"));
        QCOMPARE(Percentages::sheetLabel(sheet.griMain, sheet.columns(), 3), QStringLiteral("1626 (75.0%)"));

        // Choosing another line and pressing Show replaces the sheet on view with that entry.
        window.lstScores_Click(1);
        window.cmdShow_Click();
        QCOMPARE(window.ScoreSheet->caption, QStringLiteral("2 : Bo                  "));

        // Close drops the sheet on view and unloads the window.
        window.cmdClose_Click();
        QVERIFY(!window.ScoreSheet);
        QVERIFY(!window.loaded && !window.visible);
    }

    void resetNeedsTheCode_data()
    {
        QTest::addColumn<bool>("english");
        QTest::addColumn<QString>("message");
        QTest::newRow("english") << true << "Zarn: Don't be Silly !";
        QTest::newRow("serbian") << false << "Zarn: Luckasto!";
    }

    // No player here bears the reset code, so Reset is refused with one message, and neither the
    // file nor the lines change.
    void resetNeedsTheCode()
    {
        QFETCH(bool, english);
        QFETCH(QString, message);
        StoreFixture f(1, 1);
        f.game.menu.language = english ? Language::English : Language::Serbian;
        const QByteArray list = encodeScoreList(listWithASheet());
        f.writeBytes(QStringLiteral("zscore2.sco"), list);
        BestScoresWindow &window = f.store.frmSco;
        window.showList(variantAt(2 - 1));
        window.cmdReset_Click();
        QCOMPARE(f.ui.messages, QStringList(message));
        QCOMPARE(f.bytes(QStringLiteral("zscore2.sco")), list);
        QCOMPARE(window.lstScores.first(), QStringLiteral(" 1. Ana                 1626"));
    }

    void resetWithTheCode()
    {
        StoreFixture f(2, 1);
        f.writeBytes(QStringLiteral("zscore2.sco"), encodeScoreList(listWithASheet()));
        // Reset compares the current player's name with the code, so player 2 is made current and
        // given it.
        f.game.state.CurrentPlayer = 2;
        f.game.PlayerNames[2] = BestScoresWindow::DefaultResetCode;
        BestScoresWindow &window = f.store.frmSco;
        window.showList(variantAt(2 - 1));
        window.cmdReset_Click();
        QVERIFY(f.ui.messages.isEmpty());
        QCOMPARE(window.lstScores.size(), 10);
        for (int i = 0; i < 10; ++i)
            QCOMPARE(window.lstScores[i], BestScoresWindow::listLine(i + 1, QStringLiteral("Nobody"), 0));
        ScoreList list;
        // decodeScoreList gives a false value when the bytes decode, hence the negation.
        QVERIFY(!decodeScoreList(f.bytes(QStringLiteral("zscore2.sco")), 4, list));
        QCOMPARE(list.ScoreTotals[0], 0);
        QCOMPARE(list.ScoreCells[0][0][Twos], 0);
        // The cleared entries get the date text built from the store's clock at the moment of the
        // reset.
        QCOMPARE(list.ScoreDates[0], resetDateText(f.store.clock()));
    }

    // An entry on view goes with the game it was opened in, and with the list
    // entry a reset deletes; the list itself stays open.
    void entryOnViewCloses_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("closes");
        QTest::newRow("new game") << "new game" << true;
        QTest::newRow("reset") << "reset" << true;
        QTest::newRow("reset refused") << "reset refused" << false;
        QTest::newRow("another line chosen") << "click" << false;
    }

    // Only a new game or an accepted reset closes the sheet on view; a refused reset, or merely
    // clicking another line without Show, leaves it open.
    void entryOnViewCloses()
    {
        QFETCH(QString, action);
        QFETCH(bool, closes);
        StoreFixture f(1, 1);
        f.writeBytes(QStringLiteral("zscore2.sco"), encodeScoreList(listWithASheet()));
        BestScoresWindow &window = f.store.frmSco;
        window.showList(variantAt(2 - 1));
        window.lstScores_Click(0);
        window.cmdShow_Click();
        QVERIFY(window.ScoreSheet);
        if (action == QLatin1String("new game")) {
            f.game.newGame.NewGame();
        } else if (action.startsWith(QLatin1String("reset"))) {
            // Only the "reset" row gives player 1 the code, so "reset refused" meets the refusal
            // path.
            if (action == QLatin1String("reset"))
                f.game.PlayerNames[1] = BestScoresWindow::DefaultResetCode;
            window.cmdReset_Click();
        } else {
            window.lstScores_Click(1);
        }
        QCOMPARE(!window.ScoreSheet, closes);
        // In every case the list window itself stays loaded and visible.
        QVERIFY(window.loaded && window.visible);
    }

    // A new game of another variant while the window stays open;
    // Reset and the header keep to the list on view.
    void resetKeepsToTheListOnView()
    {
        StoreFixture f(1, 1); // variant 2
        const QByteArray second = encodeScoreList(listWithASheet());
        f.writeBytes(QStringLiteral("zscore2.sco"), second);
        // Both files get the same bytes, so whichever one the reset clears shows up as the one
        // that changed.
        f.writeBytes(QStringLiteral("zscore1.sco"), second);
        BestScoresWindow &window = f.store.frmSco;
        window.showList(variantAt(1 - 1));
        f.game.newGame.NewGame();
        f.game.frmNames.cmdOk_Click();
        // The new game is of variant 2, while the window still shows the list of variant 1.
        QCOMPARE(f.game.state.variant, Variant::FourSix);
        QCOMPARE(window.lblHeader, text(Text::BestScoresHeader1, Language::English));

        f.game.PlayerNames[1] = BestScoresWindow::DefaultResetCode;
        // The reset clears the list on view, zscore1.sco, and leaves the current game's list,
        // zscore2.sco, as it was.
        window.cmdReset_Click();
        QCOMPARE(f.bytes(QStringLiteral("zscore2.sco")), second);
        ScoreList list;
        QVERIFY(!decodeScoreList(f.bytes(QStringLiteral("zscore1.sco")), 4, list));
        QCOMPARE(list.ScoreTotals[0], 0);
        QCOMPARE(window.lblHeader, text(Text::BestScoresHeader1, Language::English));
    }

    // ResetCode is a member that can be changed; once it is, the default code is refused like any
    // other name.
    void resetCodeIsASetting()
    {
        StoreFixture f(1, 1);
        f.store.frmSco.ResetCode = QStringLiteral("open sesame");
        f.game.PlayerNames[1] = BestScoresWindow::DefaultResetCode;
        f.store.frmSco.showList(variantAt(2 - 1));
        f.store.frmSco.cmdReset_Click();
        QCOMPARE(f.ui.messages.size(), 1);
        // A refused reset with no list file creates none.
        QVERIFY(!f.exists(QStringLiteral("zscore2.sco")));

        f.game.PlayerNames[1] = QStringLiteral("open sesame").leftJustified(20);
        f.store.frmSco.cmdReset_Click();
        QCOMPARE(f.ui.messages.size(), 1);
        // An accepted reset with no file writes a fresh list, 1700 bytes in size here.
        QCOMPARE(f.bytes(QStringLiteral("zscore2.sco")).size(), 1700);
    }

    // Seventeen bytes do not decode as a list, so the window shows no lines, reports once with the
    // file's native path, and leaves the bytes in place.
    void damagedListIsReportedWhenShown()
    {
        StoreFixture f(1, 1);
        f.writeBytes(QStringLiteral("zscore2.sco"), QByteArray(17, 'z'));
        f.store.frmSco.showList(variantAt(2 - 1));
        QVERIFY(f.store.frmSco.lstScores.isEmpty());
        QCOMPARE(f.ui.messages.size(), 1);
        QVERIFY(f.ui.messages[0].contains(QDir::toNativeSeparators(f.path(QStringLiteral("zscore2.sco")))));
        QCOMPARE(f.bytes(QStringLiteral("zscore2.sco")), QByteArray(17, 'z'));
    }
};

// The windows are driven through their fields and slot methods, so the tests run under a
// QCoreApplication with no GUI.
QTEST_GUILESS_MAIN(BestScoresWindowTest)
#include "tst_bestscoreswindow.moc"
