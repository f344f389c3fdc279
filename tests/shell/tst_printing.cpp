// SPDX-License-Identifier: GPL-3.0-or-later
#include "ShellFixture.h"

#include "shell/SheetLook.h"
#include "shell/SheetPrinter.h"

#include <QFile>
#include <QImage>
#include <QPrinterInfo>

class TestPrinting : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void rendersTheSheetOnWhite();
    void pageNamesThePlayerAndLeavesTheButtonsOut();
    void printsOnlyASheet();
    void withoutPrinterWritesAPdf();
};

namespace {

// Counts pixels darker than grey 100 in the area, edges included: QRect's right() and bottom() are
// inclusive, so QRect(0, 0, 3, 2) visits 6 pixels. The area is expected to lie inside the image.
int darkPixels(const QImage &image, const QRect &area)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qGray(image.pixel(x, y)) < 100)
                ++count;
    return count;
}

} // namespace

void TestPrinting::rendersTheSheetOnWhite()
{
    ShellFixture f;
    f.throwDice({5, 5, 5, 5, 2, 1});
    QTest::mouseClick(f.diceView()->cmdWrite(), Qt::LeftButton);
    f.clickCell(Fives, 1);
    SheetView *view = f.sheet();
    // A screen paper colour that is already white would let the white checks below pass without
    // proving anything.
    const QColor paper = view->paperColor();
    QVERIFY(paper != QColor(Qt::white));

    // The page is rendered at twice the sheet's size and starts all black, so any spot the
    // renderer leaves unpainted stays dark and fails the white checks below.
    QImage image(view->width() * 2, view->height() * 2, QImage::Format_RGB32);
    image.fill(Qt::black);
    SheetPrinter::renderOnWhite(*view, image);

    // the page and the sheet's background are white, not the screen's colour
    QCOMPARE(QColor(image.pixel(2, 2)), QColor(Qt::white));
    // The sheet is expected 80% as wide as the page, with a margin of a tenth of the page width on
    // the left and on top (both taken from the width). For a view 400 wide: page 800, factor 1.6,
    // origin (80, 80).
    const qreal factor = image.width() * 0.8 / view->width();
    const QPointF origin(image.width() * 0.1, image.width() * 0.1);
    // Three sheet pixels in from the sheet's bottom-right corner, mapped onto the page: a spot of
    // bare sheet background, not of page margin.
    const QPoint background = (origin + QPointF(view->width() - 3, view->height() - 3) * factor).toPoint();
    QCOMPARE(QColor(image.pixel(background)), QColor(Qt::white));
    // the written cell carries its number
    const QRect cell = view->cellGeometry(Fives, 1);
    // The cell is mapped with the same factor and origin. It is then shrunk by 2 pixels on each
    // side, so the cell's own border lines are not counted as its number.
    const QRect printed(QPointF(origin + QPointF(cell.topLeft()) * factor).toPoint(), cell.size() * factor);
    QVERIFY(darkPixels(image, printed.adjusted(2, 2, -2, -2)) > 10);

    // afterwards the screen shows its own colours again
    QCOMPARE(view->paperColor(), paper);
    QCOMPARE(view->percentLabelColor(), paper);
}

// A printed sheet says whose it is, and the buttons, of no use on paper,
// stay on the screen.
void TestPrinting::pageNamesThePlayerAndLeavesTheButtonsOut()
{
    ShellFixture f({QStringLiteral("Milena")});
    SheetView *view = f.sheet();
    f.throwDice({6, 6, 6, 2, 3, 4});
    // The button must show on screen, so that its absence from the page comes from the renderer.
    QVERIFY(view->cmdCheck()->isVisible());
    QImage image(view->width() * 2, view->height() * 2, QImage::Format_RGB32);
    SheetPrinter::renderOnWhite(*view, image);
    const qreal factor = image.width() * 0.8 / view->width();
    const QPointF origin(image.width() * 0.1, image.width() * 0.1);
    // Maps a rectangle in sheet coordinates onto the page with the same 80% scale and 10% offset.
    const auto onPage = [&](const QRect &onSheet) {
        return QRectF(origin + QPointF(onSheet.topLeft()) * factor, QSizeF(onSheet.size()) * factor).toRect();
    };

    // the button's place is bare paper
    QCOMPARE(darkPixels(image, onPage(view->cmdCheck()->geometry()).adjusted(1, 1, -1, -1)), 0);
    // above the sheet, in the margin, the name: as the same text drawn there shows
    const QRect margin(QPoint(int(origin.x()), 0), QPoint(int(origin.x() + view->width() * factor), int(origin.y()) - 1));
    // The margin strip runs across the sheet's width, from the top of the page to the row just
    // above the sheet.
    QVERIFY(darkPixels(image, margin) > 30);
    QImage other(image.size(), QImage::Format_RGB32);
    // Only the player's name and caption change before the second render. Any difference in the
    // margin then comes from the name, and everything below the margin has to stay identical.
    f.game.PlayerNames[1] = QStringLiteral("Bo");
    f.game.sheet(1).caption = QStringLiteral("1 : Bo");
    // The view is refreshed to pick up the new caption before it is rendered again.
    view->refresh();
    SheetPrinter::renderOnWhite(*view, other);
    QVERIFY(other.copy(margin) != image.copy(margin));
    QCOMPARE(other.copy(0, margin.bottom() + 1, other.width(), other.height() - margin.bottom() - 1),
             image.copy(0, margin.bottom() + 1, image.width(), image.height() - margin.bottom() - 1));
}

void TestPrinting::printsOnlyASheet()
{
    ShellFixture f;
    // PDFs are sent to the fixture's temporary folder, so a stray file from a refused print would
    // show up in the check at the end.
    f.window.printer().setPdfFolder(f.startupDir.path());
    // A dice window and a null window are both refused with an empty result, without a message and
    // without a file.
    QCOMPARE(f.window.printer().PrintSheet(f.subWindowOf(f.diceView())), QString());
    QCOMPARE(f.window.printer().PrintSheet(nullptr), QString());
    QVERIFY(f.ui.messages.isEmpty());
    QVERIFY(QDir(f.startupDir.path()).entryList({QStringLiteral("*.pdf")}).isEmpty());
}

void TestPrinting::withoutPrinterWritesAPdf()
{
    // With a default printer the print action goes to it and writes no PDF, so this test can only
    // run where there is none.
    if (!QPrinterInfo::defaultPrinter().isNull())
        QSKIP("a default printer exists here; the sheet would go to paper");
    ShellFixture f;
    f.window.printer().setPdfFolder(f.startupDir.path());
    // The print action works on the active subwindow, so the sheet is activated first.
    f.window.mdiArea()->setActiveSubWindow(f.subWindowOf(f.sheet()));
    f.window.action(MainMenu::mnuGamePrint)->trigger();

    const QStringList pdfs = QDir(f.startupDir.path()).entryList({QStringLiteral("*.pdf")});
    QCOMPARE(pdfs.size(), 1);
    QFile pdf(QDir(f.startupDir.path()).filePath(pdfs.first()));
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    // Every PDF file starts with the signature "%PDF-".
    QVERIFY(pdf.read(5) == "%PDF-");
    QCOMPARE(f.ui.messages.size(), 1);
    QVERIFY(f.ui.messages.first().contains(pdf.fileName()));
}

QTEST_MAIN(TestPrinting)
#include "tst_printing.moc"
