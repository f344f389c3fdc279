// SPDX-License-Identifier: GPL-3.0-or-later
#include "ShellFixture.h"
#include "AutoPlayer.h"
#include "shell/StatisticsWindow.h"
#include "store/StatisticsDatabase.h"

#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QTimeZone>

// Results > Statistics in the program: the games kept, the computer's seats
// apart, the figure of the review once it is ready, in both languages.
class StatisticsWindowTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void showsTheGamesKept()
    {
        ShellFixture f;
        QTemporaryDir data;
        // The statistics store is pointed at the temporary directory first, so the database opened
        // below through path() is the same file the window reads later.
        f.store.statistics.keepIn(data.path());
        {
            // a game the computer played in an earlier run
            StatisticsDatabase db(f.store.statistics.path());
            PlayedGame earlier;
            earlier.finished = QDateTime(QDate(2026, 11, 30), QTime(20, 0), QTimeZone::utc());
            earlier.player = QStringLiteral("Zarn");
            earlier.variant = Variant::FourSix;
            earlier.total = 1111;
            earlier.computer = true;
            QList<qint64> ids;
            // add reports success with a false result, hence the negation; the inner block then
            // ends the database object's life before the game plays on the same file.
            QVERIFY(!db.add({earlier}, ids));
        }
        // The Statistics entry must already be visible before any game has finished in this run.
        QVERIFY(f.window.action(MainMenu::mnuResultsStatistics)->isVisible());

        AutoPlayer bot(f.game, 4, {});
        QVERIFY(bot.playToEnd());
        QVERIFY(f.game.state.GameOver);
        f.window.action(MainMenu::mnuResultsStatistics)->trigger();
        StatisticsWindow *window = f.window.statisticsWindow();
        QVERIFY(window && window->isVisible());
        QTableWidget *table = window->table();
        // The human game from this run comes first, then a heading row, and the computer's game
        // from the earlier run after it, even though its total of 1111 may be higher.
        QCOMPARE(table->rowCount(), 3); // Ana, the computer's heading, Zarn
        QCOMPARE(table->item(0, 0)->text(), QStringLiteral("Ana"));
        QCOMPARE(table->item(0, 1)->text(), QStringLiteral("4 columns, 6 dices"));
        QCOMPARE(table->item(0, 2)->text(), QStringLiteral("1"));
        // value_or(-1) makes a missing result show as -1 and fail the comparison, instead of
        // matching an empty cell.
        QCOMPARE(table->item(0, 4)->text(), QString::number(f.game.sheet(1).result.value_or(-1)));
        QCOMPARE(table->item(1, 0)->text(), QStringLiteral("Played by the computer"));
        QCOMPARE(table->item(2, 0)->text(), QStringLiteral("Zarn"));
        QCOMPARE(table->item(2, 4)->text(), QStringLiteral("1111"));
        // Column 5 holds the review figure; a dash marks a game that has no review.
        QCOMPARE(table->item(2, 5)->text(), QStringLiteral("-")); // never reviewed
        // With no row chosen, the chart follows the first game.
        QCOMPARE(window->chartedLine(), 0);
        QVERIFY(!window->grab().isNull()); // the chart paints

        // the review of the finished game reaches the open window
        f.store.statistics.finishReviews();
        // The review arrives through the event loop after finishReviews, so the test polls until
        // the open window has replaced the dash.
        QTRY_VERIFY(table->item(0, 5)->text() != QStringLiteral("-"));
        bool number = false;
        // The figure is parsed with English number rules, matching the English interface at this
        // point; it must parse and be above zero.
        QVERIFY2(QLocale(QLocale::English).toDouble(table->item(0, 5)->text(), &number) > 0 && number,
                 qPrintable(table->item(0, 5)->text()));

        table->setCurrentCell(2, 0);
        QCOMPARE(window->chartedLine(), 1);

        f.window.action(MainMenu::mnuSerbian)->trigger();
        // Switching the language retranslates the window that is already open: its title, headers,
        // heading row and the menu entry. The test polls for the title first.
        QTRY_COMPARE(window->windowTitle(), QStringLiteral("Statistika"));
        QCOMPARE(table->horizontalHeaderItem(0)->text(), QStringLiteral("Igrac"));
        QCOMPARE(table->item(1, 0)->text(), QStringLiteral("Igrao racunar"));
        QCOMPARE(f.window.action(MainMenu::mnuResultsStatistics)->text(), QStringLiteral("Statistika"));
    }

    // A database the program cannot use: the window says why by file, and
    // the game just finished is still shown.
    void saysWhyTheDatabaseCannotBeRead()
    {
        ShellFixture f;
        QTemporaryDir data;
        // The file gets the recorder's own file name and is written before keepIn, so the store
        // finds it already in place.
        QFile foreign(data.filePath(QString::fromLatin1(StatisticsRecorder::FileName)));
        QVERIFY(foreign.open(QIODevice::WriteOnly));
        foreign.write(QByteArray("not a database at all, but some notes\n").repeated(30));
        foreign.close();
        f.store.statistics.keepIn(data.path());
        AutoPlayer bot(f.game, 5, {});
        QVERIFY(bot.playToEnd());
        // Finishing the game produces exactly one message about the database that could not be
        // used.
        QCOMPARE(f.ui.messages.filter(QStringLiteral("statistics database")).size(), 1);

        f.window.action(MainMenu::mnuResultsStatistics)->trigger();
        StatisticsWindow *window = f.window.statisticsWindow();
        QVERIFY(window->note()->isVisible());
        // The note names the file with the platform's separators, so the path is converted the
        // same way before searching for it.
        QVERIFY(window->note()->text().contains(QDir::toNativeSeparators(foreign.fileName())));
        QVERIFY(window->note()->text().contains(QStringLiteral("not yet in the database: 1")));
        // The game that was just finished is kept in memory and listed on its own, as the only
        // row.
        QCOMPARE(window->table()->rowCount(), 1);
        QCOMPARE(window->table()->item(0, 0)->text(), QStringLiteral("Ana"));
    }
};

QTEST_MAIN(StatisticsWindowTest)
#include "tst_statisticswindow.moc"
