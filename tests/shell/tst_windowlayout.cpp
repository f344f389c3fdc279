#include "ShellFixture.h"

#include "rules/SheetLayout.h"
#include "shell/SheetLook.h"

// Where the windows and their parts stand: every window of the game can be
// reached whatever the size of the main window, and nothing is cut or crowded.
class TestWindowLayout : public QObject {
    Q_OBJECT

private slots:
    void rowCaptionsKeepClearOfTheGrid_data();
    void rowCaptionsKeepClearOfTheGrid();
};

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
    SheetWindow sheet(SheetWindow::kindFor(columns));
    SheetView view(game);
    view.setModel(&sheet, 0);
    view.resize(view.sizeHint() * scale);
    for (int r = 0; r < SheetRows; ++r) {
        const QRectF ink = view.rowLabelInk(r);
        const QRect cell = view.cellGeometry(r, 0);
        QVERIFY2(ink.left() >= 0 && ink.right() <= cell.left() - 2,
                 qPrintable(QStringLiteral("%1: %2..%3, grid at %4")
                                .arg(SheetLook::rowLabel(r)).arg(ink.left()).arg(ink.right()).arg(cell.left())));
        QVERIFY(ink.top() >= cell.top() - 1 && ink.bottom() <= cell.bottom() + 2);
    }
}

QTEST_MAIN(TestWindowLayout)
#include "tst_windowlayout.moc"
