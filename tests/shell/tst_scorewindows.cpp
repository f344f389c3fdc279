// SPDX-License-Identifier: GPL-3.0-or-later
#include "ShellFixture.h"

#include "shell/GameFileDialogs.h"
#include "shell/ScoreWindows.h"

#include <QFileDialog>
#include <QLabel>
#include <QListWidget>

class TestScoreWindows : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void bestScoresShowTheChosenList();
    void entryOpensAsASheetForViewing();
    void closingTheListClosesTheEntry();
    void showWithNoLineChosenOpensNothing();
    void entryGoesWithTheGame();
    void duelScoresWindow();
    void fileDialogFilter();
    void saveAsGoesThroughTheDialog();
    void saveAfterANewGameAsksForAFile();
};

void TestScoreWindows::bestScoresShowTheChosenList()
{
    ShellFixture f;
    f.window.action(MainMenu::mnuBestScores3)->trigger();
    BestScoresView *view = f.window.bestScoresView();
    QVERIFY(view);
    QCOMPARE(view->findChild<QLabel *>(QStringLiteral("lblHeader"))->text(),
             QStringLiteral("Best Scores (6 Columns, 6 Dices)"));
    QCOMPARE(view->lstScores()->count(), 10);
    // Each line is the 1-based rank, ". ", the name padded to 20 characters, then the score. The
    // fixed-pitch font checked next is what lines these columns up.
    QCOMPARE(view->lstScores()->item(9)->text(), QStringLiteral("10. ") + QStringLiteral("Nobody").leftJustified(20) + "0");
    QVERIFY(QFontInfo(view->lstScores()->font()).fixedPitch());

    // another list reloads the same window
    f.window.action(MainMenu::mnuBestScores1)->trigger();
    // Choosing another list reuses the open window (same pointer) and only reloads its contents.
    QCOMPARE(f.window.bestScoresView(), view);
    QCOMPARE(view->findChild<QLabel *>(QStringLiteral("lblHeader"))->text(),
             QStringLiteral("Best Scores (4 Columns, 5 Dices)"));
}

void TestScoreWindows::entryOpensAsASheetForViewing()
{
    ShellFixture f;
    f.window.action(MainMenu::mnuBestScores2)->trigger();
    BestScoresView *view = f.window.bestScoresView();
    QTest::mouseClick(view->cmdShow(), Qt::LeftButton);
    QVERIFY(!f.window.scoreSheetView()); // nothing selected
    // Rows count from 0 and ranks from 1, so row 2 opens with the title "3 : ".
    view->lstScores()->setCurrentRow(2);
    QTest::mouseClick(view->cmdShow(), Qt::LeftButton);
    SheetView *entry = f.window.scoreSheetView();
    QVERIFY(entry);
    QVERIFY(entry->model()->readOnly);
    QCOMPARE(f.subWindowOf(entry)->windowTitle(), QStringLiteral("3 : ") + QStringLiteral("Nobody").leftJustified(20));
    QVERIFY(!entry->cmdCheck()->isVisible());
    // a click on it writes nothing and does not beep
    QTest::mouseClick(entry, Qt::LeftButton, {}, entry->cellGeometry(Ones, 0).center());
    QCOMPARE(cellText(entry->model()->griMain.at(Ones, 0)), QStringLiteral("0"));
    QCOMPARE(f.ui.beeps, 0);
}

void TestScoreWindows::closingTheListClosesTheEntry()
{
    ShellFixture f;
    f.window.action(MainMenu::mnuBestScores2)->trigger();
    BestScoresView *view = f.window.bestScoresView();
    const QPoint line = view->lstScores()->visualItemRect(view->lstScores()->item(0)).center();
    // A single click selects the line first; the double click then opens it as a sheet.
    QTest::mouseClick(view->lstScores()->viewport(), Qt::LeftButton, {}, line);
    QTest::mouseDClick(view->lstScores()->viewport(), Qt::LeftButton, {}, line);
    QVERIFY(f.window.scoreSheetView());
    QTest::mouseClick(view->cmdClose(), Qt::LeftButton);
    QVERIFY(!f.window.bestScoresView());
    QVERIFY(!f.window.scoreSheetView());
}

void TestScoreWindows::showWithNoLineChosenOpensNothing()
{
    ShellFixture f;
    f.window.activateWindow();
    // Keyboard focus only moves once the main window is really active, so the test waits for that.
    QVERIFY(QTest::qWaitForWindowActive(&f.window));
    f.window.action(MainMenu::mnuBestScores2)->trigger();
    BestScoresView *view = f.window.bestScoresView();
    // the keyboard comes to the list, and with it a current line, but no choice
    view->cmdShow()->setFocus();
    // Focus arriving by Tab gives the list a current row of 0, yet the stored choice stays -1. A
    // current row alone therefore must not count as a chosen line.
    view->lstScores()->setFocus(Qt::TabFocusReason);
    QCOMPARE(view->lstScores()->currentRow(), 0);
    QTest::mouseClick(view->cmdShow(), Qt::LeftButton);
    QVERIFY(!f.window.scoreSheetView());
    QCOMPARE(f.store.frmSco.ListIndex, -1);
    // the arrow keys choose a line as a click does
    view->lstScores()->setFocus();
    QTest::keyClick(view->lstScores(), Qt::Key_Down);
    QVERIFY(f.store.frmSco.ListIndex >= 0);
    QTest::mouseClick(view->cmdShow(), Qt::LeftButton);
    QVERIFY(f.window.scoreSheetView());
}

void TestScoreWindows::entryGoesWithTheGame()
{
    ShellFixture f;
    f.window.action(MainMenu::mnuBestScores2)->trigger();
    BestScoresView *view = f.window.bestScoresView();
    view->lstScores()->setCurrentRow(0);
    QTest::mouseClick(view->cmdShow(), Qt::LeftButton);
    QVERIFY(f.window.scoreSheetView());
    // A new game closes the opened entry but leaves the list itself open.
    f.window.action(MainMenu::mnuGameNew)->trigger();
    QVERIFY(!f.window.scoreSheetView());
    QVERIFY(f.window.bestScoresView()); // the list stays open
}

void TestScoreWindows::duelScoresWindow()
{
    ShellFixture f;
    f.window.action(MainMenu::mnuDuelScores)->trigger();
    DuelScoresView *view = f.window.duelView();
    QVERIFY(view);
    QCOMPARE(f.subWindowOf(view)->windowTitle(), QStringLiteral("Duel Scores"));
    QCOMPARE(view->lstDuel()->count(), 0);
    QTest::mouseClick(view->findChild<QPushButton *>(QStringLiteral("cmdOk")), Qt::LeftButton);
    QVERIFY(!f.window.duelView());
}

void TestScoreWindows::fileDialogFilter()
{
    // The part after "|" is dropped and a space goes before the parenthesis; input with no "|"
    // gives the same result.
    QCOMPARE(GameFileDialogs::dialogFilter(QStringLiteral("Zarn Files(*.zrn)|*.zrn")), QStringLiteral("Zarn Files (*.zrn)"));
    QCOMPARE(GameFileDialogs::dialogFilter(QStringLiteral("Zarn Files(*.zrn)")), QStringLiteral("Zarn Files (*.zrn)"));
}

void TestScoreWindows::saveAsGoesThroughTheDialog()
{
    ShellFixture f;
    f.window.action(MainMenu::mnuGameSaveAs)->trigger();
    // The save dialog is found as a child named "cmdOpen" and is driven by invoking its accept
    // slot directly.
    QFileDialog *dialog = f.window.findChild<QFileDialog *>(QStringLiteral("cmdOpen"));
    QVERIFY(dialog);
    QVERIFY(dialog->isVisible());
    QCOMPARE(dialog->nameFilters(), QStringList{QStringLiteral("Zarn Files (*.zrn)")});
    const QString path = f.startupDir.filePath(QStringLiteral("game.zrn"));
    dialog->selectFile(path);
    QMetaObject::invokeMethod(dialog, "accept");
    QCOMPARE(f.store.GameFileName, path);
    // the fields of one player, then the trailer with the game's record
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The check depends on the file's exact byte layout: four bytes at offset 164 must be the tag
    // "ZRNT", so any change to field sizes moves it.
    QCOMPARE(file.readAll().mid(14 + 150, 4), QByteArray("ZRNT"));
    QCOMPARE(f.game.state.SaveLoadCount, 1);
}

// F2 and Ctrl+S one after the other must not put the new game over the file
// of the last one.
void TestScoreWindows::saveAfterANewGameAsksForAFile()
{
    ShellFixture f;
    const QString path = f.startupDir.filePath(QStringLiteral("game.zrn"));
    f.window.action(MainMenu::mnuGameSaveAs)->trigger();
    auto *dialog = f.window.findChild<QFileDialog *>(QStringLiteral("cmdOpen"));
    QVERIFY(dialog);
    dialog->selectFile(path);
    QMetaObject::invokeMethod(dialog, "accept");
    QVERIFY(!dialog->isVisible());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray saved = file.readAll();
    file.close();

    QAction *newGame = f.window.action(MainMenu::mnuGameNew);
    QCOMPARE(newGame->shortcut(), QKeySequence(Qt::Key_F2));
    newGame->trigger();
    f.enterNames({QStringLiteral("Bob")});
    f.window.action(MainMenu::mnuGameSave)->trigger();
    QFileDialog *asked = nullptr;
    // The dialog from the first Save As can still exist as a hidden child with the same name, so
    // only a visible one counts as the new question.
    for (QFileDialog *open : f.window.findChildren<QFileDialog *>(QStringLiteral("cmdOpen")))
        if (open->isVisible())
            asked = open;
    QVERIFY(asked);
    QCOMPARE(asked->acceptMode(), QFileDialog::AcceptSave);
    // Cancelling must leave the earlier file byte for byte as saved and clear the remembered file
    // name.
    QMetaObject::invokeMethod(asked, "reject");
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), saved);
    QCOMPARE(f.store.GameFileName, QString());
}

QTEST_MAIN(TestScoreWindows)
#include "tst_scorewindows.moc"
