// SPDX-License-Identifier: GPL-3.0-or-later
#include "GameFixture.h"

#include "play/MainMenu.h"
#include "store/DuelScores.h"
#include "store/Store.h"

#include <QFileInfo>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

// The main menu's own handlers, without any window.
class TestMainMenu : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Each row pairs a menu entry with the entry parent() must report. The Percentage row expects
    // mnuShow.
    void menuTreeHasItsParents_data();
    void menuTreeHasItsParents();
    void switchingLanguageRecaptionsOpenWindows();
    void giveUpCountsTheDuel_data();
    void giveUpCountsTheDuel();
    void bestScoresSetTheVariant();
};

void TestMainMenu::menuTreeHasItsParents_data()
{
    QTest::addColumn<int>("entry");
    QTest::addColumn<int>("parent");
    QTest::newRow("New under Game") << int(MainMenu::mnuGameNew) << int(MainMenu::mnuGame);
    QTest::newRow("Serbian under Language") << int(MainMenu::mnuSerbian) << int(MainMenu::mnuLanguage);
    QTest::newRow("Exit under Game") << int(MainMenu::mnuGameExit) << int(MainMenu::mnuGame);
    QTest::newRow("6 columns under Best Scores") << int(MainMenu::mnuBestScores3) << int(MainMenu::mnuBestScores);
    QTest::newRow("Duel Scores under Results") << int(MainMenu::mnuDuelScores) << int(MainMenu::mnuResults);
    QTest::newRow("Percentage under Options") << int(MainMenu::mnuPercentage) << int(MainMenu::mnuShow);
    QTest::newRow("About under Help") << int(MainMenu::mnuHelpAbout) << int(MainMenu::mnuHelp);
}

void TestMainMenu::menuTreeHasItsParents()
{
    QFETCH(int, entry);
    QFETCH(int, parent);
    // Entries travel through the data table as ints and are cast back to MainMenu::Entry before
    // the lookup.
    QCOMPARE(int(MainMenu::parent(MainMenu::Entry(entry))), parent);
}

// Switching to Serbian must recaption the menu, the dice window, every sheet's hand label and Undo
// button, and the message line. It must leave the game state alone.
void TestMainMenu::switchingLanguageRecaptionsOpenWindows()
{
    GameFixture f(2, 2);
    MainMenu menu(f.game);
    f.throwDice({1, 2, 3, 4, 5, 6});
    menu.mnuSerbian_Click();
    QCOMPARE(menu.caption(MainMenu::mnuGameSaveAs), QStringLiteral("Snimi Kao"));
    QCOMPARE(f.game.frmDices.caption, QStringLiteral("Kockice baca ") + f.game.paddedName(1));
    QCOMPARE(f.game.frmDices.cmdAssign.caption, QStringLiteral("Najava"));
    for (int p = 1; p <= 2; ++p) {
        QCOMPARE(f.sheet(p).lblHand, QStringLiteral("Rucno"));
        QCOMPARE(f.sheet(p).cmdUndo.caption, QStringLiteral("Vrati"));
    }
    // the message line says the same in the new language, and back
    QCOMPARE(f.game.frmDices.lblTalk, QStringLiteral("Koje kockice ostaviti?"));
    // Switching back to English restores the English message, which shows the message is rebuilt
    // from the game's state and not translated once.
    menu.mnuEnglish_Click();
    QCOMPARE(f.game.frmDices.lblTalk, QStringLiteral("Choose dices to keep"));
    menu.mnuSerbian_Click();
    // the game itself is untouched
    QCOMPARE(f.game.state.ThrowNumber, 2);
    // One throw leaves ThrowNumber at 2 and DiceValues[5] at the sixth face thrown, 6, in both
    // languages.
    QCOMPARE(f.game.state.DiceValues[5], 6);
}

void TestMainMenu::giveUpCountsTheDuel_data()
{
    QTest::addColumn<bool>("duel");
    QTest::addColumn<bool>("confirm");
    QTest::addColumn<bool>("fileWritten");
    QTest::newRow("cancelled") << true << false << false;
    QTest::newRow("duel on") << true << true << true;
    QTest::newRow("duel off") << false << true << false;
}

// GiveUp takes the answer to its question directly. The duel file is written only when the player
// confirms and the duel option is on, and the names window opens only on confirmation.
void TestMainMenu::giveUpCountsTheDuel()
{
    QFETCH(bool, duel);
    QFETCH(bool, confirm);
    QFETCH(bool, fileWritten);
    QTemporaryDir dir;
    GameFixture f(1, 1);
    Store store(f.game);
    // Attaching the store to a temporary directory keeps the duel scores file there, so its
    // presence can be checked and nothing leaks between runs.
    store.attach(dir.path());
    MainMenu menu(f.game);
    f.writeTurn(Sixes, 1, {6, 6, 6, 1, 2, 3});
    f.game.menu.optionsDuel = duel;
    // The sheet's address is kept to show that cancelling leaves the same sheet window in place.
    SheetWindow *before = &f.sheet(1);

    menu.GiveUp(confirm);
    QCOMPARE(QFileInfo::exists(QDir(dir.path()).filePath(DuelScores::FileName)), fileWritten);
    QCOMPARE(f.game.frmNames.visible, confirm);
    if (!confirm)
        QCOMPARE(&f.sheet(1), before);
    // The question text does not depend on the answer or on the duel option.
    QCOMPARE(menu.giveUpQuestion(), QStringLiteral("Are you sure you want to give up?"));
}

void TestMainMenu::bestScoresSetTheVariant()
{
    QTemporaryDir dir;
    GameFixture f(1, 1);
    Store store(f.game);
    store.attach(dir.path());
    // Index 0 maps to Variant::FourFive, which sets the shown kind and the header of the best
    // scores window.
    store.showBestScores(variantAt(1 - 1));
    QCOMPARE(store.frmSco.ShownKind, std::optional(Variant::FourFive));
    QVERIFY(store.frmSco.visible);
    QCOMPARE(store.frmSco.lblHeader, QStringLiteral("Best Scores (4 Columns, 5 Dices)"));
}

QTEST_MAIN(TestMainMenu)
#include "tst_mainmenu.moc"
