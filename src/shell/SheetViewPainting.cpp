// SPDX-License-Identifier: GPL-3.0-or-later
#include "play/Advisor.h"
#include "play/ComputerTurns.h"
#include "play/Percentages.h"
#include "shell/SheetView.h"

#include "rules/CellText.h"
#include "play/Game.h"
#include "shell/Pictures.h"
#include "shell/SheetLook.h"
#include "shell/Twips.h"

#include <QPainter>

using namespace SheetLook;

// Drawing the sheet: column headers, the grid with its cells, the footer with
// the total, and the percentages when they are shown.

void SheetView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // The whole widget is painted with the paper colour first, which the opaque-paint attribute
    // relies on; without a model nothing else is drawn.
    painter.fillRect(rect(), m_paper);
    if (!m_sheet)
        return;
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // Percentages come last so their filled boxes cover whatever lies beneath them.
    paintHeaders(painter);
    paintGrid(painter);
    paintFooter(painter);
    if (m_game.state.PercentShown)
        paintPercentages(painter);
}

void SheetView::paintHeaders(QPainter &painter)
{
    const int columns = m_sheet->columns();
    // A disabled sheet draws its headers in grey.
    const QColor color = isEnabled() ? ink() : QColor(140, 140, 140);
    for (int c = 0; c < columns; ++c) {
        const ColumnKind kind = columnKind(columns, c);
        const QRect header = headerRect(c);
        if (kind == ColumnKind::Announce || kind == ColumnKind::Hand) {
            painter.setPen(color);
            painter.setFont(headerFont(c));
            painter.drawText(headerArea(c), Qt::AlignCenter, headerCaption(c));
        } else {
            // the arrow pictures keep their tall shape: 150 x 195, drawn a little larger
            QRect picture(0, 0, 180, 225);
            // 225 twips high, the arrows fit inside the 240-twip header, centred on it.
            picture.moveCenter(header.center());
            Pictures::paintColumnArrows(painter, toView(picture), kind, color);
        }
    }
}

void SheetView::paintGrid(QPainter &painter)
{
    const Grid &grid = m_sheet->griMain;
    const int columns = m_sheet->columns();
    const QFont cellFont = scaledFont(160);
    const QFont sumFont = scaledFont(160, true);

    for (int r = 0; r < SheetRows; ++r) {
        const bool sum = isSumRow(r);
        // Each row caption gets its own fitted font; sum rows use the sum ink.
        painter.setFont(rowLabelFont(r));
        painter.setPen(sum ? sumInk() : ink());
        painter.drawText(rowLabelArea(r), Qt::AlignCenter, rowLabel(r));

        for (int c = 0; c < columns; ++c) {
            const QRectF cell = toView(cellRect(r, c));
            const Cell content = m_sheet->shownCell(r, c);
            const QString text = cellText(content);
            if (sum) {
                painter.fillRect(cell, sumFill());
                painter.setFont(sumFont);
                painter.setPen(sumInk());
            } else {
                const bool hover = m_hover == QPoint(c, r) && acceptsClicks();
                const bool hinted = m_game.advisor.cellMarked(m_player, r, c);
                // An advisor hint outranks the hover colour, which outranks plain white.
                painter.fillRect(cell, hinted ? QColor(255, 226, 140) : hover ? QColor(222, 236, 252) : QColor(Qt::white));
                painter.setFont(cellFont);
                // Announced entries are bold and red, crossed ones grey; the pen set here is what
                // drawText uses below unless a preview overrides it.
                if (content.isAnnounced()) {
                    painter.setFont(sumFont);
                    painter.setPen(announced());
                } else if (content.isCrossed()) {
                    painter.setPen(crossed());
                } else {
                    painter.setPen(ink());
                }
            }
            // In the preview's column, both the previewed row and the upper sum row are drawn in
            // italics in the preview colour, over whatever font and pen were chosen above; a sum
            // row keeps its fill.
            if (m_sheet->preview && c == m_sheet->preview->col && (r == m_sheet->preview->row || r == UpperSum)) {
                QFont f = sum ? sumFont : cellFont;
                f.setItalic(true);
                painter.setFont(f);
                painter.setPen(SheetLook::preview());
            }
            painter.drawText(cell, Qt::AlignCenter, text);
        }
    }

    // lines between the cells, a firmer line under each section
    const QRectF whole = toView(QRect(GridLeft, GridTop, columns * ColumnWidth, SheetRows * RowHeight));
    const qreal s = scale();
    painter.setPen(QPen(gridLine(), 1));
    for (int r = 1; r < SheetRows; ++r) {
        const qreal y = whole.top() + r * RowHeight * s;
        // A line at r is the top of row r, so the upper sum and the difference rows get a firmer
        // line above and below, while the lower sum and the column total get one only above.
        const bool section = r == UpperSum || r == UpperSum + 1 || r == Difference || r == Difference + 1
            || r == LowerSum || r == ColumnTotal;
        painter.setPen(QPen(section ? QColor(120, 112, 92) : gridLine(), section ? 1.4 : 1));
        painter.drawLine(QPointF(whole.left(), y), QPointF(whole.right(), y));
    }
    painter.setPen(QPen(gridLine(), 1));
    for (int c = 1; c < columns; ++c) {
        const qreal x = whole.left() + c * ColumnWidth * s;
        painter.drawLine(QPointF(x, whole.top()), QPointF(x, whole.bottom()));
    }

    // an enabled grid is framed: this is where the player clicks now
    if (grid.Enabled && !m_sheet->readOnly) {
        // The frame is 30 twips thick at the current scale but never thinner than 2 pixels, and
        // sits one pixel outside the grid.
        painter.setPen(QPen(active(), qMax(2.0, 30 * s)));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(whole.adjusted(-1, -1, 1, 1));
        // The dotted cursor shows only with focus, on a cell inside the grid that is not a sum,
        // inset 2 pixels from its edges.
        if (hasFocus() && grid.Row >= 0 && grid.Row < SheetRows && grid.Col >= 0 && grid.Col < columns
            && !isSumRow(grid.Row)) {
            painter.setPen(QPen(active(), qMax(1.5, 20 * s), Qt::DotLine));
            painter.drawRect(toView(cellRect(grid.Row, grid.Col)).adjusted(2, 2, -2, -2));
        }
    } else {
        painter.setPen(QPen(QColor(120, 112, 92), 1.2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(whole);
    }
}

void SheetView::paintFooter(QPainter &painter)
{
    const int right = gridRight(m_sheet->columns());
    painter.setPen(ink());
    // The footer's left side shows the date when visible, otherwise the computer player's label if
    // there is one, otherwise nothing.
    if (m_sheet->lblDateVisible) {
        painter.setFont(scaledFont(140));
        painter.drawText(toView(QRect(LabelLeft, FooterTop, 1800, FooterHeight)), Qt::AlignLeft | Qt::AlignVCenter,
                         m_sheet->lblDate);
    } else if (const QString computer = m_game.computers.sheetLabel(m_player); !computer.isEmpty()) {
        painter.setFont(scaledFont(150, true));
        painter.setPen(active());
        painter.drawText(toView(QRect(LabelLeft, FooterTop, 1400, FooterHeight)), Qt::AlignLeft | Qt::AlignVCenter,
                         computer);
        // Back to plain ink, since the result is drawn with the same painter next.
        painter.setPen(ink());
    }
    // Six columns: "Result : " fills 1500 to 2500 twips from the grid's left, and the result the
    // rest up to 3960, that is 1100 twips; four columns put the result alone from 1440 to 2760,
    // 960 twips wide.
    if (m_sheet->kind() == SheetWindow::Kind::SixColumns) {
        painter.setFont(scaledFont(170));
        painter.drawText(toView(QRect(GridLeft + 1500, FooterTop, 1000, FooterHeight)),
                         Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("Result : "));
        painter.setFont(scaledFont(210, true));
        painter.drawText(toView(QRect(GridLeft + 2500, FooterTop, right - GridLeft - 2500, FooterHeight)),
                         Qt::AlignRight | Qt::AlignVCenter, m_sheet->resultText());
    } else {
        painter.setFont(scaledFont(210, true));
        painter.drawText(toView(QRect(GridLeft + 1440, FooterTop, right - GridLeft - 1440, FooterHeight)),
                         Qt::AlignRight | Qt::AlignVCenter, m_sheet->resultText());
    }
}

void SheetView::paintPercentages(QPainter &painter)
{
    const auto kind = m_sheet->kind();
    // a player's sheet shows the game's figures; a best-score entry its own sums
    const Percentages &figures = m_game.percent;
    for (int k = 0; k < Percentages::Sections; ++k) {
        // A player's sheet takes both figures from the game; a sheet with player 0 computes its
        // achieved figure from its own grid and shows no possible figure.
        const QString achievedText = m_player > 0 ? figures.achievedLabel(m_player, k)
                                                  : Percentages::sheetLabel(m_sheet->griMain, m_sheet->columns(), k);
        const QString possibleText = m_player > 0 ? figures.possibleLabel(m_player, k) : QString();
        const QRectF achieved = toView(percentRect(kind, k));
        const QRectF possible = toView(possPercentRect(kind, k));
        // Both boxes are filled even when their text is empty, in the label background colour.
        painter.fillRect(achieved, m_percentBack);
        painter.fillRect(possible, m_percentBack);
        painter.setFont(scaledFont(150, true));
        painter.setPen(sumInk());
        // 4 times scale times TwipsPerPixel indents the text 4 pixels at natural size and scales
        // with the sheet.
        painter.drawText(achieved.adjusted(4 * scale() * TwipsPerPixel, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                         achievedText);
        painter.setFont(scaledFont(140));
        painter.setPen(QColor(96, 96, 96));
        painter.drawText(possible.adjusted(4 * scale() * TwipsPerPixel, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                         possibleText);
    }
}
