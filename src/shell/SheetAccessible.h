// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessibleWidget>
#include <QHash>
#include <QPointer>

class SheetView;

// A sheet as assistive technology sees it: a table of 16 rows by 4 or 6
// columns whose cells say what they hold and whether they can be written now,
// with the rows and columns named. The Check and Undo buttons follow the cells.
class SheetAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit SheetAccessible(SheetView *view);
    ~SheetAccessible() override;

    SheetView *view() const;

    // QAccessibleInterface
    QString text(QAccessible::Text t) const override;
    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;
    void *interface_cast(QAccessible::InterfaceType t) override;

    // QAccessibleTableInterface
    QAccessibleInterface *caption() const override { return nullptr; }
    QAccessibleInterface *summary() const override { return nullptr; }
    QAccessibleInterface *cellAt(int row, int column) const override;
    int columnCount() const override;
    int rowCount() const override;
    QString columnDescription(int column) const override;
    QString rowDescription(int row) const override;
    int selectedCellCount() const override { return 0; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    QList<QAccessibleInterface *> selectedCells() const override { return {}; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent *) override {}

    // The header of a row or a column, made once and kept with the table.
    QAccessibleInterface *rowHeader(int row) const;
    QAccessibleInterface *columnHeader(int column) const;

private:
    int cellCount() const { return rowCount() * columnCount(); }
    QAccessibleInterface *kept(int key, const std::function<QAccessibleInterface *()> &make) const;

    // Interfaces handed out are registered with Qt and live until the table's do.
    mutable QHash<int, QAccessible::Id> m_made;
};
