/*
 * Shows the string grid to screen readers as a table and tells them of cells whose text has
 * changed. Three ways of counting meet here: the model's rows from 0, the grid's rows with the
 * heading as row 0, and a reader's rows, where the column groups stand one under the other.
 * Children are made when first asked for and kept in cells_ by child index, until rows or columns
 * change. Cells and row headers hold only their place and ask the grid for the rest at each call.
 * The announcer compares the grid's texts with those it last told and sends an event for each
 * difference.
 */
#include "accessibility/string_grid_accessible.h"

#include "accessibility/accessible_events.h"
#include "controls/string_grid.h"

#include <QHeaderView>
#include <QItemSelectionModel>

namespace widgets {

namespace {
// One child of the grid in Qt's count: a data cell, a heading cell, or one
// of the hidden parts Qt counts (the corner, the grid's own row heading).
class GridCell : public AccessibleItem, public QAccessibleTableCellInterface {
public:
    // `row` and `col` as the grid's model counts them, -1 for a heading.
    GridCell(StringGridAccessible* table, int row, int col) : AccessibleItem(table), table_(table), row_(row), col_(col)
    {
    }

    int index() const { return table_->indexOfCell(col_, row_ + 1); }
    bool isValid() const override
    {
        // Only the upper bounds are checked, since -1 is a proper place for headings; a cell whose
        // row or column has gone becomes invalid.
        return table_->isValid() && row_ < grid()->rowCount() && col_ < grid()->columnCount();
    }
    QString text(QAccessible::Text t) const override;
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // Headings and hidden parts offer no cell interface, because a place of -1 has no reader's
        // row or column.
        return type == QAccessible::TableCellInterface && isData() ? static_cast<QAccessibleTableCellInterface*>(this)
                                                                   : nullptr;
    }

    bool isSelected() const override { return isData() && grid()->selectionModel()->isSelected(modelIndex()); }
    QList<QAccessibleInterface*> columnHeaderCells() const override
    {
        // All groups share the headings of the first: with groups of 3, column 7 is headed by
        // column 1.
        return {table_->child(table_->indexOfCell(col_ % grid()->columnGroupWidth(), 0))};
    }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {table_->rowHeader(rowIndex())}; }
    int columnIndex() const override { return readerPlace().col; }
    int rowIndex() const override { return readerPlace().row; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return table_; }

private:
    bool isData() const { return row_ >= 0 && col_ >= 0; }
    bool isHeading() const { return row_ < 0 && col_ >= 0; }
    StringGrid* grid() const { return table_->grid(); }
    QModelIndex modelIndex() const { return grid()->model()->index(row_, col_); }
    // The row and column told to a reader are those of the regrouped table, not the model's.
    GridPlace readerPlace() const { return table_->readerPlace({row_, col_}); }
    // The first column of each group holds the label: 0, 3 and 6 with groups of 3.
    bool isLabel() const { return isData() && col_ % grid()->columnGroupWidth() == 0; }

    StringGridAccessible* table_;
    int row_;
    int col_;
};

// A label cell of a point not set says whose it is; empty coordinates are
// empty, which readers say.
QString GridCell::text(QAccessible::Text t) const
{
    // The corner and the hidden row headings have no column to read from.
    if (col_ < 0) {
        return QString();
    }
    // The model's row 0 is the grid's row 1, and a heading's -1 becomes the heading row 0.
    const QString shown = grid()->cell(col_, row_ + 1);
    if (t == QAccessible::Name) {
        return shown.isEmpty() && isLabel() ? grid()->rowName(col_, row_ + 1) + QStringLiteral(", leer")
                                            : grid()->spokenText(shown);
    }
    if (t == QAccessible::Description && isData()) {
        const QString title = grid()->cellTitle(col_, row_ + 1);
        // Where the grid does not mark its typed cells, the title stands alone, without a word on
        // whether the cell takes input.
        if (!grid()->marksTypedCells()) {
            return title;
        }
        return title + (grid()->isTypedCell(col_, row_ + 1) ? QStringLiteral(", eingebbar")
                                                             : QStringLiteral(", nicht eingebbar"));
    }
    return QString();
}

QRect GridCell::rect() const
{
    if (isData()) {
        // visualRect counts from the viewport's corner, screen readers from the screen's.
        const QRect cell = grid()->visualRect(modelIndex());
        return QRect(grid()->viewport()->mapToGlobal(cell.topLeft()), cell.size());
    }
    if (isHeading()) {
        // The headings are drawn by the header view in a viewport of its own, so they are placed
        // and mapped through that one.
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
    return isHeading() ? QAccessible::ColumnHeader : QAccessible::Pane;
}

QAccessible::State GridCell::state() const
{
    QAccessible::State state;
    const bool shown = grid()->isVisible();
    if (isData()) {
        state.selectable = true;
        state.focusable = true;
        state.selected = isSelected();
        // While a cell editor has the focus the grid has not, so the cell under it is not reported
        // as focused.
        state.focused = grid()->hasFocus() && grid()->currentIndex() == modelIndex();
        state.editable = grid()->isTypedCell(col_, row_ + 1);
        state.invisible = !shown;
        // Offscreen means scrolled out of view in a visible grid; a hidden grid makes its cells
        // invisible instead.
        state.offscreen = shown && !grid()->viewport()->rect().intersects(grid()->visualRect(modelIndex()));
    } else {
        state.readOnly = true;
        state.invisible = !shown || !isHeading() || grid()->horizontalHeader()->isHidden();
    }
    return state;
}

// The header of a reader's row, named by the thing the row is of; it is
// not drawn, the row's label cell shows the name.
class RowHeader : public AccessibleItem {
public:
    RowHeader(StringGridAccessible* table, int row) : AccessibleItem(table), table_(table), row_(row) {}

    QString text(QAccessible::Text t) const override
    {
        // `row_` is a reader's row, whose column 0 is the label cell; the name is asked for at
        // that cell's place in the grid.
        const GridPlace label = table_->gridPlace({row_, 0});
        return t == QAccessible::Name ? table_->grid()->rowName(label.col, label.row + 1) : QString();
    }
    QRect rect() const override
    {
        // The header borrows the label cell's place, and has none once its row is gone.
        QAccessibleInterface* label = table_->cellAt(row_, 0);
        return label != nullptr ? label->rect() : QRect();
    }
    QAccessible::Role role() const override { return QAccessible::RowHeader; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.readOnly = true;
        state.invisible = true;
        return state;
    }

private:
    StringGridAccessible* table_;
    int row_;
};
} // namespace

StringGridAccessible::StringGridAccessible(StringGrid* grid) : QAccessibleWidget(grid, QAccessible::Table) {}

StringGrid* StringGridAccessible::grid() const
{
    return static_cast<StringGrid*>(widget());
}

int StringGridAccessible::groupCount() const
{
    // 9 columns in groups of 3 make 3 groups. The inner maximum keeps a width of 0 from dividing;
    // the outer one leaves one group where the columns do not fill any.
    return std::max(1, grid()->columnCount() / std::max(1, grid()->columnGroupWidth()));
}

int StringGridAccessible::columnCount() const
{
    // A group wider than the grid counts only the columns there are.
    return std::min(grid()->columnGroupWidth(), grid()->columnCount());
}

int StringGridAccessible::rowCount() const
{
    return grid()->rowCount() * groupCount();
}

GridPlace StringGridAccessible::readerPlace(GridPlace inGrid) const
{
    const int width = grid()->columnGroupWidth();
    // With 5 rows and groups of 3, the grid's row 2, column 7 lies in group 2, so a reader finds
    // it in row 2 * 5 + 2 = 12, column 1.
    return {inGrid.col / width * grid()->rowCount() + inGrid.row, inGrid.col % width};
}

GridPlace StringGridAccessible::gridPlace(GridPlace forReader) const
{
    // The way back of readerPlace: row 12, column 1 gives row 12 % 5 = 2 and column 12 / 5 * 3 + 1
    // = 7. The maximum keeps an empty grid from dividing by 0.
    const int rows = std::max(1, grid()->rowCount());
    return {forReader.row % rows, forReader.row / rows * grid()->columnGroupWidth() + forReader.col};
}

int StringGridAccessible::gridChildCount() const
{
    // One row more for the headings and one column more for the hidden row headings: 5 rows of 9
    // columns give 60 children, and childCount adds 15 row headers.
    return (grid()->rowCount() + 1) * (grid()->columnCount() + 1);
}

int StringGridAccessible::childCount() const
{
    return gridChildCount() + rowCount();
}

int StringGridAccessible::indexOfCell(int col, int row) const
{
    // With 9 columns, column 2 of the first data row (row 1 here) is 1 * 10 + 2 + 1 = 13. child()
    // undoes this sum, so the two must change together.
    return row * (grid()->columnCount() + 1) + col + 1;
}

QAccessibleInterface* StringGridAccessible::child(int index) const
{
    if (index < 0 || index >= childCount()) {
        return nullptr;
    }
    // The named row headers follow the grid's own children: with 60 of those, index 72 is the
    // header of a reader's row 12.
    if (index >= gridChildCount()) {
        return cells_.get(index, [this, index] {
            return new RowHeader(const_cast<StringGridAccessible*>(this), index - gridChildCount());
        });
    }
    // Index 13 with 9 columns gives row 13 / 10 - 1 = 0 and column 13 % 10 - 1 = 2; index 0, the
    // corner, gives -1 for both.
    const int row = index / (grid()->columnCount() + 1) - 1;
    const int col = index % (grid()->columnCount() + 1) - 1;
    return cells_.get(index, [this, row, col] {
        return new GridCell(const_cast<StringGridAccessible*>(this), row, col);
    });
}

int StringGridAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    // A cell knows its index, but one of another grid must not be answered with an index of this
    // one.
    if (const auto* cell = dynamic_cast<const GridCell*>(child); cell != nullptr && cell->table() == this) {
        return cell->index();
    }
    // A row header is found by comparing it with those kept for each row; null and strangers end
    // at -1.
    for (int row = 0; child != nullptr && row < rowCount(); ++row) {
        if (cells_.find(gridChildCount() + row) == child) {
            return gridChildCount() + row;
        }
    }
    return -1;
}

QAccessibleInterface* StringGridAccessible::rowHeader(int row) const
{
    return row >= 0 && row < rowCount() ? child(gridChildCount() + row) : nullptr;
}

QAccessibleInterface* StringGridAccessible::gridCell(int row, int col) const
{
    // Without this check a column too far would name another child: with 9 columns, column 9 falls
    // on the hidden heading of the next row.
    if (row < 0 || row >= grid()->rowCount() || col < 0 || col >= grid()->columnCount()) {
        return nullptr;
    }
    return child(indexOfCell(col, row + 1));
}

QAccessibleInterface* StringGridAccessible::cellAt(int row, int column) const
{
    // Checked in a reader's counting, before the conversion: with groups of 3, column 3 would
    // otherwise land on the label of the next group.
    if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount()) {
        return nullptr;
    }
    const GridPlace place = gridPlace({row, column});
    return gridCell(place.row, place.col);
}

QAccessibleInterface* StringGridAccessible::childAt(int x, int y) const
{
    // The point comes in screen coordinates, while indexAt wants the viewport's.
    const QModelIndex index = grid()->indexAt(grid()->viewport()->mapFromGlobal(QPoint(x, y)));
    return index.isValid() ? gridCell(index.row(), index.column()) : nullptr;
}

// The current cell while the grid itself has the focus; its cell editor
// while that has it.
QAccessibleInterface* StringGridAccessible::focusChild() const
{
    const QModelIndex current = grid()->currentIndex();
    if (grid()->hasFocus() && current.isValid()) {
        return gridCell(current.row(), current.column());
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

int StringGridAccessible::selectedCellCount() const
{
    return int(grid()->selectionModel()->selectedIndexes().size());
}

QList<QAccessibleInterface*> StringGridAccessible::selectedCells() const
{
    QList<QAccessibleInterface*> cells;
    for (const QModelIndex& index : grid()->selectionModel()->selectedIndexes()) {
        // Selected indexes carry the model's places, so they go through gridCell; cellAt would
        // take them for a reader's.
        cells << gridCell(index.row(), index.column());
    }
    return cells;
}

QString StringGridAccessible::columnDescription(int column) const
{
    // A reader's columns are those of the first group, so the number serves as the grid's column
    // unchanged.
    return grid()->cell(column, 0);
}

QString StringGridAccessible::rowDescription(int row) const
{
    QAccessibleInterface* header = rowHeader(row);
    return header != nullptr ? header->text(QAccessible::Name) : QString();
}

// Rows or columns that come or go shift the indexes of the cells after
// them; the cells are made anew when asked for.
void StringGridAccessible::modelChange(QAccessibleTableModelChangeEvent* event)
{
    // New data leaves every cell in its place, so the kept children stay valid.
    if (event->modelChangeType() != QAccessibleTableModelChangeEvent::DataChanged) {
        cells_.clear();
    }
}

StringGridAnnouncer::StringGridAnnouncer(StringGrid* grid)
    : QObject(grid), grid_(grid), throttle_(new AccessibleThrottle([this] { announce(); }, this))
{
    // The signal goes to the throttle, not straight to announce, so that many cells written at
    // once are told together.
    connect(grid, &StringGrid::cellRewritten, throttle_, &AccessibleThrottle::changed);
}

void StringGridAnnouncer::announce()
{
    auto* table = dynamic_cast<StringGridAccessible*>(QAccessible::queryAccessibleInterface(grid_));
    // Without a table interface nobody is told, and `told_` stays as it was, so the changes still
    // count as untold next time.
    if (table == nullptr) {
        return;
    }
    // The texts lie row by row without the heading row, so that a position in the list gives back
    // the cell.
    QStringList now;
    for (int row = 1; row < grid_->rowCountWithHeading(); ++row) {
        for (int col = 0; col < grid_->colCount(); ++col) {
            now << grid_->cell(col, row);
        }
    }
    // A hidden table is not read; what it shows when it comes is read anew.
    for (int i = 0; grid_->isVisible() && i < int(now.size()); ++i) {
        // Cells not told before count as empty, so the first time only filled cells are told.
        if ((i < int(told_.size()) ? told_[i] : QString()) == now[i]) {
            continue;
        }
        const int columns = grid_->colCount();
        // With 9 columns, position 22 is the model's row 2, column 4. A cell's text is its name,
        // hence the kind of event.
        QAccessibleEvent rewritten(table->gridCell(i / columns, i % columns), QAccessible::NameChanged);
        SendAccessibleEvent(rewritten);
    }
    // Noted for a hidden grid too, so that its changes are not told one by one when it is shown.
    told_ = now;
}

} // namespace widgets
