// SPDX-License-Identifier: GPL-3.0-or-later
#include "ShellFixture.h"
#include "play/Advisor.h"
#include "play/ComputerTurns.h"

#include "shell/AboutWindow.h"
#include "shell/HelpWindow.h"
#include "shell/OptionsDialogView.h"
#include "shell/ShellUi.h"

#include <QAction>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTextBrowser>

// Tests that drive the assembled main window through its menus, dialogs, message boxes and help.
// Most of them build a ShellFixture and read its window, game and ui members after each step.
class TestMainWindow : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void startsIntoAOnePlayerGame();
    void windowsWearTheInstalledIcon();
    void menuEntries_data();
    void menuEntries();
    void languageSwitchRecaptions();
    void checkedLanguageChangesNothing();
    void percentagesResizeTheSheets();
    void duelOptionTogglesAndIsGreyedForOnePlayer();
    void optionsDialogStartsTheChosenGame();
    void optionsNetworkWithOnePlayerWarns();
    void computerBoxesFollowTheNetworkBox();
    void messageBoxRunsWhatWaitsForIt();
    void optionsCancelKeepsTheGame();
    void giveUp_data();
    void giveUp();
    void giveUpAnswerForAnEndedGameIsIgnored();
    void messagesShowTextAsTyped();
    void windowMenuListsTheChildren();
    void helpWithoutFileStaysQuiet();
    void helpOpensAtTopic();
    void helpFromAWaitingDialogCanBeUsed();
    void helpFileHasEveryTopic_data();
    void helpFileHasEveryTopic();
    void helpInBothLanguagesHasTheSameTopics();
    void helpFollowsTheLanguage();
    void aboutWindowComesBackFramed();
    void aboutAndHelpOpenOverTheMainWindow();
    void authorWindowShowsItsWholeTitle();
    void exitClosesTheProgram();
    void theDesktopProgramThinksInTheBackground();

private:
    // Returns the first visible QMessageBox child with the given object name, or nullptr. A box of
    // that name that is already hidden is skipped, and a null result lets QTRY_VERIFY poll until
    // one opens.
    static QMessageBox *openMessageBox(QWidget *parent, const QString &name)
    {
        for (QMessageBox *box : parent->findChildren<QMessageBox *>(name))
            if (box->isVisible())
                return box;
        return nullptr;
    }
};

// The app is assembled by hand here instead of through ShellFixture, so its state before any name
// is entered can be seen. ui and dice are declared before app, so they are destroyed after it.
void TestMainWindow::startsIntoAOnePlayerGame()
{
    FakeUi ui;
    ScriptedDiceSource dice;
    QTemporaryDir dir;
    ZarnApp app(ui, dice);
    Game &game = app.game;
    ZarnWindow &window = app.window;
    // The temporary folder is handed to start as the program's working folder.
    app.start(dir.path());

    QCOMPARE(window.windowTitle(), QStringLiteral("Zarn"));
    QCOMPARE(window.sheetViews().size(), 1);
    QVERIFY(window.namesDialog()->isVisible());
    QCOMPARE(window.namesDialog()->lblName()->text(), QStringLiteral("Enter  1. Player's Name"));
    // a four-column, six-dice sheet at the left edge, as wide as with percentages
    QMdiSubWindow *sheet = qobject_cast<QMdiSubWindow *>(window.sheetViews().first()->parentWidget());
    // The values use integer division: 4350 / 15 = 290 wide and 5300 / 15 = 353 high, at the
    // origin of the MDI area.
    QCOMPARE(sheet->geometry(), QRect(0, 0, 4350 / 15, 5300 / 15));
    QCOMPARE(window.sheetViews().first()->model()->columns(), 4);

    QTest::keyClicks(window.namesDialog()->txtName(), QStringLiteral("Ana"));
    QTest::mouseClick(window.namesDialog()->cmdOK(), Qt::LeftButton);
    QVERIFY(!window.namesDialog()->isVisible());
    // The stored name is padded with spaces to 20 characters, so "Ana" becomes "Ana" followed by
    // 17 spaces.
    QCOMPARE(game.PlayerNames[1], QStringLiteral("Ana").leftJustified(20));
    // The sheet's title is " 1 : " plus the padded name, so the spaces are part of the title too.
    QCOMPARE(sheet->windowTitle(), QStringLiteral(" 1 : ") + QStringLiteral("Ana").leftJustified(20));
    QVERIFY(window.diceView());
    QCOMPARE(window.diceView()->parentWidget()->windowTitle(), QStringLiteral("Throw dices, ") + game.PlayerNames[1]);
    // With integer division this gives x 6, y 346, width 533 and height 166.
    QCOMPARE(window.diceView()->parentWidget()->geometry(), QRect(100 / 15, 5200 / 15, 8000 / 15, 2500 / 15));
    // English, percentages and duel score are on by default.
    QCOMPARE(window.action(MainMenu::mnuEnglish)->isChecked(), true);
    QCOMPARE(window.action(MainMenu::mnuPercentage)->isChecked(), true);
    QCOMPARE(window.action(MainMenu::mnuOptionsDuel)->isChecked(), true);
}

// The title bars and the task bar show the icon the desktop shows for the
// program, in every size it is installed in.
void TestMainWindow::windowsWearTheInstalledIcon()
{
    ShellFixture f;
    // Both the main window's icon and a sheet sub-window's icon are checked against every
    // installed size.
    const QList<QIcon> icons{f.window.windowIcon(), f.subWindowOf(f.sheet())->windowIcon()};
    for (const QIcon &icon : icons) {
        for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
            const QImage installed(QStringLiteral(ZARN_TESTS_DIR "/../data/icons/%1/zarn.png").arg(size));
            QVERIFY(!installed.isNull());
            QVERIFY(icon.availableSizes().contains(QSize(size, size)));
            // Both images are converted to the same format, so the comparison is about pixels and
            // not about how each image happens to be stored.
            QCOMPARE(icon.pixmap(QSize(size, size)).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
                     installed.convertToFormat(QImage::Format_ARGB32_Premultiplied));
        }
    }
}

// Columns: the menu entry, its caption, its shortcut in portable text, and whether it is visible
// and checked right after startup.
void TestMainWindow::menuEntries_data()
{
    QTest::addColumn<int>("entry");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("shortcut");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<bool>("checked");

    QTest::newRow("Game") << int(MainMenu::mnuGame) << "&Game" << "" << true << false;
    QTest::newRow("New") << int(MainMenu::mnuGameNew) << "&New" << "F2" << true << false;
    QTest::newRow("Open") << int(MainMenu::mnuGameOpen) << "&Open" << "Ctrl+O" << true << false;
    QTest::newRow("Save") << int(MainMenu::mnuGameSave) << "&Save" << "Ctrl+S" << true << false;
    QTest::newRow("Save As") << int(MainMenu::mnuGameSaveAs) << "Save &As" << "" << true << false;
    QTest::newRow("Print") << int(MainMenu::mnuGamePrint) << "&Print" << "Ctrl+P" << true << false;
    QTest::newRow("Give up") << int(MainMenu::mnuGive) << "Give &up" << "" << true << false;
    QTest::newRow("Replay") << int(MainMenu::mnuGameReplay) << "R&eplay" << "" << true << false;
    QTest::newRow("Review") << int(MainMenu::mnuGameReview) << "Re&view" << "" << true << false;
    QTest::newRow("Options") << int(MainMenu::mnuOptions) << "Op&tions" << "Ctrl+A" << true << false;
    QTest::newRow("Language") << int(MainMenu::mnuLanguage) << "&Language" << "" << true << false;
    QTest::newRow("English") << int(MainMenu::mnuEnglish) << "&English" << "" << true << true;
    QTest::newRow("Serbian") << int(MainMenu::mnuSerbian) << "&Serbian" << "" << true << false;
    QTest::newRow("Exit") << int(MainMenu::mnuGameExit) << "E&xit" << "" << true << false;
    QTest::newRow("Results") << int(MainMenu::mnuResults) << "&Results" << "" << true << false;
    QTest::newRow("Best Scores") << int(MainMenu::mnuBestScores) << "&Best Scores" << "" << true << false;
    QTest::newRow("Best 1") << int(MainMenu::mnuBestScores1) << "4 Columns, 5 Dices" << "Ctrl+F1" << true << false;
    QTest::newRow("Best 2") << int(MainMenu::mnuBestScores2) << "4 Columns, 6 Dices" << "Ctrl+F2" << true << false;
    QTest::newRow("Best 3") << int(MainMenu::mnuBestScores3) << "6 Columns, 6 Dices" << "Ctrl+F3" << true << false;
    QTest::newRow("Duel Scores") << int(MainMenu::mnuDuelScores) << "&Duel Scores" << "" << true << false;
    // An empty caption here means the caption is not compared (see the check below).
    QTest::newRow("Results line") << int(MainMenu::mnuResultsLine1) << "" << "" << true << false;
    QTest::newRow("Results statistics") << int(MainMenu::mnuResultsStatistics) << "&Statistics" << "" << true << false;
    QTest::newRow("Show") << int(MainMenu::mnuShow) << "&Options" << "" << true << false;
    QTest::newRow("Percentage") << int(MainMenu::mnuPercentage) << "&Percentage" << "" << true << true;
    QTest::newRow("Duel Score") << int(MainMenu::mnuOptionsDuel) << "&Duel Score" << "" << true << true;
    // Statistics is the only row expected to be hidden.
    QTest::newRow("Statistics") << int(MainMenu::mnuOptionsStatistics) << "&Statistics" << "" << false << false;
    QTest::newRow("Window") << int(MainMenu::mnuWindow) << "&Window" << "" << true << false;
    QTest::newRow("Help") << int(MainMenu::mnuHelp) << "&Help" << "" << true << false;
    QTest::newRow("Contents") << int(MainMenu::mnuHelpContents) << "&Contents" << "" << true << false;
    QTest::newRow("About") << int(MainMenu::mnuHelpAbout) << "&About" << "" << true << false;
}

void TestMainWindow::menuEntries()
{
    QFETCH(int, entry);
    QFETCH(QString, caption);
    QFETCH(QString, shortcut);
    QFETCH(bool, visible);
    QFETCH(bool, checked);
    ShellFixture f;
    QAction *action = f.window.action(MainMenu::Entry(entry));
    QVERIFY(action);
    // The object name must equal the name that MainMenu::item gives for the entry.
    QCOMPARE(action->objectName(), QString::fromLatin1(MainMenu::item(MainMenu::Entry(entry)).name));
    if (!caption.isEmpty())
        QCOMPARE(action->text(), caption);
    // An empty string gives an empty QKeySequence, so those rows require that the entry has no
    // shortcut at all.
    QCOMPARE(action->shortcut(), QKeySequence::fromString(shortcut, QKeySequence::PortableText));
    QCOMPARE(action->isVisible(), visible);
    QCOMPARE(action->isChecked(), checked);
}

// Only English and Serbian are offered here. After switching to Serbian and back, the captions
// come from the language texts and not from the startup design. That is why "Save&As" and
// "&Percentages" differ from the captions in menuEntries_data.
void TestMainWindow::languageSwitchRecaptions()
{
    ShellFixture f;
    // the program carries no translation but Serbian: the menu offers the two
    QCOMPARE(f.window.menu(MainMenu::mnuLanguage)->actions().size(), 2);
    f.window.action(MainMenu::mnuSerbian)->trigger();
    QVERIFY(f.window.action(MainMenu::mnuSerbian)->isChecked());
    QVERIFY(!f.window.action(MainMenu::mnuEnglish)->isChecked());
    QCOMPARE(f.window.menu(MainMenu::mnuGame)->title(), QStringLiteral("Igra"));
    QCOMPARE(f.window.action(MainMenu::mnuGameSaveAs)->text(), QStringLiteral("Snimi Kao"));
    // Help Contents keeps its English caption even in Serbian.
    QCOMPARE(f.window.action(MainMenu::mnuHelpContents)->text(), QStringLiteral("&Contents"));
    QCOMPARE(f.diceView()->cmdThrow()->text(), QStringLiteral("Bacaj!"));
    QCOMPARE(f.diceView()->parentWidget()->windowTitle(), QStringLiteral("Kockice baca ") + f.game.PlayerNames[1]);
    QCOMPARE(f.sheet()->cmdCheck()->text(), QStringLiteral("Prov"));

    f.window.action(MainMenu::mnuEnglish)->trigger();
    QCOMPARE(f.window.action(MainMenu::mnuGameSaveAs)->text(), QStringLiteral("Save&As"));
    QCOMPARE(f.window.action(MainMenu::mnuBestScores1)->text(), QStringLiteral("4 columns, 5 dices"));
    QCOMPARE(f.window.action(MainMenu::mnuPercentage)->text(), QStringLiteral("&Percentages"));
    QCOMPARE(f.diceView()->cmdWrite()->text(), QStringLiteral("Write"));
    QCOMPARE(f.sheet()->cmdUndo()->text(), QStringLiteral("Undo"));
}

// Triggering the language that is already checked must not recaption anything. The startup caption
// "Save &As", with its space, survives, and English stays checked instead of toggling off.
void TestMainWindow::checkedLanguageChangesNothing()
{
    ShellFixture f;
    f.window.action(MainMenu::mnuEnglish)->trigger();
    // the design captions stay: the switch did not run
    QCOMPARE(f.window.action(MainMenu::mnuGameSaveAs)->text(), QStringLiteral("Save &As"));
    QVERIFY(f.window.action(MainMenu::mnuEnglish)->isChecked());
    QVERIFY(!f.window.action(MainMenu::mnuSerbian)->isChecked());
}

// The sheet is 4350 / 15 = 290 pixels wide with percentages and 3160 / 15 = 210 without. Each
// trigger flips PercentShown and resizes the sheet to match.
void TestMainWindow::percentagesResizeTheSheets()
{
    ShellFixture f;
    QMdiSubWindow *sheet = f.subWindowOf(f.sheet());
    QCOMPARE(sheet->width(), 4350 / 15);
    f.window.action(MainMenu::mnuPercentage)->trigger();
    QVERIFY(!f.window.action(MainMenu::mnuPercentage)->isChecked());
    QVERIFY(!f.game.state.PercentShown);
    QCOMPARE(sheet->width(), 3160 / 15);
    f.window.action(MainMenu::mnuPercentage)->trigger();
    QVERIFY(f.game.state.PercentShown);
    QCOMPARE(sheet->width(), 4350 / 15);
}

// In a one-player game the duel option is greyed out but still checked. The click handler is
// called directly because the action itself is disabled. It clears optionsDuel and the check mark.
void TestMainWindow::duelOptionTogglesAndIsGreyedForOnePlayer()
{
    ShellFixture f;
    QAction *duel = f.window.action(MainMenu::mnuOptionsDuel);
    QVERIFY(!duel->isEnabled());
    QVERIFY(duel->isChecked());
    f.window.mainMenu().mnuOptionsDuel_Click();
    QVERIFY(!f.game.menu.optionsDuel);
    QVERIFY(!duel->isChecked());
}

void TestMainWindow::optionsDialogStartsTheChosenGame()
{
    ShellFixture f;
    f.window.action(MainMenu::mnuOptions)->trigger();
    OptionsDialogView *options = f.window.optionsDialog();
    QVERIFY(options->isVisible());
    // The label reads " 1" with a leading space before the scroll bar is moved, and "3" after it.
    QCOMPARE(options->lblPlayerNumber()->text(), QStringLiteral(" 1"));
    options->playersScroll()->setValue(3);
    QCOMPARE(options->lblPlayerNumber()->text(), QStringLiteral("3"));
    QTest::mouseClick(options->optCols(2), Qt::LeftButton);
    // optCols(2) selects the six-column sheet that the loop below expects.
    QTest::mouseClick(options->findChild<QPushButton *>(QStringLiteral("cmdOk")), Qt::LeftButton);
    QVERIFY(!options->isVisible());

    // the names dialog asks three names, moving right for each
    NamesDialogView *names = f.window.namesDialog();
    QVERIFY(names->isVisible());
    const QPoint first = names->pos();
    f.enterNames({QStringLiteral("Ana")});
    // Each name entered moves the dialog right by 2500 / 15 = 166 pixels.
    QCOMPARE(names->pos(), first + QPoint(2500 / 15, 0));
    QCOMPARE(names->lblName()->text(), QStringLiteral("Enter  2. Player's Name"));
    f.enterNames({QStringLiteral("Bojan"), QStringLiteral("Cica")});
    QVERIFY(!names->isVisible());

    QCOMPARE(f.window.sheetViews().size(), 3);
    for (int p = 1; p <= 3; ++p) {
        QCOMPARE(f.sheet(p)->model()->kind(), SheetWindow::Kind::SixColumns);
        // The sheets sit side by side. The product is taken before dividing, so player 2 starts at
        // 5520 / 15 = 368 and player 3 at 11040 / 15 = 736, each 368 wide.
        QCOMPARE(f.subWindowOf(f.sheet(p))->geometry(), QRect((p - 1) * 5520 / 15, 0, 5520 / 15, 5300 / 15));
    }
    // With more than one player, the duel option is no longer greyed out.
    QVERIFY(f.window.action(MainMenu::mnuOptionsDuel)->isEnabled());
}

// Choosing a network game with one player gives a warning. The options dialog stays open until
// that message is closed. Only then does it hide and the names dialog open, with NetworkGame still
// false.
void TestMainWindow::optionsNetworkWithOnePlayerWarns()
{
    ShellFixture f;
    f.window.action(MainMenu::mnuOptions)->trigger();
    OptionsDialogView *options = f.window.optionsDialog();
    QTest::mouseClick(options->chkNetwork(), Qt::LeftButton);
    QVERIFY(f.game.frmOptions.chkNetwork);
    QTest::mouseClick(options->findChild<QPushButton *>(QStringLiteral("cmdOk")), Qt::LeftButton);
    QCOMPARE(f.ui.messages, QStringList{QStringLiteral("Warning: You must increase number of players ")});
    // one window waits for an answer at a time: the names follow the warning
    QVERIFY(options->isVisible());
    QVERIFY(!f.window.namesDialog()->isVisible());
    f.ui.closeMessages();
    QVERIFY(!options->isVisible());
    QVERIFY(!f.game.state.NetworkGame);
    QVERIFY(f.window.namesDialog()->isVisible());
}

// With two players, only the first two computer boxes are enabled. Checking Network disables all
// four, and unchecking it restores the previous pattern.
void TestMainWindow::computerBoxesFollowTheNetworkBox()
{
    ShellFixture f;
    f.window.action(MainMenu::mnuOptions)->trigger();
    OptionsDialogView *options = f.window.optionsDialog();
    options->playersScroll()->setValue(2);
    const auto enabled = [options] {
        QList<bool> boxes;
        for (int seat = 0; seat < 4; ++seat)
            boxes << options->chkComputer(seat)->isEnabled();
        return boxes;
    };
    QCOMPARE(enabled(), (QList<bool>{true, true, false, false}));
    QTest::mouseClick(options->chkNetwork(), Qt::LeftButton);
    QCOMPARE(enabled(), (QList<bool>{false, false, false, false}));
    QTest::mouseClick(options->chkNetwork(), Qt::LeftButton);
    QCOMPARE(enabled(), (QList<bool>{true, true, false, false}));
}

// Two message boxes are open at once. The callback given with the first box runs only when that
// box is closed, not when the other one is. The boxes are found by polling, because they are not
// present right after showMessage returns.
void TestMainWindow::messageBoxRunsWhatWaitsForIt()
{
    ShellFixture f;
    int closed = 0;
    f.window.showMessage(QStringLiteral("first"), QStringLiteral("Zarn"), [&closed] { ++closed; });
    f.window.showMessage(QStringLiteral("second"), QStringLiteral("Zarn"));
    QList<QMessageBox *> boxes;
    QVERIFY(QTest::qWaitFor([&] {
        boxes = f.window.findChildren<QMessageBox *>(QStringLiteral("MessageBox"));
        return boxes.size() == 2;
    }));
    QCOMPARE(closed, 0);
    for (QMessageBox *box : boxes)
        if (box->text() == QLatin1String("second"))
            box->button(QMessageBox::Ok)->click();
    QCOMPARE(closed, 0);
    for (QMessageBox *box : boxes)
        if (box->text() == QLatin1String("first"))
            box->button(QMessageBox::Ok)->click();
    QCOMPARE(closed, 1);
}

void TestMainWindow::optionsCancelKeepsTheGame()
{
    ShellFixture f;
    f.throwDice({1, 2, 3, 4, 5, 6});
    // The sheet's model pointer is kept, so that keeping the game can later be checked as "the
    // same object", not as an equal copy.
    SheetWindow *before = f.sheet()->model();
    f.window.action(MainMenu::mnuOptions)->trigger();
    QTest::mouseClick(f.window.optionsDialog()->findChild<QPushButton *>(QStringLiteral("cmdCancel")),
                      Qt::LeftButton);
    QVERIFY(!f.window.optionsDialog()->isVisible());
    QVERIFY(!f.window.namesDialog()->isVisible());
    QCOMPARE(f.sheet()->model(), before);
    // After Cancel, the throw count stays at 2, the value it had after the one scripted throw.
    QCOMPARE(f.game.state.ThrowNumber, 2);
}

void TestMainWindow::giveUp_data()
{
    QTest::addColumn<bool>("confirm");
    QTest::newRow("cancel keeps the game") << false;
    QTest::newRow("ok starts a new one") << true;
}

// With Cancel, the game goes on: no names dialog, and the dice window stays. With OK, a new game
// starts: the names dialog opens and there is no dice window yet.
void TestMainWindow::giveUp()
{
    QFETCH(bool, confirm);
    ShellFixture f;
    f.throwDice({1, 2, 3, 4, 5, 6});
    f.window.action(MainMenu::mnuGive)->trigger();
    QMessageBox *box = openMessageBox(&f.window, QStringLiteral("GiveUpBox"));
    QVERIFY(box);
    QCOMPARE(box->windowTitle(), QStringLiteral("Check it!"));
    QCOMPARE(box->text(), QStringLiteral("Are you sure you want to give up?"));
    // Plain text, so the question is shown exactly as written.
    QCOMPARE(box->textFormat(), Qt::PlainText);
    box->button(confirm ? QMessageBox::Ok : QMessageBox::Cancel)->click();
    QCOMPARE(f.window.namesDialog()->isVisible(), confirm);
    // a new game has no dice window until the names are in
    QCOMPARE(f.window.diceView() == nullptr, confirm);
}

// GameOver is set while the confirmation box is open. The OK that follows must be ignored, not
// taken as a request for a new game.
void TestMainWindow::giveUpAnswerForAnEndedGameIsIgnored()
{
    ShellFixture f;
    f.throwDice({1, 2, 3, 4, 5, 6});
    f.window.action(MainMenu::mnuGive)->trigger();
    QMessageBox *box = openMessageBox(&f.window, QStringLiteral("GiveUpBox"));
    QVERIFY(box);
    // meanwhile (a network peer's move, say) the game ends
    f.game.state.GameOver = true;
    box->button(QMessageBox::Ok)->click();
    QVERIFY(!f.window.namesDialog()->isVisible()); // no new game from a stale answer
}

// Text that looks like HTML must appear exactly as given. The box uses plain text, and its text
// compares equal to the string passed in.
void TestMainWindow::messagesShowTextAsTyped()
{
    ShellFixture f;
    // a file name that looks like markup is a file name
    const QString text = QStringLiteral("The file /tmp/<style>x.zrn is damaged: <b>bold.zrn");
    f.window.showMessage(text, QStringLiteral("Zarn"));
    // The box appears after showMessage returns, so its presence is polled for before it is used.
    QTRY_VERIFY(openMessageBox(&f.window, QStringLiteral("MessageBox")));
    QMessageBox *box = openMessageBox(&f.window, QStringLiteral("MessageBox"));
    QCOMPARE(box->textFormat(), Qt::PlainText);
    QCOMPARE(box->text(), text);
    box->button(QMessageBox::Ok)->click();
}

// The Window menu builds its entries when aboutToShow is emitted. With one player, it lists the
// sheet and the dice window, so there are two entries.
void TestMainWindow::windowMenuListsTheChildren()
{
    ShellFixture f;
    QMenu *menu = f.window.menu(MainMenu::mnuWindow);
    Q_EMIT menu->aboutToShow();
    QStringList titles;
    for (QAction *action : menu->actions())
        titles << action->text();
    QCOMPARE(titles.size(), 2);
    QVERIFY(titles.join(u'|').contains(QStringLiteral("1 : Ana")));
    QVERIFY(titles.join(u'|').contains(QStringLiteral("Throw dices, Ana")));
    // choosing one activates it (the menu lists the windows on view: the
    // program's hidden network windows are left out)
    QMdiSubWindow *firstShown = nullptr;
    // This finds the first visible sub-window in the MDI list, the one the menu's first entry must
    // activate.
    for (QMdiSubWindow *sub : f.window.mdiArea()->subWindowList())
        if (!firstShown && sub->isVisible())
            firstShown = sub;
    QVERIFY(firstShown);
    menu->actions().first()->trigger();
    QCOMPARE(f.window.mdiArea()->activeSubWindow(), firstShown);
}

// The help file is set to a path in the fixture's startup folder. Asking for topics 0 and 2 must
// then neither show the help window nor add a message to the fake ui.
void TestMainWindow::helpWithoutFileStaysQuiet()
{
    ShellFixture f;
    f.window.helpWindow()->setHelpFile(f.startupDir.filePath(QStringLiteral("Zarn.hlp")));
    f.window.showHelp(0);
    f.window.showHelp(2);
    QVERIFY(!f.window.helpWindow()->isVisible());
    QVERIFY(f.ui.messages.isEmpty());
}

void TestMainWindow::helpOpensAtTopic()
{
    ShellFixture f;
    const QString file = QFINDTESTDATA("../../help/Zarn.hlp");
    QVERIFY(!file.isEmpty());
    f.window.helpWindow()->setHelpFile(file);
    f.window.showHelp(18);
    QVERIFY(f.window.helpWindow()->isVisible());
    // A topic number becomes the URL fragment, so topic 18 opens at "#18".
    QCOMPARE(f.window.helpWindow()->browser()->source().fragment(), QStringLiteral("18"));
    f.window.action(MainMenu::mnuHelpContents)->trigger();
    // Contents opens the same file with no fragment, at its start.
    QVERIFY(f.window.helpWindow()->browser()->source().fragment().isEmpty());
    QVERIFY(f.window.helpWindow()->browser()->toPlainText().contains(QStringLiteral("Contents")));
}

// F1 in the modal options dialog opens help as the newest modal window, so help can take input
// while options waits. Closing help gives modality back to options. Once no dialog is waiting,
// help opens as a non-modal window.
void TestMainWindow::helpFromAWaitingDialogCanBeUsed()
{
    ShellFixture f;
    f.window.helpWindow()->setHelpFile(QFINDTESTDATA("../../help/Zarn.hlp"));
    f.window.action(MainMenu::mnuOptions)->trigger();
    OptionsDialogView *options = f.window.optionsDialog();
    QVERIFY(options->isVisible());
    QCOMPARE(QApplication::activeModalWidget(), options);
    QTest::keyClick(options, Qt::Key_F1);
    QVERIFY(f.window.helpWindow()->isVisible());
    // the newest modal window is the one that takes input
    QCOMPARE(QApplication::activeModalWidget(), f.window.helpWindow());
    f.window.helpWindow()->close();
    QCOMPARE(QApplication::activeModalWidget(), options);

    // with no dialog waiting, help is an ordinary window again
    QTest::mouseClick(options->findChild<QPushButton *>(QStringLiteral("cmdCancel")), Qt::LeftButton);
    f.window.showHelp(18);
    QCOMPARE(f.window.helpWindow()->windowModality(), Qt::NonModal);
    QVERIFY(!QApplication::activeModalWidget());
}

void TestMainWindow::helpFileHasEveryTopic_data()
{
    QTest::addColumn<int>("context");
    // Each context number must appear as a named anchor, <a name="N">, in both help files.
    for (int context : {2, 3, 4, 5, 6, 17, 18, 20, 22})
        QTest::newRow(qPrintable(QString::number(context))) << context;
}

void TestMainWindow::helpFileHasEveryTopic()
{
    QFETCH(int, context);
    for (const char *name : {"Zarn.hlp", "Zarn_sr.hlp"}) {
        QFile file(QFINDTESTDATA(QStringLiteral("../../help/") + QLatin1String(name)));
        // The file name is passed as the failure message, so a failure shows which language file
        // broke.
        QVERIFY2(file.open(QIODevice::ReadOnly), name);
        const QString html = QString::fromUtf8(file.readAll());
        QVERIFY2(html.contains(QStringLiteral("<a name=\"%1\">").arg(context)), name);
    }
}

void TestMainWindow::helpInBothLanguagesHasTheSameTopics()
{
    // Collects and sorts the names of all <a name="..."> anchors in a help file. An unreadable
    // file returns a one-entry marker list, so a missing file cannot pass as an equal empty list.
    const auto anchors = [](const char *name) {
        QFile file(QFINDTESTDATA(QStringLiteral("../../help/") + QLatin1String(name)));
        if (!file.open(QIODevice::ReadOnly))
            return QStringList{QStringLiteral("<unreadable>")};
        static const QRegularExpression anchor(QStringLiteral("<a name=\"([^\"]+)\">"));
        QStringList found;
        for (const QRegularExpressionMatch &m : anchor.globalMatch(QString::fromUtf8(file.readAll())))
            found << m.captured(1);
        found.sort();
        return found;
    };
    const QStringList english = anchors("Zarn.hlp");
    // Requiring more than ten anchors keeps two empty or broken files from passing as "the same".
    QVERIFY(english.size() > 10);
    QCOMPARE(anchors("Zarn_sr.hlp"), english);
}

// Each language gets its own help file. Switching language while help is open reloads the same
// topic from the other file and recaptions the window and its buttons. Help that is closed and
// opened again uses the language now in force.
void TestMainWindow::helpFollowsTheLanguage()
{
    ShellFixture f;
    HelpWindow *help = f.window.helpWindow();
    help->setHelpFile(Language::English, QFINDTESTDATA("../../help/Zarn.hlp"));
    help->setHelpFile(Language::Serbian, QFINDTESTDATA("../../help/Zarn_sr.hlp"));
    f.window.showHelp(18);
    QCOMPARE(help->windowTitle(), QStringLiteral("Zarn Help"));
    QVERIFY(help->browser()->toPlainText().contains(QStringLiteral("The dice window")));

    // switched while it is open, it reads the same topic in the other language
    f.window.action(MainMenu::mnuSerbian)->trigger();
    QCOMPARE(help->windowTitle(), QStringLiteral("Zarn pomoc"));
    // The source's file name shows that the Serbian file was loaded, and the fragment shows that
    // topic 18 was kept.
    QCOMPARE(QFileInfo(help->browser()->source().toLocalFile()).fileName(), QStringLiteral("Zarn_sr.hlp"));
    QCOMPARE(help->browser()->source().fragment(), QStringLiteral("18"));
    QVERIFY(help->browser()->toPlainText().contains(QStringLiteral("Prozor s kockicama")));
    QCOMPARE(help->findChild<QPushButton *>(QStringLiteral("cmdContents"))->text(), QStringLiteral("&Sadrzaj"));

    // and opens in the language in force
    help->close();
    f.window.showHelp(6);
    QVERIFY(help->browser()->toPlainText().contains(QStringLiteral("Kolone i redosled upisa")));
    f.window.action(MainMenu::mnuEnglish)->trigger();
    QVERIFY(help->browser()->toPlainText().contains(QStringLiteral("The columns and their writing order")));
}

// About closes with OK and must open again on the next menu trigger. Its frame is drawn in the
// palette's WindowText colour, and More shows the author frame.
void TestMainWindow::aboutWindowComesBackFramed()
{
    ShellFixture f;
    f.window.action(MainMenu::mnuHelpAbout)->trigger();
    AboutWindow *about = f.window.aboutWindow();
    QVERIFY(about->isVisible());
    QCOMPARE(about->windowTitle(), QStringLiteral("About ... !"));
    QCOMPARE(about->frameColor(), about->palette().color(QPalette::WindowText));
    QTest::mouseClick(about->findChild<QPushButton *>(QStringLiteral("cmdMore")), Qt::LeftButton);
    QWidget *author = about->findChild<QWidget *>(QStringLiteral("frmAuthor"));
    QVERIFY(author && author->isVisible());
    QTest::mouseClick(about->findChild<QPushButton *>(QStringLiteral("cmdOk")), Qt::LeftButton);
    QVERIFY(!about->isVisible());
    f.window.action(MainMenu::mnuHelpAbout)->trigger();
    QVERIFY(about->isVisible());
}

// About and Help open centred on the main window wherever it stands, not in
// a corner of the screen, and stay where the player moved them.
void TestMainWindow::aboutAndHelpOpenOverTheMainWindow()
{
    ShellFixture f;
    f.window.showNormal();
    // inside the offscreen screen (800 x 600), with room around
    f.window.setGeometry(150, 110, 560, 440);
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    f.window.helpWindow()->setHelpFile(QFINDTESTDATA("../../help/Zarn.hlp"));
    const QPoint centre = f.window.geometry().center();
    // Centres count as equal if they differ by at most 4 pixels in Manhattan distance, which
    // leaves room for frame rounding.
    const auto near = [](QPoint a, QPoint b) { return (a - b).manhattanLength() <= 4; };

    f.window.action(MainMenu::mnuHelpAbout)->trigger();
    QVERIFY(near(f.window.aboutWindow()->geometry().center(), centre));
    f.window.action(MainMenu::mnuHelpContents)->trigger();
    HelpWindow *help = f.window.helpWindow();
    QVERIFY(help->isVisible());
    QVERIFY(near(help->geometry().center(), centre));

    // moved by the player, and asked for again while open: it stays
    help->move(help->pos() + QPoint(40, 30));
    const QPoint moved = help->pos();
    // Asking for help again while it is open must not move it back to the centre.
    f.window.showHelp(18);
    QCOMPARE(help->pos(), moved);
    // closed and opened again after the main window moved: centred on it anew
    help->close();
    f.window.move(f.window.pos() + QPoint(-60, -40));
    f.window.showHelp(18);
    // After being closed, help is centred again, this time on the main window's new position.
    QVERIFY(near(help->geometry().center(), f.window.geometry().center()));
}

// The author window must be wide enough for its bold title, plus four line heights for the icon
// and the three title-bar buttons, plus 24 pixels. On failure, the actual width is reported.
void TestMainWindow::authorWindowShowsItsWholeTitle()
{
    ShellFixture f;
    f.window.action(MainMenu::mnuHelpAbout)->trigger();
    AboutWindow *about = f.window.aboutWindow();
    QTest::mouseClick(about->findChild<QPushButton *>(QStringLiteral("cmdMore")), Qt::LeftButton);
    QWidget *author = about->findChild<QWidget *>(QStringLiteral("frmAuthor"));
    QVERIFY(author && author->isVisible());
    // the title bar also holds the icon and three buttons, each about a line high
    QFont titleFont = author->font();
    titleFont.setBold(true);
    const QFontMetrics metrics(titleFont);
    QVERIFY2(author->width() >= metrics.horizontalAdvance(author->windowTitle()) + 4 * metrics.height() + 24,
             qPrintable(QString::number(author->width())));
}

void TestMainWindow::exitClosesTheProgram()
{
    ShellFixture f;
    f.window.action(MainMenu::mnuHelpAbout)->trigger();
    // Exit hides the main window and also the About window opened just before.
    f.window.action(MainMenu::mnuGameExit)->trigger();
    QVERIFY(!f.window.isVisible());
    QVERIFY(!f.window.aboutWindow()->isVisible());
}

// The program as src/main.cpp puts it together never waits for the engine;
// the tests' assembly decides at once, so that they play step by step.
void TestMainWindow::theDesktopProgramThinksInTheBackground()
{
    // ShellUi and a ZarnApp built directly give both the computers and the advisor background
    // work. The fixture's assembly has neither.
    ShellUi ui;
    ScriptedDiceSource dice;
    ZarnApp program(ui, dice);
    QVERIFY(program.game.computers.background());
    QVERIFY(program.game.advisor.background());
    ShellFixture f;
    QVERIFY(!f.game.computers.background());
    QVERIFY(!f.game.advisor.background());
}

// A full QApplication, because every test here creates widgets.
QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
