// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/SheetAccessible.h"

#include "play/Game.h"
#include "play/KeyboardCursor.h"
#include "play/SpokenSheet.h"
#include "shell/SheetView.h"

#include <functional>

namespace {

// Keys of the interfaces a table hands out: cells by row and column, then the headers.
constexpr int CellKeys = SheetRows * MaxColumns;
// Cells take keys row-major from 0 to CellKeys-1, row headers the next SheetRows keys and column
// headers the ones after, so no two parts share a key. For example, row 2, column 3 is
// 2*MaxColumns+3.
int cellKey(int row, int col) { return row * MaxColumns + col; }
int rowHeaderKey(int row) { return CellKeys + row; }
int columnHeaderKey(int col) { return CellKeys + SheetRows + col; }

// What every part of the table asks of its view.
class TablePart : public QAccessibleInterface {
public:
    // The view is kept in a QPointer (m_view), so a destroyed view reads as null and isValid turns
    // false.
    TablePart(SheetView *view, int row, int col) : m_view(view), m_row(row), m_col(col) {}

    // The column count comes from the model and can change, so a cell past the current count stops
    // being valid. Row headers use column -1, which always passes this test.
    bool isValid() const override
    {
        return m_view && m_view->model() && m_col < m_view->model()->columns();
    }
    // The parts are not QObjects; the view's own interface stands for the widget.
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return m_view ? m_view->window()->windowHandle() : nullptr; }
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(m_view); }
    int childCount() const override { return 0; }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    void setText(QAccessible::Text, const QString &) override {}

protected:
    // This cast relies on the view's registered interface being a SheetAccessible.
    SheetAccessible *sheet() const { return static_cast<SheetAccessible *>(parent()); }
    Language language() const { return m_view->game().language(); }
    int columns() const { return m_view->model()->columns(); }
    // Accessibility rectangles are in screen coordinates, so view-local geometry is moved by
    // mapToGlobal while keeping its size.
    QRect onScreen(const QRect &local) const
    {
        return QRect(m_view->mapToGlobal(local.topLeft()), local.size());
    }

    QPointer<SheetView> m_view;
    int m_row;
    int m_col;
};

// A row's name left of the grid, or a column's over it.
class SheetHeader : public TablePart {
public:
    using TablePart::TablePart;

    // Headers made with column -1 are row headers; the others are column headers.
    QAccessible::Role role() const override { return m_col < 0 ? QAccessible::RowHeader : QAccessible::ColumnHeader; }
    QAccessible::State state() const override { return {}; }
    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name || !isValid())
            return QString();
        // The qualifier reaches the free text function, which the member text hides here.
        if (m_col < 0)
            return ::text(SpokenSheet::rowName(m_row), language());
        return SpokenSheet::columnHeader(columnKind(columns(), m_col), language());
    }
    QRect rect() const override
    {
        if (!isValid())
            return {};
        // The label and header areas are floating-point rectangles; toAlignedRect rounds them
        // outwards to whole pixels.
        if (m_col < 0)
            return onScreen(m_view->rowLabelArea(m_row).toAlignedRect());
        return onScreen(m_view->headerArea(m_col).toAlignedRect());
    }
};

// One cell: what it holds and whether it can be written now; pressing it does
// what a click does.
class SheetCell : public TablePart, public QAccessibleTableCellInterface, public QAccessibleActionInterface {
public:
    using TablePart::TablePart;

    QAccessible::Role role() const override { return QAccessible::Cell; }
    // Sum rows are read-only and never focusable. A cell reports focus only when the view has
    // focus and the grid's cursor row and column are this cell.
    QAccessible::State state() const override
    {
        QAccessible::State s;
        if (!isValid())
            return s;
        const Grid &grid = m_view->model()->griMain;
        s.readOnly = isSumRow(m_row);
        s.disabled = !m_view->isEnabled();
        s.invisible = !m_view->isVisible();
        s.focusable = m_view->acceptsClicks() && !isSumRow(m_row);
        s.focused = m_view->hasFocus() && grid.Row == m_row && grid.Col == m_col;
        return s;
    }
    QString text(QAccessible::Text t) const override
    {
        if (!isValid())
            return QString();
        switch (t) {
        case QAccessible::Name:
            // The spoken content also depends on whether the cell can be written right now
            // (actsNow).
            return SpokenSheet::cellContent(*m_view->model(), m_row, m_col, actsNow(), language());
        case QAccessible::Description:
            return SpokenSheet::cellPlace(columns(), m_row, m_col, language());
        case QAccessible::Value: {
            // Only numeric cells have a value; others answer an empty string.
            const Cell cell = m_view->model()->shownCell(m_row, m_col);
            return cell.isNumber() ? QString::number(cell.value()) : QString();
        }
        default:
            return QString();
        }
    }
    QRect rect() const override { return isValid() ? onScreen(m_view->cellGeometry(m_row, m_col)) : QRect(); }
    // Only the table-cell and action interfaces are offered, both views of this same object.
    void *interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::TableCellInterface)
            return static_cast<QAccessibleTableCellInterface *>(this);
        if (t == QAccessible::ActionInterface)
            return static_cast<QAccessibleActionInterface *>(this);
        return nullptr;
    }

    // QAccessibleTableCellInterface
    bool isSelected() const override { return false; }
    // The headers come through the table's kept interfaces, so every cell of a column shares one
    // header object.
    QList<QAccessibleInterface *> columnHeaderCells() const override { return {sheet()->columnHeader(m_col)}; }
    QList<QAccessibleInterface *> rowHeaderCells() const override { return {sheet()->rowHeader(m_row)}; }
    int columnIndex() const override { return m_col; }
    int rowIndex() const override { return m_row; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface *table() const override { return parent(); }

    // QAccessibleActionInterface
    QStringList actionNames() const override
    {
        // The press action exists only when the view takes clicks and the row is not a sum row;
        // doAction checks only validity and the action name.
        return isValid() && m_view->acceptsClicks() && !isSumRow(m_row) ? QStringList{pressAction()} : QStringList();
    }
    void doAction(const QString &name) override
    {
        if (name == pressAction() && isValid())
            m_view->clickCell(m_row, m_col);
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    // The cell counts as writable now when the view takes clicks and the keyboard cursor rules
    // would act on it for the view's player.
    bool actsNow() const
    {
        return m_view->acceptsClicks() && KeyboardCursor::actsOn(m_view->game(), m_view->player(), m_row, m_col);
    }
};

} // namespace

// The sheet widget is announced with the Table role.
SheetAccessible::SheetAccessible(SheetView *view)
    : QAccessibleWidget(view, QAccessible::Table)
{
}

// Every interface this table registered through kept is deleted with it, so none outlives the
// table.
SheetAccessible::~SheetAccessible()
{
    for (QAccessible::Id id : std::as_const(m_made))
        QAccessible::deleteAccessibleInterface(id);
}

SheetView *SheetAccessible::view() const
{
    return static_cast<SheetView *>(widget());
}

// Parts are made lazily and at most once per key. Later calls look the stored id up again, so
// assistive tools see the same interface pointer every time.
QAccessibleInterface *SheetAccessible::kept(int key, const std::function<QAccessibleInterface *()> &make) const
{
    if (const auto found = m_made.constFind(key); found != m_made.cend())
        return QAccessible::accessibleInterface(*found);
    QAccessibleInterface *made = make();
    m_made.insert(key, QAccessible::registerAccessibleInterface(made));
    return made;
}

// The table takes its name from the model's caption when there is a model; otherwise the widget's
// usual text is used.
QString SheetAccessible::text(QAccessible::Text t) const
{
    // the sheet is named as its window is: by its player
    if (t == QAccessible::Name && view()->model())
        return view()->model()->caption;
    return QAccessibleWidget::text(t);
}

// Without a model the table has no rows or columns, so cellAt answers null and only the widget's
// own children remain.
int SheetAccessible::rowCount() const
{
    return view()->model() ? SheetRows : 0;
}

int SheetAccessible::columnCount() const
{
    return view()->model() ? view()->model()->columns() : 0;
}

QString SheetAccessible::rowDescription(int row) const
{
    // The range check keeps out-of-range rows from creating header interfaces, which rowHeader
    // itself does not check.
    return row >= 0 && row < rowCount() ? rowHeader(row)->text(QAccessible::Name) : QString();
}

QString SheetAccessible::columnDescription(int column) const
{
    return column >= 0 && column < columnCount() ? columnHeader(column)->text(QAccessible::Name) : QString();
}

QAccessibleInterface *SheetAccessible::cellAt(int row, int column) const
{
    // Cells outside the table answer null and create nothing.
    if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount())
        return nullptr;
    SheetView *sheet = view();
    return kept(cellKey(row, column), [sheet, row, column] { return new SheetCell(sheet, row, column); });
}

QAccessibleInterface *SheetAccessible::rowHeader(int row) const
{
    SheetView *sheet = view();
    return kept(rowHeaderKey(row), [sheet, row] { return new SheetHeader(sheet, row, -1); });
}

QAccessibleInterface *SheetAccessible::columnHeader(int column) const
{
    SheetView *sheet = view();
    return kept(columnHeaderKey(column), [sheet, column] { return new SheetHeader(sheet, -1, column); });
}

// The children are all cells first, row by row, then the widget's own children, such as its
// buttons.
int SheetAccessible::childCount() const
{
    return cellCount() + QAccessibleWidget::childCount();
}

// Indices below the cell count map row-major: with 6 columns, index 13 is row 2, column 1. Higher
// indices are shifted down by the cell count to reach the widget's children, and the division runs
// only when there are cells.
QAccessibleInterface *SheetAccessible::child(int index) const
{
    const int cells = cellCount();
    if (index < 0)
        return nullptr;
    if (index < cells)
        return cellAt(index / columnCount(), index % columnCount());
    return QAccessibleWidget::child(index - cells);
}

// This is the reverse of child: a cell of this table maps to row*columns+column, other children to
// their widget index plus the cell count, and anything unknown to -1.
int SheetAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    if (!child)
        return -1;
    if (child->role() == QAccessible::Cell && child->parent() == this) {
        auto *cell = const_cast<QAccessibleInterface *>(child)->tableCellInterface();
        if (cell)
            return cell->rowIndex() * columnCount() + cell->columnIndex();
    }
    const int widgetIndex = QAccessibleWidget::indexOfChild(child);
    return widgetIndex < 0 ? -1 : cellCount() + widgetIndex;
}

// The widget's own children are tested first. Otherwise the screen point is mapped into the view,
// where cellAt answers x as the column and y as the row, with a negative y meaning no cell.
QAccessibleInterface *SheetAccessible::childAt(int x, int y) const
{
    if (QAccessibleInterface *button = QAccessibleWidget::childAt(x, y))
        return button;
    const QPoint cell = view()->cellAt(view()->mapFromGlobal(QPoint(x, y)));
    return cell.y() >= 0 ? cellAt(cell.y(), cell.x()) : nullptr;
}

// The table interface is this object itself; every other type is left to QAccessibleWidget.
void *SheetAccessible::interface_cast(QAccessible::InterfaceType t)
{
    if (t == QAccessible::TableInterface)
        return static_cast<QAccessibleTableInterface *>(this);
    return QAccessibleWidget::interface_cast(t);
}
