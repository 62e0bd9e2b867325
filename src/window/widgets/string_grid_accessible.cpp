/*
 * Presents the string grid to screen readers as a table whose children are made on demand. Qt's
 * child numbering is row-major over a block with one extra row for the headings and one extra
 * column for the hidden row headings; indexOfCell and child convert between that number and a
 * cell's place, and the other lookups go through them. Each GridCell keeps only its place and asks
 * the grid for text, geometry and state at every call. The announcer works apart from this,
 * comparing the grid's present texts with those it saw last and sending a name change for each
 * difference.
 */
#include "widgets/string_grid_accessible.h"

#include "widgets/accessible_events.h"
#include "widgets/string_grid.h"

#include <QHeaderView>
#include <QItemSelectionModel>

namespace widgets {

namespace {
// One child of the grid: a data cell, a heading cell, or one of the hidden
// parts Qt counts (the corner, a row heading).
class GridCell : public AccessibleItem, public QAccessibleTableCellInterface {
public:
    // `row` and `col` as the grid's model counts them, -1 for a heading.
    GridCell(StringGridAccessible* table, int row, int col) : AccessibleItem(table), table_(table), row_(row), col_(col)
    {
    }

    // The model's row -1 is the grid's row 0, hence the added one here and wherever a cell is
    // asked for its text.
    int index() const { return table_->indexOfCell(col_, row_ + 1); }
    bool isValid() const override
    {
        // A reader may hold a cell after the table shrinks. The table is tested first because the
        // counts are read through its widget; headings pass with their -1.
        return table_->isValid() && row_ < table_->rowCount() && col_ < table_->columnCount();
    }
    QString text(QAccessible::Text t) const override;
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // Headings and hidden parts offer no cell interface, so no reader gets a row or column of
        // -1 from it.
        return type == QAccessible::TableCellInterface && isData() ? static_cast<QAccessibleTableCellInterface*>(this)
                                                                   : nullptr;
    }

    bool isSelected() const override { return isData() && grid()->selectionModel()->isSelected(modelIndex()); }
    // The heading row comes first in the child order after the corner, so column 0's heading is
    // child 1.
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {table_->child(col_ + 1)}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return col_; }
    int rowIndex() const override { return row_; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return table_; }

private:
    bool isData() const { return row_ >= 0 && col_ >= 0; }
    bool isHeading() const { return row_ < 0 && col_ >= 0; }
    StringGrid* grid() const { return table_->grid(); }
    QModelIndex modelIndex() const { return grid()->model()->index(row_, col_); }

    StringGridAccessible* table_;
    int row_;
    int col_;
};

QString GridCell::text(QAccessible::Text t) const
{
    // The corner and the row headings have no column and so stay nameless; a column heading reads
    // the grid's row 0.
    if (t != QAccessible::Name || col_ < 0) {
        return QString();
    }
    return grid()->cell(col_, row_ + 1);
}

QRect GridCell::rect() const
{
    if (isData()) {
        // visualRect answers in viewport pixels, so the mapping to the screen must start from the
        // viewport, not from the grid, whose frame and header would shift it.
        const QRect cell = grid()->visualRect(modelIndex());
        return QRect(grid()->viewport()->mapToGlobal(cell.topLeft()), cell.size());
    }
    if (isHeading()) {
        const QHeaderView* heading = grid()->horizontalHeader();
        const QRect cell(heading->sectionViewportPosition(col_), 0, heading->sectionSize(col_), heading->height());
        return QRect(heading->viewport()->mapToGlobal(cell.topLeft()), cell.size());
    }
    return QRect();
}

QAccessible::Role GridCell::role() const
{
    if (isData()) {
        return QAccessible::Cell;
    }
    if (isHeading()) {
        return QAccessible::ColumnHeader;
    }
    // What remains for Pane is the corner, with both row and column -1.
    return col_ < 0 && row_ >= 0 ? QAccessible::RowHeader : QAccessible::Pane;
}

QAccessible::State GridCell::state() const
{
    QAccessible::State state;
    const bool shown = grid()->isVisible();
    if (isData()) {
        state.selectable = true;
        state.focusable = true;
        state.selected = isSelected();
        state.focused = grid()->hasFocus() && grid()->currentIndex() == modelIndex();
        state.editable = grid()->isTypedCell(col_, row_ + 1);
        state.invisible = !shown;
        // Scrolled-out cells of a shown grid are offscreen; in a hidden grid they are invisible
        // instead, never both.
        state.offscreen = shown && !grid()->viewport()->rect().intersects(grid()->visualRect(modelIndex()));
    } else {
        state.readOnly = true;
        // The corner and row headings are counted as children but stay invisible even while the
        // grid is shown.
        state.invisible = !shown || !isHeading() || grid()->horizontalHeader()->isHidden();
    }
    return state;
}
} // namespace

StringGridAccessible::StringGridAccessible(StringGrid* grid) : QAccessibleWidget(grid, QAccessible::Table) {}

StringGrid* StringGridAccessible::grid() const
{
    // The constructor accepts only a StringGrid, which is what makes the static cast hold.
    return static_cast<StringGrid*>(widget());
}

int StringGridAccessible::columnCount() const
{
    return grid()->columnCount();
}

int StringGridAccessible::rowCount() const
{
    return grid()->rowCount();
}

int StringGridAccessible::childCount() const
{
    return (rowCount() + 1) * (columnCount() + 1);
}

int StringGridAccessible::indexOfCell(int col, int row) const
{
    // With 3 columns each row takes 4 places, so column 1 of grid row 2 is 2 * 4 + 1 + 1 = 10.
    return row * (columnCount() + 1) + col + 1;
}

QAccessibleInterface* StringGridAccessible::child(int index) const
{
    if (index < 0 || index >= childCount()) {
        return nullptr;
    }
    // Reverses indexOfCell, but in model rows: with 3 columns, index 10 gives row 10 / 4 - 1 = 1
    // and column 10 % 4 - 1 = 1. Index 0 gives -1 for both, the corner.
    const int row = index / (columnCount() + 1) - 1;
    const int col = index % (columnCount() + 1) - 1;
    return cells_.get(index, [this, row, col] {
        return new GridCell(const_cast<StringGridAccessible*>(this), row, col);
    });
}

int StringGridAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    const auto* cell = dynamic_cast<const GridCell*>(child);
    // Another grid's cell, or a child that is no GridCell such as an open editor, gives -1.
    return cell != nullptr && cell->table() == this ? cell->index() : -1;
}

QAccessibleInterface* StringGridAccessible::childAt(int x, int y) const
{
    const QModelIndex index = grid()->indexAt(grid()->viewport()->mapFromGlobal(QPoint(x, y)));
    return index.isValid() ? cellAt(index.row(), index.column()) : nullptr;
}

// The current cell while the grid itself has the focus; its cell editor
// while that has it.
QAccessibleInterface* StringGridAccessible::focusChild() const
{
    const QModelIndex current = grid()->currentIndex();
    if (grid()->hasFocus() && current.isValid()) {
        return cellAt(current.row(), current.column());
    }
    return QAccessibleWidget::focusChild();
}

void* StringGridAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TableInterface) {
        return static_cast<QAccessibleTableInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
}

QAccessibleInterface* StringGridAccessible::cellAt(int row, int column) const
{
    // The bounds are those of the data rows. Without this test, row -1 would yield a heading and
    // column -1 a row heading, since both are real children.
    if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount()) {
        return nullptr;
    }
    return child(indexOfCell(column, row + 1));
}

int StringGridAccessible::selectedCellCount() const
{
    return int(grid()->selectionModel()->selectedIndexes().size());
}

QList<QAccessibleInterface*> StringGridAccessible::selectedCells() const
{
    QList<QAccessibleInterface*> cells;
    for (const QModelIndex& index : grid()->selectionModel()->selectedIndexes()) {
        cells << cellAt(index.row(), index.column());
    }
    return cells;
}

QString StringGridAccessible::columnDescription(int column) const
{
    return grid()->cell(column, 0);
}

QList<int> StringGridAccessible::selectedColumns() const
{
    QList<int> columns;
    // Qt lists a column here only when all its rows are selected, so one selected cell in a taller
    // table gives an empty list. Rows below follow the same rule.
    for (const QModelIndex& index : grid()->selectionModel()->selectedColumns()) {
        columns << index.column();
    }
    return columns;
}

QList<int> StringGridAccessible::selectedRows() const
{
    QList<int> rows;
    for (const QModelIndex& index : grid()->selectionModel()->selectedRows()) {
        rows << index.row();
    }
    return rows;
}

bool StringGridAccessible::isColumnSelected(int column) const
{
    return grid()->selectionModel()->isColumnSelected(column, QModelIndex());
}

bool StringGridAccessible::isRowSelected(int row) const
{
    return grid()->selectionModel()->isRowSelected(row, QModelIndex());
}

// Rows or columns that come or go shift the indexes of the cells after
// them; the cells are made anew when asked for.
void StringGridAccessible::modelChange(QAccessibleTableModelChangeEvent* event)
{
    // Changed data moves no cell, so the interfaces already handed out remain in use.
    if (event->modelChangeType() != QAccessibleTableModelChangeEvent::DataChanged) {
        cells_.clear();
    }
}

void StringGridAnnouncer::announce(StringGrid* grid)
{
    auto* table = dynamic_cast<StringGridAccessible*>(QAccessible::queryAccessibleInterface(grid));
    // Without this grid's own interface nothing can be told, and told_ is left as it was for the
    // next call.
    if (table == nullptr) {
        return;
    }
    QStringList now;
    for (int row = 1; row < grid->rowCountWithHeading(); ++row) {
        for (int col = 0; col < grid->colCount(); ++col) {
            now << grid->cell(col, row);
        }
    }
    // A hidden table is not read; what it shows when it comes is read anew.
    for (int i = 0; grid->isVisible() && i < int(now.size()); ++i) {
        // Places beyond the last list count as empty, so a new row is announced only where it has
        // text.
        if ((i < int(told_.size()) ? told_[i] : QString()) == now[i]) {
            continue;
        }
        // The flat place turns back into a data row and column: with 3 columns, place 4 is row 1,
        // column 1. With no columns the list is empty, so the division is never reached.
        QAccessibleEvent rewritten(table->cellAt(i / grid->colCount(), i % grid->colCount()), QAccessible::NameChanged);
        SendAccessibleEvent(rewritten);
    }
    // Stored for a hidden grid too, so texts written meanwhile are not announced one by one once
    // it shows.
    told_ = now;
}

} // namespace widgets
