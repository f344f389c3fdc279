// SPDX-License-Identifier: GPL-3.0-or-later
#include "ShellFixture.h"

#include "rules/SheetLayout.h"
#include "shell/MdiPlacement.h"
#include "shell/ScoreWindows.h"
#include "shell/SheetLook.h"

#include <QAction>
#include <QListWidget>
#include <QMenu>
#include <QScreen>
#include <QScrollBar>

namespace {

// Tests take the first `players` names from this list, in seat order.
const QStringList FourNames = {QStringLiteral("Ana"), QStringLiteral("Bojan"), QStringLiteral("Cica"),
                               QStringLiteral("Dule")};

// Starts a game of `players` in variant `columnsOption` through the options
// dialog; the names dialog is left open.
void startGame(ShellFixture &f, int players, int columnsOption)
{
    // The options dialog is opened, the player count and column option are set, and OK is pressed;
    // the names dialog then stays open for the caller.
    f.window.action(MainMenu::mnuOptions)->trigger();
    f.game.frmOptions.playersScroll_Change(players);
    f.game.frmOptions.optCols_Click(columnsOption);
    f.game.frmOptions.cmdOk_Click();
}

// The window shows whole, or from its top left corner as far as the view goes.
bool inView(ShellFixture &f, QWidget *view)
{
    const QRect area = f.window.mdiArea()->viewport()->rect();
    const QRect shown = f.subWindowOf(view)->geometry();
    // A window that fits must lie wholly inside the viewport. A wider one passes only with its
    // left edge exactly at 0. Example: a sheet 1500 wide in a viewport 1000 wide passes only at x
    // 0.
    const bool across = shown.width() <= area.width() ? shown.left() >= 0 && shown.right() <= area.right()
                                                      : shown.left() == 0;
    const bool down = shown.height() <= area.height() ? shown.top() >= 0 && shown.bottom() <= area.bottom()
                                                      : shown.top() == 0;
    return across && down;
}

// Where `widget` shows in the area's view.
QRect inViewport(ShellFixture &f, QWidget *widget)
{
    // The widget's own origin is mapped into viewport coordinates and keeps its size. This gives a
    // rectangle that can be compared with sub-window geometry, which lies in the same coordinates.
    return QRect(widget->mapTo(f.window.mdiArea()->viewport(), QPoint(0, 0)), widget->size());
}

// A game of `players` in variant `columnsOption`, the main window at `size`.
void playInWindow(ShellFixture &f, int players, int columnsOption, const QSize &size)
{
    startGame(f, players, columnsOption);
    // showNormal comes before resize, so the size applies to a window that is not maximized; names
    // are entered last, so windows are placed for that size.
    f.window.showNormal();
    f.window.resize(size);
    f.enterNames(FourNames.mid(0, players));
}

// Chooses the window titled `title` from the Window menu.
void chooseFromWindowMenu(ShellFixture &f, const QString &title)
{
    QMenu *menu = f.window.menu(MainMenu::mnuWindow);
    // The menu is told it is about to show so that it builds its list of windows; the entries are
    // read only after that.
    Q_EMIT menu->aboutToShow();
    for (QAction *action : menu->actions())
        if (action->text().endsWith(title.trimmed())) {
            action->trigger();
            return;
        }
    QFAIL("no such window in the Window menu");
}

} // namespace

// Where the windows and their parts stand: every window of the game can be
// reached whatever the size of the main window, and nothing is cut or crowded.
class TestWindowLayout : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void everySheetCanBeReached_data();
    void everySheetCanBeReached();
    void diceShowBesideTheSheetWhileACellIsChosen_data();
    void diceShowBesideTheSheetWhileACellIsChosen();
    void diceWindowMovedByThePlayerKeepsItsPlace();
    void aWindowClickedDoesNotScroll();
    void bestScoresEntryComesIntoView();
    void onePlayerGameKeepsTheWindowAsItIs();
    void namesDialogStaysInsideTheMainWindow_data();
    void namesDialogStaysInsideTheMainWindow();
    void rowCaptionsKeepClearOfTheGrid_data();
    void rowCaptionsKeepClearOfTheGrid();
};

void TestWindowLayout::everySheetCanBeReached_data()
{
    QTest::addColumn<int>("players");
    QTest::addColumn<int>("columnsOption");
    QTest::addColumn<QSize>("window");
    QTest::newRow("4 players, 6 columns, 1024x768") << 4 << 2 << QSize(1024, 768);
    QTest::newRow("4 players, 6 columns, 1280x1024") << 4 << 2 << QSize(1280, 1024);
    QTest::newRow("3 players, 4 columns, 640x480") << 3 << 1 << QSize(640, 480);
    QTest::newRow("1 player, 400x350") << 1 << 1 << QSize(400, 350);
}

void TestWindowLayout::everySheetCanBeReached()
{
    QFETCH(int, players);
    QFETCH(int, columnsOption);
    QFETCH(QSize, window);
    ShellFixture f;
    playInWindow(f, players, columnsOption, window);
    QMdiArea *area = f.window.mdiArea();
    // The first sheet's width is used for every sheet, so all sheets are expected to be the same
    // width.
    const int sheetWidth = f.subWindowOf(f.sheet(1))->width();
    // the sheets keep their places side by side from the left edge of the whole area
    for (int p = 1; p <= players; ++p)
        QCOMPARE(f.subWindowOf(f.sheet(p))->x() + area->horizontalScrollBar()->value(), (p - 1) * sheetWidth);
    // A scroll bar is required only when the sheets side by side are wider than the viewport.
    if (players * sheetWidth > area->viewport()->width())
        QVERIFY(area->horizontalScrollBar()->isVisible());

    // the Window menu brings each sheet into view
    for (int p = players; p >= 1; --p) {
        chooseFromWindowMenu(f, f.subWindowOf(f.sheet(p))->windowTitle());
        QCOMPARE(area->activeSubWindow(), f.subWindowOf(f.sheet(p)));
        QVERIFY2(inView(f, f.sheet(p)), qPrintable(QStringLiteral("sheet %1").arg(p)));
    }

    // each turn starts with the dice window in view, and when a cell is to be
    // chosen the player's sheet comes into view
    for (int p = 1; p <= players; ++p) {
        QCOMPARE(f.game.state.CurrentPlayer, p);
        if (p > 1)
            QVERIFY2(inView(f, f.diceView()), qPrintable(QStringLiteral("dice window, player %1").arg(p)));
        // Three throws use up the turn, and the dialog then asks for a cell.
        for (int t = 0; t < 3; ++t)
            f.throwDice({1, 1, 2, 3, 4, 5});
        QCOMPARE(f.game.frmDices.lblTalk, QStringLiteral("Where to write?"));
        QVERIFY2(inView(f, f.sheet(p)), qPrintable(QStringLiteral("sheet %1 to write").arg(p)));
        f.clickCell(Ones, 0, p);
        // The fixed dice hold two ones, so the Ones cell of column 0 gets 2.
        QCOMPARE(cellText(f.sheet(p)->model()->griMain.at(Ones, 0)), QStringLiteral("2"));
    }
    // After the last player the turn wraps to player 1, and the dice window must be in view again.
    QCOMPARE(f.game.state.CurrentPlayer, 1);
    QVERIFY(inView(f, f.diceView()));
}

void TestWindowLayout::diceShowBesideTheSheetWhileACellIsChosen_data()
{
    QTest::addColumn<int>("players");
    QTest::addColumn<int>("columnsOption");
    QTest::addColumn<QSize>("window");
    // Sixteen rows are built: 2 sizes × 2 column options × 1 to 4 players. Option 1 is named 4
    // columns and option 2 is named 6.
    for (const QSize size : {QSize(1024, 768), QSize(1280, 1024)})
        for (int columnsOption : {1, 2})
            for (int players = 1; players <= 4; ++players) {
                const QString name = QStringLiteral("%1 players, %2 columns, %3x%4")
                                         .arg(players).arg(columnsOption == 1 ? 4 : 6).arg(size.width()).arg(size.height());
                QTest::newRow(qPrintable(name)) << players << columnsOption << size;
            }
}

void TestWindowLayout::diceShowBesideTheSheetWhileACellIsChosen()
{
    QFETCH(int, players);
    QFETCH(int, columnsOption);
    QFETCH(QSize, window);
    ShellFixture f;
    playInWindow(f, players, columnsOption, window);
    QMdiArea *area = f.window.mdiArea();
    // The sub-window position plus the scroll offset gives the dice window's place in the whole
    // area, whatever the scrolling is.
    auto diceInArea = [&] { return f.subWindowOf(f.diceView())->pos() + MdiPlacement::scrolled(area); };
    const QPoint diceHome = diceInArea();
    // two rounds: the dice window goes back to its place when the first sheet shows again
    for (int turn = 0; turn < 2 * players; ++turn) {
        const int p = f.game.state.CurrentPlayer;
        const QString who = QStringLiteral("player %1").arg(p);
        QVERIFY2(inView(f, f.diceView()), qPrintable(who + QStringLiteral(", throwing")));
        if (p == 1)
            QCOMPARE(diceInArea(), diceHome);
        for (int t = 0; t < 3; ++t)
            f.throwDice({1, 1, 2, 3, 4, 5});
        QCOMPARE(f.game.frmDices.lblTalk, QStringLiteral("Where to write?"));
        // the cell is chosen with the dice in sight, and Check is there to press
        QVERIFY2(inView(f, f.sheet(p)), qPrintable(who));
        QVERIFY2(inView(f, f.diceView()), qPrintable(who));
        SheetView *sheet = f.sheet(p);
        QVERIFY(sheet->cmdCheck()->isVisible());
        const QRect diceWindow = f.subWindowOf(f.diceView())->geometry();
        // The dice window must not cover the Check button, and must not cover the total row of
        // column 0 below.
        QVERIFY2(!diceWindow.intersects(inViewport(f, sheet->cmdCheck())), qPrintable(who));
        // cellGeometry is relative to the sheet view, so it is shifted by the view's position in
        // the viewport before it is compared.
        const QRect lastRow = sheet->cellGeometry(ColumnTotal, 0).translated(inViewport(f, sheet).topLeft());
        QVERIFY2(!diceWindow.intersects(lastRow), qPrintable(who));
        // In the other direction, the sheet's sub-window must not cover any die, for each die the
        // variant uses.
        for (int d = 0; d < f.game.state.dice(); ++d)
            QVERIFY2(!f.subWindowOf(sheet)->geometry().intersects(inViewport(f, f.diceView()->die(d))),
                     qPrintable(who + QStringLiteral(", die %1").arg(d)));
        // Row Ones + turn / players makes the first round write Ones and the second the next row.
        // Example: 3 players at turn 4 write row Ones + 1.
        f.clickCell(Ones + turn / players, 1, p); // the free column
        // The next player wraps with p % players + 1, so player 4 of 4 is followed by 1.
        QCOMPARE(f.game.state.CurrentPlayer, p % players + 1);
    }
}

void TestWindowLayout::diceWindowMovedByThePlayerKeepsItsPlace()
{
    ShellFixture f;
    playInWindow(f, 4, 2, QSize(1024, 768));
    QMdiArea *area = f.window.mdiArea();
    QMdiSubWindow *dice = f.subWindowOf(f.diceView());
    const QPoint put(150, 420);
    // The wanted position is in whole-area coordinates, so the scroll offset is taken off before
    // the sub-window is moved.
    dice->move(put - MdiPlacement::scrolled(area));
    for (int turn = 0; turn < 5; ++turn) {
        const int p = f.game.state.CurrentPlayer;
        for (int t = 0; t < 3; ++t)
            f.throwDice({6, 6, 6, 6, 6, 6});
        QVERIFY2(inView(f, f.diceView()), qPrintable(QStringLiteral("player %1").arg(p)));
        // With 4 players the first four turns fill Sixes; on turn five player 1's Sixes is taken,
        // so Fives is written and player 2 is next.
        f.clickCell(turn < 4 ? Sixes : Fives, 1, p);
    }
    QCOMPARE(f.game.state.CurrentPlayer, 2);
    // After five turns of automatic placing, the dice window is still exactly where it was put.
    QCOMPARE(dice->pos() + MdiPlacement::scrolled(area), put);
}

void TestWindowLayout::aWindowClickedDoesNotScroll()
{
    ShellFixture f;
    playInWindow(f, 4, 2, QSize(1280, 1024));
    f.window.activateWindow();
    // The main window must be active so that the mouse press can activate a sub-window as a user's
    // click would.
    QVERIFY(QTest::qWaitForWindowActive(&f.window));
    QMdiArea *area = f.window.mdiArea();
    QMdiSubWindow *last = f.subWindowOf(f.sheet(4));
    // At this size the fourth sheet is only partly in view, which is the case under test.
    QVERIFY(!inView(f, f.sheet(4)));
    // a press on the part that shows makes it the active window, where it is
    const QPoint before = last->pos();
    const QPoint aim(10, 10);
    // The aim point must fall on the visible part of the sheet, or the press would miss it.
    QVERIFY(area->viewport()->rect().contains(f.sheet(4)->mapTo(area->viewport(), aim)));
    QTest::mousePress(f.sheet(4), Qt::LeftButton, {}, aim);
    QCOMPARE(area->activeSubWindow(), last);
    // The same position means that activating the window did not scroll it into full view.
    QCOMPARE(last->pos(), before);
    QTest::mouseRelease(f.sheet(4), Qt::LeftButton, {}, aim);
}

void TestWindowLayout::bestScoresEntryComesIntoView()
{
    ShellFixture f;
    playInWindow(f, 4, 2, QSize(1024, 768));
    // Scrolling to the last sheet first moves the view away from the origin before the best-score
    // window opens.
    chooseFromWindowMenu(f, f.subWindowOf(f.sheet(4))->windowTitle());
    f.window.action(MainMenu::mnuBestScores3)->trigger();
    BestScoresView *scores = f.window.bestScoresView();
    QVERIFY(inView(f, scores));
    scores->lstScores()->setCurrentRow(0);
    QTest::mouseClick(scores->cmdShow(), Qt::LeftButton);
    // Showing the first entry opens a score sheet; both windows must be in view, and the list
    // keeps focus.
    QVERIFY(f.window.scoreSheetView());
    QVERIFY(inView(f, f.window.scoreSheetView()));
    QVERIFY(inView(f, scores));
    QCOMPARE(f.window.mdiArea()->activeSubWindow(), f.subWindowOf(scores));
}

void TestWindowLayout::onePlayerGameKeepsTheWindowAsItIs()
{
    ShellFixture f;
    startGame(f, 2, 1);
    f.enterNames(FourNames.mid(0, 2));
    // A game of two players maximizes the main window.
    QVERIFY(f.window.isMaximized());
    startGame(f, 1, 1);
    f.enterNames(FourNames.mid(0, 1));
    f.window.showNormal();
    f.window.resize(400, 350);
    // A new game of one player keeps the window the user resized: not maximized and 400×350.
    f.window.action(MainMenu::mnuGameNew)->trigger();
    f.enterNames(FourNames.mid(0, 1));
    QVERIFY(!f.window.isMaximized());
    QCOMPARE(f.window.size(), QSize(400, 350));
    // two players maximize it again, every time
    startGame(f, 2, 1);
    // The window is maximized again as soon as the options ask for two players, before any names
    // are entered.
    QVERIFY(f.window.isMaximized());
}

void TestWindowLayout::namesDialogStaysInsideTheMainWindow_data()
{
    QTest::addColumn<QRect>("window");
    QTest::newRow("the whole screen") << QRect(QPoint(0, 0), QGuiApplication::primaryScreen()->availableSize());
    QTest::newRow("narrow, to the right") << QRect(300, 60, 480, 420);
    QTest::newRow("small") << QRect(20, 20, 400, 350);
    const QSize screen = QGuiApplication::primaryScreen()->availableSize();
    // This window starts 400 from the screen's right edge and is 700 wide, so 300 of it lies past
    // that edge.
    QTest::newRow("past the screen's edge") << QRect(screen.width() - 400, 0, 700, 500);
    QTest::newRow("narrower than the dialog") << QRect(screen.width() - 200, 40, 300, 300);
}

void TestWindowLayout::namesDialogStaysInsideTheMainWindow()
{
    QFETCH(QRect, window);
    ShellFixture f;
    startGame(f, 4, 2);
    f.window.showNormal();
    f.window.setGeometry(window);
    NamesDialogView *names = f.window.namesDialog();
    const QRect screen = f.window.screen()->availableGeometry();
    // Only the part of the main window that lies on the screen counts as room for the dialog.
    const QRect bounds = f.window.frameGeometry() & screen;
    for (int n = 1; n <= 4; ++n) {
        QVERIFY(names->isVisible());
        const QRect dialog = names->frameGeometry();
        // inside the main window where it fits there, on the screen always
        const bool fits = dialog.width() <= bounds.width() && dialog.height() <= bounds.height();
        // A dialog that fits in that part must stay inside it; otherwise it only has to be on the
        // screen.
        QVERIFY2((fits ? bounds : screen).contains(dialog),
                 qPrintable(QStringLiteral("name %1: %2,%3 %4x%5").arg(n).arg(dialog.x()).arg(dialog.y())
                                .arg(dialog.width()).arg(dialog.height())));
        // Each name entered moves the same dialog on to the next player; after the fourth it
        // closes.
        f.enterNames({FourNames[n - 1]});
    }
    QVERIFY(!names->isVisible());
}

void TestWindowLayout::rowCaptionsKeepClearOfTheGrid_data()
{
    QTest::addColumn<int>("columns");
    QTest::addColumn<qreal>("scale");
    for (int columns : {4, 6})
        for (qreal scale : {0.5, 1.0, 1.5}) {
            const QString name = QStringLiteral("%1 columns, x%2").arg(columns).arg(scale);
            QTest::newRow(qPrintable(name)) << columns << scale;
        }
}

void TestWindowLayout::rowCaptionsKeepClearOfTheGrid()
{
    QFETCH(int, columns);
    QFETCH(qreal, scale);
    FakeUi ui;
    ScriptedDiceSource dice;
    Game game(ui, dice);
    // A sheet view is built without the main window, from a sheet of the kind given for the column
    // count.
    SheetWindow sheet(SheetWindow::kindFor(columns));
    SheetView view(game);
    view.setModel(&sheet, 0);
    // The view is scaled from its size hint to half, the same and one and a half times.
    view.resize(view.sizeHint() * scale);
    for (int r = 0; r < SheetRows; ++r) {
        const QRectF ink = view.rowLabelInk(r);
        const QRect cell = view.cellGeometry(r, 0);
        // A row caption's ink must start inside the view and end at least 2 pixels left of the
        // first column's cell.
        QVERIFY2(ink.left() >= 0 && ink.right() <= cell.left() - 2,
                 qPrintable(QStringLiteral("%1: %2..%3, grid at %4")
                                .arg(SheetLook::rowLabel(r)).arg(ink.left()).arg(ink.right()).arg(cell.left())));
        // Vertically, the ink may start up to 1 pixel above the cell and end up to 2 pixels below
        // it.
        QVERIFY(ink.top() >= cell.top() - 1 && ink.bottom() <= cell.bottom() + 2);
    }
}

QTEST_MAIN(TestWindowLayout)
#include "tst_windowlayout.moc"
