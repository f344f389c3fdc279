// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/SheetView.h"

#include "play/Game.h"
#include "play/TurnFlow.h"
#include "play/UndoFlow.h"
#include "shell/Accessibility.h"
#include "shell/Pictures.h"
#include "shell/SheetLook.h"
#include "shell/Twips.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

using namespace SheetLook;

// Rows outside 0 to SheetRows - 1 give an empty caption, so callers may pass -1 or an out-of-range
// row without indexing past the sheet's row table.
QString SheetLook::rowLabel(int row)
{
    return row >= 0 && row < SheetRows ? QString::fromUtf16(sheetRow(row).label) : QString();
}

// The paper and the percentage-label background both start as the pad's paper colour; printing
// swaps them to white and back through the setters.
SheetView::SheetView(Game &game, QWidget *parent)
    : QWidget(parent)
    , m_game(game)
    , m_check(new QPushButton(this))
    , m_undo(new QPushButton(this))
    , m_paper(paper())
    , m_percentBack(paper())
{
    setObjectName(QStringLiteral("SheetView"));
    m_check->setObjectName(QStringLiteral("cmdCheck"));
    m_undo->setObjectName(QStringLiteral("cmdUndo"));
    // the buttons must not take the keyboard from the grid
    m_check->setFocusPolicy(Qt::NoFocus);
    m_undo->setFocusPolicy(Qt::NoFocus);
    // The buttons stay hidden until refresh shows them as the model says; a view with no model
    // never shows them.
    m_check->hide();
    m_undo->hide();
    setFocusPolicy(Qt::StrongFocus);
    // Mouse tracking makes mouseMoveEvent arrive with no button held, which is what keeps m_hover
    // current for the hover highlight.
    setMouseTracking(true);
    // paintEvent fills the whole widget with m_paper before drawing, so Qt need not clear the
    // background first.
    setAttribute(Qt::WA_OpaquePaintEvent);

    connect(m_check, &QPushButton::clicked, this, [this] {
        // Player 0 is a sheet shown only for viewing, so its buttons do nothing even if clicked.
        if (m_player > 0)
            m_game.turn.cmdCheck_Click();
    });
    connect(m_undo, &QPushButton::clicked, this, [this] {
        if (m_player > 0)
            m_game.undo.cmdUndo_Click(m_player);
    });
}

// A null model is accepted: refresh then returns early, and paintEvent draws only blank paper.
void SheetView::setModel(SheetWindow *sheet, int player)
{
    m_sheet = sheet;
    m_player = player;
    refresh();
}

void SheetView::refresh()
{
    if (!m_sheet)
        return;
    m_check->setText(m_sheet->cmdCheck.caption);
    // A button shows only when the model asks for it and the sheet is not read-only; enabled state
    // is taken from the model separately.
    m_check->setVisible(m_sheet->cmdCheck.visible && !m_sheet->readOnly);
    m_check->setEnabled(m_sheet->cmdCheck.enabled);
    m_undo->setText(m_sheet->cmdUndo.caption);
    m_undo->setVisible(m_sheet->cmdUndo.visible && !m_sheet->readOnly);
    m_undo->setEnabled(m_sheet->cmdUndo.enabled);
    setEnabled(m_sheet->enabled);
    setWindowTitle(m_sheet->caption);
    // Once the sheet stops taking clicks, the hover cell is forgotten so no stale highlight comes
    // back when it takes clicks again.
    if (!acceptsClicks())
        m_hover = {-1, -1};
    // Buttons are laid out again here as well as on resize, because their captions and visibility
    // may have just changed.
    layoutButtons();
    announceCursor();
    update();
}

void SheetView::setPaperColor(const QColor &color)
{
    m_paper = color;
    update();
}

void SheetView::setPercentLabelColor(const QColor &color)
{
    m_percentBack = color;
    update();
}

QSize SheetView::sizeHint() const
{
    // With no model yet, the natural size is that of a four-column sheet.
    const int columns = m_sheet ? m_sheet->columns() : 4;
    const auto kind = m_sheet ? m_sheet->kind() : SheetWindow::Kind::FourColumns;
    return QSize(toPixels(designWidth(kind, columns, m_game.state.PercentShown)), toPixels(DesignHeight));
}

qreal SheetView::scale() const
{
    if (!m_sheet)
        return 1.0 / TwipsPerPixel;
    const int w = designWidth(m_sheet->kind(), m_sheet->columns(), m_game.state.PercentShown);
    // Pixels per twip, taking the smaller of the width and height ratios so the design keeps its
    // proportions; the 0.02 floor keeps fonts and lines from collapsing in a tiny window. With the
    // four-column design 2820 twips wide and no percentages, a widget 1410 pixels wide gives 0.5
    // unless the height ratio is smaller.
    return qMax(0.02, qMin(width() / qreal(w), height() / qreal(DesignHeight)));
}

QRectF SheetView::toView(const QRect &design) const
{
    const qreal s = scale();
    // There is no offset, so the design's origin always sits at the widget's top-left corner and
    // any spare room stays on the right or at the bottom.
    return QRectF(design.x() * s, design.y() * s, design.width() * s, design.height() * s);
}

QFont SheetView::scaledFont(int twips, bool bold) const
{
    QFont f = font();
    // At least 6 pixels, however small the window.
    f.setPixelSize(qMax(6, qRound(twips * scale())));
    f.setBold(bold);
    return f;
}

QRect SheetView::cellGeometry(int row, int col) const
{
    return toView(cellRect(row, col)).toAlignedRect();
}

QPoint SheetView::cellAt(const QPoint &pos) const
{
    if (!m_sheet)
        return {-1, -1};
    // Columns are scanned outer and rows inner, and the first rectangle containing the point wins,
    // which settles points on a shared edge. The result is (column, row), so x is the column and y
    // the row.
    for (int c = 0; c < m_sheet->columns(); ++c)
        for (int r = 0; r < SheetRows; ++r)
            if (toView(cellRect(r, c)).contains(pos))
                return {c, r};
    return {-1, -1};
}

QRectF SheetView::rowLabelArea(int row) const
{
    // from the window's edge to just short of the grid line
    const QRect cell = rowLabelRect(row);
    // The area starts at the window's left edge rather than at LabelLeft and ends LabelGap short
    // of the grid: 0 to 300 twips.
    return toView(QRect(0, cell.top(), GridLeft - LabelGap, cell.height()));
}

QFont SheetView::rowLabelFont(int row) const
{
    // a caption longer than one letter ("COL") takes a smaller type if it must
    QFont f = scaledFont(row == ColumnTotal ? 135 : 170, true);
    const qreal room = rowLabelArea(row).width();
    // Shrinks one pixel at a time until the caption fits or reaches 4 pixels, which may go below
    // scaledFont's 6-pixel floor.
    while (f.pixelSize() > 4 && QFontMetricsF(f).horizontalAdvance(rowLabel(row)) > room)
        f.setPixelSize(f.pixelSize() - 1);
    return f;
}

QRectF SheetView::rowLabelInk(int row) const
{
    return QFontMetricsF(rowLabelFont(row)).boundingRect(rowLabelArea(row), Qt::AlignCenter, rowLabel(row));
}

QString SheetView::headerCaption(int col) const
{
    if (!m_sheet)
        return QString();
    // Only Announce and Hand columns carry text; every other column kind gets an empty caption and
    // is drawn with arrows instead.
    switch (columnKind(m_sheet->columns(), col)) {
    case ColumnKind::Announce: return m_sheet->lblAssign;
    case ColumnKind::Hand: return m_sheet->lblHand;
    default: return QString();
    }
}

QRectF SheetView::headerArea(int col) const
{
    // a little room on both sides, so that two captions side by side
    // ("Najava Rucno") read as two words
    return toView(headerRect(col).adjusted(HeaderGap, 0, -HeaderGap, 0));
}

QFont SheetView::headerFont(int col) const
{
    // a caption wider than its column takes a smaller type
    QFont f = scaledFont(150, true);
    const qreal room = headerArea(col).width();
    const QString caption = headerCaption(col);
    const auto width = [&caption](const QFont &font) {
        return QFontMetricsF(font).boundingRect(QRectF(), Qt::AlignCenter, caption).width();
    };
    // Shrinks one pixel at a time until the caption fits the column less HeaderGap on each side,
    // or reaches 4 pixels.
    while (f.pixelSize() > 4 && width(f) > room)
        f.setPixelSize(f.pixelSize() - 1);
    return f;
}

QRectF SheetView::headerInk(int col) const
{
    const QString caption = headerCaption(col);
    // An empty caption gives a null rectangle rather than a zero-width one at the column's centre.
    if (caption.isEmpty())
        return QRectF();
    return QFontMetricsF(headerFont(col)).boundingRect(headerArea(col), Qt::AlignCenter, caption);
}

bool SheetView::acceptsClicks() const
{
    // Clicks need a model, a player (not a viewing-only sheet), a sheet that is neither read-only
    // nor disabled, and an enabled grid.
    return m_sheet && m_player > 0 && !m_sheet->readOnly && m_sheet->enabled && m_sheet->griMain.Enabled;
}

void SheetView::layoutButtons()
{
    const QFont f = scaledFont(165);
    m_check->setFont(f);
    m_undo->setFont(f);
    // Check starts at the grid's left edge and Undo 720 twips further, each 660 twips wide,
    // leaving a 60-twip gap between them.
    m_check->setGeometry(toView(QRect(GridLeft, FooterTop, 660, FooterHeight)).toRect());
    m_undo->setGeometry(toView(QRect(GridLeft + 720, FooterTop, 660, FooterHeight)).toRect());
}

void SheetView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutButtons();
}

void SheetView::mousePressEvent(QMouseEvent *event)
{
    // Focus is taken on any press, even a right click or on a sheet that refuses clicks, so that
    // keys go to this sheet afterwards.
    setFocus(Qt::MouseFocusReason);
    if (event->button() != Qt::LeftButton || !acceptsClicks())
        return;
    const QPoint cell = cellAt(event->position().toPoint());
    // A miss gives (-1, -1), which clickCell rejects.
    clickCell(cell.y(), cell.x());
}

bool SheetView::clickCell(int row, int col)
{
    // the sum rows lie under their own grids and take no clicks
    if (!acceptsClicks() || row < 0 || row >= SheetRows || col < 0 || col >= m_sheet->columns() || isSumRow(row))
        return false;
    m_game.turn.clickCell(m_player, row, col);
    return true;
}

void SheetView::mouseMoveEvent(QMouseEvent *event)
{
    QPoint cell = cellAt(event->position().toPoint());
    // Sum rows never show a hover, so moving over one counts as leaving the grid.
    if (cell.y() >= 0 && isSumRow(cell.y()))
        cell = {-1, -1};
    if (cell != m_hover) {
        m_hover = cell;
        // m_hover is tracked even when clicks are refused, but a repaint is only worth doing when
        // paintGrid will draw it.
        if (acceptsClicks())
            update();
    }
}

void SheetView::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    m_hover = {-1, -1};
    update();
}

void SheetView::moveCursor(int rowStep, int colStep)
{
    // No null check: this is only reached from keyPressEvent after acceptsClicks, which requires a
    // model.
    Grid &grid = m_sheet->griMain;
    int row = grid.Row;
    int col = qBound(0, grid.Col + colStep, m_sheet->columns() - 1);
    if (rowStep != 0) {
        // Steps over sum rows in the chosen direction; running off the top or bottom puts the row
        // back where it was, so the cursor stays put at the edge.
        do {
            row += rowStep;
        } while (row >= 0 && row < SheetRows && isSumRow(row));
        if (row < 0 || row >= SheetRows)
            row = grid.Row;
    }
    // the cursor never rests on a sum row
    while (isSumRow(row) && row > 0)
        --row;
    grid.Row = row;
    grid.Col = col;
    announceCursor();
    update();
}

void SheetView::announceCursor()
{
    // Announcements go out only while assistive technology listens and this sheet has focus.
    if (!assistiveTechnologyListening() || !m_sheet || !hasFocus())
        return;
    // said once each time the cursor comes to a cell, by a key or by the game
    const QPoint cursor(m_sheet->griMain.Col, m_sheet->griMain.Row);
    if (cursor == m_spokenCursor)
        return;
    m_spokenCursor = cursor;
    QAccessibleEvent event(this, QAccessible::Focus);
    // Children are numbered row by row: row 2, column 1 of a four-column sheet is child 9.
    event.setChild(m_sheet->griMain.Row * m_sheet->columns() + m_sheet->griMain.Col);
    tellAssistiveTechnology(&event);
}

void SheetView::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter goes to the game as key code 13 for any writable player sheet, even when the grid
        // itself takes no clicks.
        if (m_player > 0 && m_sheet && !m_sheet->readOnly)
            m_game.turn.sheetKeyPress(m_player, 13);
        return;
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
        if (acceptsClicks()) {
            moveCursor(event->key() == Qt::Key_Up ? -1 : event->key() == Qt::Key_Down ? 1 : 0,
                       event->key() == Qt::Key_Left ? -1 : event->key() == Qt::Key_Right ? 1 : 0);
            return;
        }
        // Arrows on a sheet that takes no clicks fall through to the base class.
        break;
    case Qt::Key_F1:
        // F1 asks for help whatever state the sheet is in.
        Q_EMIT helpRequested(HelpContext);
        return;
    default:
        break;
    }
    QWidget::keyPressEvent(event);
}

void SheetView::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    // the keyboard cursor starts on a cell the player can write, never on a sum
    if (acceptsClicks()) {
        Grid &grid = m_sheet->griMain;
        // The cursor is first clamped into the grid, then walked up off any sum row; row 0 stops
        // the walk.
        grid.Row = qBound(0, grid.Row, SheetRows - 1);
        grid.Col = qBound(0, grid.Col, m_sheet->columns() - 1);
        while (isSumRow(grid.Row) && grid.Row > 0)
            --grid.Row;
        announceCursor();
    }
    // Repaints in any case so the dotted focus cursor appears.
    update();
}

void SheetView::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    // Forgetting the spoken cell makes the next focus announce it again even if the cursor has not
    // moved.
    m_spokenCursor = {-1, -1};
    update();
}
