// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/SheetPrinter.h"

#include "play/Game.h"
#include "shell/SheetView.h"

#include <QDateTime>
#include <QDir>
#include <QFontMetricsF>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>

QString SheetPrinter::pdfFolder() const
{
    if (!m_pdfFolder.isEmpty())
        return m_pdfFolder;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QDir(documents).exists() ? documents : QDir::homePath();
}

void SheetPrinter::renderOnWhite(SheetView &view, QPaintDevice &device)
{
    const QColor background = view.paperColor();
    view.setPaperColor(Qt::white);
    view.setPercentLabelColor(Qt::white);

    QPainter painter(&device);
    painter.fillRect(QRect(0, 0, device.width(), device.height()), Qt::white);
    // the sheet fills 80% of the page in its limiting direction, with a margin
    // of a tenth of the page width on the left and at the top
    const qreal factor = qMin(device.width() * 0.8 / view.width(), device.height() * 0.8 / view.height());
    const qreal margin = device.width() * 0.1;
    // whose sheet it is, which the screen says in the window's title bar, in
    // the margin just above the sheet
    QFont nameFont = view.font();
    nameFont.setPixelSize(qMax(1, qRound(14 * factor)));
    nameFont.setBold(true);
    painter.setFont(nameFont);
    painter.setPen(Qt::black);
    const qreal nameHeight = QFontMetricsF(nameFont).height();
    painter.drawText(QRectF(margin, margin - 1.6 * nameHeight, view.width() * factor, 1.4 * nameHeight),
                     Qt::AlignLeft | Qt::AlignBottom, view.windowTitle().trimmed());
    painter.translate(margin, margin);
    painter.scale(factor, factor);
    // the sheet alone: its buttons (Check, Undo) do nothing on paper
    view.render(&painter, QPoint(), QRegion(), QWidget::RenderFlags());
    painter.end();

    // the labels take the sheet's colour, then the sheet its own again
    view.setPercentLabelColor(background);
    view.setPaperColor(background);
}

bool SheetPrinter::printToPdf(SheetView &view, const QString &path)
{
    QPdfWriter writer(path);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setResolution(300);
    writer.setTitle(view.windowTitle().trimmed());
    writer.setCreator(QStringLiteral("Zarn"));
    renderOnWhite(view, writer);
    return QFileInfo(path).size() > 0;
}

QString SheetPrinter::PrintSheet(QWidget *activeWindow)
{
    auto *sub = qobject_cast<QMdiSubWindow *>(activeWindow);
    auto *view = qobject_cast<SheetView *>(sub ? sub->widget() : activeWindow);
    if (!view || !view->model())
        return QString();

    const QPrinterInfo printerInfo = QPrinterInfo::defaultPrinter();
    if (!printerInfo.isNull()) {
        QPrinter printer(printerInfo, QPrinter::HighResolution);
        printer.setDocName(view->windowTitle().trimmed());
        renderOnWhite(*view, printer);
        return QString();
    }

    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh-mm-ss"));
    const QString path = QDir(pdfFolder()).filePath(QStringLiteral("Zarn sheet %1 %2.pdf").arg(view->player()).arg(stamp));
    if (!printToPdf(*view, path))
        return QString();
    m_game.ui.message(m_game.tr(Text::NoPrinter).arg(path), m_game.tr(Text::PrintTitle));
    return path;
}
