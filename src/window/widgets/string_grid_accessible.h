#pragma once

#include "widgets/accessible_item.h"

#include <QAccessibleWidget>
#include <QStringList>

namespace widgets {

class StringGrid;

// The string grid as screen readers see it: a table of cells named by their
// text under the heading row, with the cells that a read-back takes marked
// editable. Children are counted as Qt counts them for its item views (a
// corner, the heading cells, a hidden row heading before each row, the
// cells), so that the focus and selection events Qt sends for the grid find
// the right cell.
class StringGridAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit StringGridAccessible(StringGrid* grid);

    StringGrid* grid() const;

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    // The child index of a cell (row 0 is the heading row, as the grid
    // counts), and the cell by its row and column in the table's data rows.
    int indexOfCell(int col, int row) const;
    QAccessibleInterface* cellAt(int row, int column) const override;

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    int selectedCellCount() const override;
    QList<QAccessibleInterface*> selectedCells() const override;
    QString columnDescription(int column) const override;
    QString rowDescription(int) const override { return QString(); }
    int selectedColumnCount() const override { return int(selectedColumns().size()); }
    int selectedRowCount() const override { return int(selectedRows().size()); }
    int columnCount() const override;
    int rowCount() const override;
    QList<int> selectedColumns() const override;
    QList<int> selectedRows() const override;
    bool isColumnSelected(int column) const override;
    bool isRowSelected(int row) const override;
    // The learner selects with the keyboard and the mouse; a reader does not.
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent* event) override;

private:
    AccessibleItems cells_;
};

// Tells screen readers which cells the program wrote anew since it last
// told them.
class StringGridAnnouncer {
public:
    void announce(StringGrid* grid);

private:
    QStringList told_;
};

} // namespace widgets
