#pragma once

#include "accessibility/accessible_item.h"

#include <QAccessibleWidget>
#include <QObject>
#include <QStringList>

namespace widgets {

class AccessibleThrottle;
class StringGrid;

// A cell of the grid by the grid's own rows and columns (data rows from 0)
// and by a reader's: the grid's column groups (StringGrid::setColumnGroups)
// one under the other, so that a reader's row is one thing.
struct GridPlace {
    int row = 0;
    int col = 0;
};

// The string grid as screen readers see it: a table of cells named by their
// text, with the cells that a read-back takes described as editable, in rows
// of one thing each, each with a row header naming it. Children are counted
// as Qt counts them for its item views (a corner, the heading cells, a hidden
// row heading before each row, the cells), so that the focus and selection
// events Qt sends for the grid find the right cell; the named row headers
// come after them.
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

    // The child index of a grid cell (row 0 is the heading row, as the grid
    // counts), and the cell by the grid's place.
    int indexOfCell(int col, int row) const;
    QAccessibleInterface* gridCell(int row, int col) const;
    // A reader's place of a grid cell and back.
    GridPlace readerPlace(GridPlace inGrid) const;
    GridPlace gridPlace(GridPlace forReader) const;
    // The header of a reader's row.
    QAccessibleInterface* rowHeader(int row) const;

    QAccessibleInterface* cellAt(int row, int column) const override;
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    int selectedCellCount() const override;
    QList<QAccessibleInterface*> selectedCells() const override;
    QString columnDescription(int column) const override;
    QString rowDescription(int row) const override;
    // Rows and columns are not selected whole; cells are.
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override;
    int rowCount() const override;
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    // The learner selects with the keyboard and the mouse; a reader does not.
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent* event) override;

private:
    int gridChildCount() const;
    int groupCount() const;

    AccessibleItems cells_;
};

// Tells screen readers which cells of `grid` the program wrote anew since it
// last told them, a few times a second at most, whenever the grid says it
// wrote one (StringGrid::cellRewritten). A child of the grid, which it
// lives and dies with.
class StringGridAnnouncer : public QObject {
    Q_OBJECT

public:
    explicit StringGridAnnouncer(StringGrid* grid);

private:
    void announce();

    StringGrid* grid_;
    AccessibleThrottle* throttle_;
    QStringList told_;
};

} // namespace widgets
