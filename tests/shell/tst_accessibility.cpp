// SPDX-License-Identifier: GPL-3.0-or-later
// What assistive technology finds in the program: the sheet as a table of
// named rows, columns and cells, the dice as checkable buttons, and the
// changes it is told of. Asked the way a screen reader's bridge asks.
#include "ShellFixture.h"
#include "play/MainMenu.h"
#include "rules/Cell.h"
#include "shell/Accessibility.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>

namespace {

QAccessibleInterface *accessible(QObject *object)
{
    return QAccessible::queryAccessibleInterface(object);
}

QString nameOf(QAccessibleInterface *face)
{
    return face ? face->text(QAccessible::Name) : QStringLiteral("<none>");
}

// The changes the program tells, by what they concern, while one is alive.
// The offscreen platform has no screen reader to tell, so the log listens.
struct EventLog {
    struct Seen {
        QObject *object;
        QAccessible::Event type;
        int child;
    };
    static inline QList<Seen> seen;

    EventLog()
    {
        seen.clear();
        setAccessibilityListener([](QAccessibleEvent *event) {
            seen.append({event->object(), event->type(), event->child()});
        });
    }
    ~EventLog() { setAccessibilityListener({}); }
    static bool has(QObject *object, QAccessible::Event type, int child = -1)
    {
        for (const Seen &s : std::as_const(seen))
            if (s.object == object && s.type == type && (child < 0 || s.child == child))
                return true;
        return false;
    }
};

} // namespace

class TestAccessibility : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void sheetIsATableWithNamedRowsAndColumns_data();
    void sheetIsATableWithNamedRowsAndColumns();
    void cellsSayWhatTheyHoldAndWhetherTheyCanBeWritten();
    void cellsFollowTheLanguage();
    void pressingACellDoesWhatAClickDoes();
    void diceAreCheckableButtons();
    void changesAreTold();
};

void TestAccessibility::sheetIsATableWithNamedRowsAndColumns_data()
{
    QTest::addColumn<int>("variant"); // the option button's index: 4/5, 4/6, 6/6
    QTest::addColumn<QStringList>("columns");
    QTest::newRow("4 columns") << 1 << QStringList{"Down", "Free", "Up", "Announce"};
    QTest::newRow("6 columns") << 2 << QStringList{"Down", "Free", "Up", "Middle", "Announce", "Hand"};
}

void TestAccessibility::sheetIsATableWithNamedRowsAndColumns()
{
    QFETCH(int, variant);
    QFETCH(QStringList, columns);
    ShellFixture f;
    if (variantAt(variant) != f.game.state.ColumnsOption) {
        f.game.state.ColumnsOption = variantAt(variant);
        f.window.mainMenu().mnuGameNew_Click();
        f.enterNames({QStringLiteral("Ana")});
    }
    QAccessibleInterface *sheet = accessible(f.sheet());
    QVERIFY(sheet);
    QCOMPARE(sheet->role(), QAccessible::Table);
    QCOMPARE(nameOf(sheet), f.sheet()->model()->caption);
    QAccessibleTableInterface *table = sheet->tableInterface();
    QVERIFY(table);
    QCOMPARE(table->rowCount(), SheetRows);
    QCOMPARE(table->columnCount(), columns.size());
    for (int c = 0; c < columns.size(); ++c)
        QCOMPARE(table->columnDescription(c), columns[c]);
    const QStringList rows = {"Ones", "Twos", "Threes", "Fours", "Fives", "Sixes", "Sum of numbers", "Max", "Min",
                              "Max minus min, times ones", "Straight", "Full", "Poker", "Zarn",
                              "Sum of combinations", "Column total"};
    for (int r = 0; r < SheetRows; ++r)
        QCOMPARE(table->rowDescription(r), rows[r]);

    // every cell is a child, found again by its index and under its own place on screen
    QCOMPARE(sheet->childCount(), SheetRows * int(columns.size()) + 2); // and Check and Undo
    QAccessibleInterface *cell = table->cellAt(Full, 1);
    QCOMPARE(cell->role(), QAccessible::Cell);
    QCOMPARE(cell->parent(), sheet);
    QCOMPARE(sheet->child(sheet->indexOfChild(cell)), cell);
    QCOMPARE(sheet->childAt(cell->rect().center().x(), cell->rect().center().y()), cell);
    QCOMPARE(cell->text(QAccessible::Description), QStringLiteral("Full, free column"));
    QAccessibleTableCellInterface *place = cell->tableCellInterface();
    QCOMPARE(place->rowIndex(), int(Full));
    QCOMPARE(place->columnIndex(), 1);
    QCOMPARE(nameOf(place->rowHeaderCells().value(0)), QStringLiteral("Full"));
    QCOMPARE(place->rowHeaderCells().value(0)->role(), QAccessible::RowHeader);
    QCOMPARE(nameOf(place->columnHeaderCells().value(0)), QStringLiteral("Free"));
    // outside the table there is nothing
    QVERIFY(!table->cellAt(SheetRows, 0));
    QVERIFY(!table->cellAt(0, int(columns.size())));
}

void TestAccessibility::cellsSayWhatTheyHoldAndWhetherTheyCanBeWritten()
{
    ShellFixture f;
    QAccessibleTableInterface *table = accessible(f.sheet())->tableInterface();
    // before a throw nothing can be written
    QCOMPARE(nameOf(table->cellAt(Ones, 0)), QStringLiteral("empty"));

    f.throwDice({2, 2, 5, 5, 5, 1});
    QTest::mouseClick(f.diceView()->cmdWrite(), Qt::LeftButton);
    // Down takes its first row only; Free any row; a sum row never
    QCOMPARE(nameOf(table->cellAt(Ones, 0)), QStringLiteral("empty, can be written now"));
    QCOMPARE(nameOf(table->cellAt(Fives, 0)), QStringLiteral("empty"));
    QCOMPARE(nameOf(table->cellAt(Fives, 1)), QStringLiteral("empty, can be written now"));
    QCOMPARE(nameOf(table->cellAt(UpperSum, 1)), QStringLiteral("empty"));
    QVERIFY(table->cellAt(UpperSum, 1)->state().readOnly);

    f.clickCell(Fives, 1);
    QCOMPARE(nameOf(table->cellAt(Fives, 1)), QStringLiteral("15"));
    QCOMPARE(table->cellAt(Fives, 1)->text(QAccessible::Value), QStringLiteral("15"));

    // a combination written without it is crossed out
    f.throwDice({1, 2, 3, 3, 5, 6});
    QTest::mouseClick(f.diceView()->cmdWrite(), Qt::LeftButton);
    f.clickCell(ZarnRow, 1);
    QCOMPARE(nameOf(table->cellAt(ZarnRow, 1)), QStringLiteral("crossed out"));
    QCOMPARE(table->cellAt(ZarnRow, 1)->text(QAccessible::Value), QString());

    // an announcement marks its cell
    f.throwDice({4, 4, 4, 1, 2, 3});
    QTest::mouseClick(f.diceView()->cmdAssign(), Qt::LeftButton);
    const int announce = announceColumn(f.game.state.columns());
    QCOMPARE(nameOf(table->cellAt(Fours, announce)), QStringLiteral("empty, can be written now"));
    f.clickCell(Fours, announce);
    QVERIFY(f.game.state.announcement.hasRow());
    QCOMPARE(nameOf(table->cellAt(Fours, announce)), QStringLiteral("announced"));
    QCOMPARE(f.ui.beeps, 0);
}

void TestAccessibility::cellsFollowTheLanguage()
{
    ShellFixture f;
    f.throwDice({2, 2, 5, 5, 5, 1});
    QTest::mouseClick(f.diceView()->cmdWrite(), Qt::LeftButton);
    f.window.action(MainMenu::mnuSerbian)->trigger();
    QAccessibleTableInterface *table = accessible(f.sheet())->tableInterface();
    QCOMPARE(table->columnDescription(0), QStringLiteral("Nadole"));
    QCOMPARE(table->columnDescription(3), QStringLiteral("Najava"));
    QCOMPARE(table->rowDescription(Straight), QStringLiteral("kenta"));
    QCOMPARE(nameOf(table->cellAt(Ones, 0)), QStringLiteral("prazno, moze se upisati"));
    QCOMPARE(table->cellAt(Ones, 0)->text(QAccessible::Description), QStringLiteral("jedinice, kolona nadole"));
    QCOMPARE(nameOf(accessible(f.diceView()->die(0))), QStringLiteral("kockica 1 pokazuje 2"));
}

void TestAccessibility::pressingACellDoesWhatAClickDoes()
{
    ShellFixture f;
    QAccessibleTableInterface *table = accessible(f.sheet())->tableInterface();
    QAccessibleActionInterface *freeFives = table->cellAt(Fives, 1)->actionInterface();
    QVERIFY(freeFives);
    // a sheet that takes no clicks offers nothing to press
    QVERIFY(freeFives->actionNames().isEmpty());

    f.throwDice({2, 2, 5, 5, 5, 1});
    QTest::mouseClick(f.diceView()->cmdWrite(), Qt::LeftButton);
    QCOMPARE(freeFives->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
    QVERIFY(table->cellAt(UpperSum, 1)->actionInterface()->actionNames().isEmpty());
    // a cell the rules refuse beeps, as a click on it does, and changes nothing
    table->cellAt(Fives, 0)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(f.ui.beeps, 1);
    QVERIFY(f.sheet()->model()->griMain.at(Fives, 0).isEmpty());
    freeFives->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(cellText(f.sheet()->model()->griMain.at(Fives, 1)), QStringLiteral("15"));
    QCOMPARE(f.game.state.ThrowNumber, 1);
}

void TestAccessibility::diceAreCheckableButtons()
{
    ShellFixture f;
    QAccessibleInterface *die = accessible(f.diceView()->die(2));
    QCOMPARE(die->role(), QAccessible::Button);
    QCOMPARE(nameOf(die), QStringLiteral("die 3"));
    QVERIFY(die->state().checkable);
    // not thrown yet: nothing to keep
    QVERIFY(die->state().disabled);
    QVERIFY(die->actionInterface()->actionNames().isEmpty());

    f.throwDice({2, 2, 5, 5, 5, 1});
    QCOMPARE(nameOf(die), QStringLiteral("die 3 shows 5"));
    QVERIFY(!die->state().checked);
    QVERIFY(!die->state().disabled);
    die->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    QVERIFY(f.game.state.KeptDice[2]);
    QCOMPARE(nameOf(die), QStringLiteral("die 3 shows 5, kept"));
    QVERIFY(die->state().checked);
    die->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QVERIFY(!f.game.state.KeptDice[2]);
    QCOMPARE(nameOf(die), QStringLiteral("die 3 shows 5"));
    QCOMPARE(f.ui.beeps, 0);
}

void TestAccessibility::changesAreTold()
{
    ShellFixture f;
    f.window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f.window));
    EventLog log;
    QLabel *talk = f.diceView()->lblTalk();

    f.throwDice({2, 2, 5, 5, 5, 1});
    // the message line's new words, as news, and each die's new face
    QVERIFY(EventLog::has(talk, QAccessible::NameChanged));
    QVERIFY(EventLog::has(talk, QAccessible::Alert));
    QVERIFY(EventLog::has(f.diceView()->die(0), QAccessible::NameChanged));

    EventLog::seen.clear();
    QTest::mouseClick(f.diceView()->die(0), Qt::LeftButton);
    QVERIFY(EventLog::has(f.diceView()->die(0), QAccessible::NameChanged));
    QVERIFY(EventLog::has(f.diceView()->die(0), QAccessible::StateChanged));
    QVERIFY(!EventLog::has(f.diceView()->die(1), QAccessible::NameChanged));
    // words that stay the same are not said again
    QVERIFY(!EventLog::has(talk, QAccessible::Alert));

    // the keyboard cursor's cell is told as the focus when it moves
    f.throwDice({});
    f.throwDice({});
    QVERIFY(f.sheet()->hasFocus());
    EventLog::seen.clear();
    const Grid &grid = f.sheet()->model()->griMain;
    QTest::keyClick(f.sheet(), Qt::Key_Right);
    const int columns = f.sheet()->model()->columns();
    QVERIFY(EventLog::has(f.sheet(), QAccessible::Focus, grid.Row * columns + grid.Col));
    QAccessibleInterface *focused = accessible(f.sheet())->child(grid.Row * columns + grid.Col);
    QVERIFY(focused->state().focused);
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
