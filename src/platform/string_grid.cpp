/*
 * A table widget whose callers count the heading as row 0, while Qt keeps it in the horizontal
 * header, so data row n lives in model row n - 1. The delegate paints the cells and remembers the
 * open editor, which lets a text set by the program reach a cell that is being edited. Mouse
 * presses, releases and moves of the current cell are merged into one clicked signal: the mouse
 * reports on release, the keyboard as soon as the current cell changes, and guarded changes by the
 * grid itself stay silent.
 */
#include "platform/string_grid.h"

#include "platform/string_grid_delegate.h"

#include <QApplication>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>

namespace platform {

StringGridDelegate::StringGridDelegate(StringGrid* grid) : QStyledItemDelegate(grid), grid_(grid) {}

void StringGridDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // The focus state is taken out of the copy so that the standard painting draws no focus mark
    // of its own; the original option still has it for the end of this method, where the rectangle
    // goes over the custom drawing.
    QStyleOptionViewItem standard = option;
    standard.state &= ~QStyle::State_HasFocus;
    QStyledItemDelegate::paint(painter, standard, index);
    if (grid_->drawCell()) {
        painter->save();
        // The callback gets the grid's numbering, so model row 0 arrives as row 1. Saving and
        // restoring keeps its pen, brush or clipping from leaking into the focus rectangle and the
        // next cells.
        grid_->drawCell()(*painter, index.column(), index.row() + 1, option.rect);
        painter->restore();
    }
    if (option.state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect focus;
        focus.QStyleOption::operator=(option);
        focus.rect = option.rect.adjusted(0, 0, -1, -1);
        focus.backgroundColor = option.palette.color(QPalette::Base);
        const QWidget* widget = option.widget;
        QStyle* style = widget != nullptr ? widget->style() : QApplication::style();
        style->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, widget);
    }
}

QWidget* StringGridDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                          const QModelIndex& index) const
{
    QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
    editor_ = editor;
    editorIndex_ = index;
    return editor;
}

void StringGridDelegate::destroyEditor(QWidget* editor, const QModelIndex& index) const
{
    // An older editor may be destroyed after a newer one has opened; only the remembered one
    // clears the record.
    if (editor == editor_) {
        editor_ = nullptr;
        editorIndex_ = QPersistentModelIndex();
    }
    QStyledItemDelegate::destroyEditor(editor, index);
}

// The grid is the delegate's parent and so deletes it; setItemDelegate takes no ownership.
StringGrid::StringGrid(QWidget* parent) : QTableWidget(parent), delegate_(new StringGridDelegate(this))
{
    setItemDelegate(delegate_);
    verticalHeader()->hide();
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // A minimum of one pixel lets small sizes stand as they are set, where the style's own minimum
    // could be larger.
    horizontalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setMinimumSectionSize(1);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::EditKeyPressed
                    | QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked);
    setTabKeyNavigation(true);
    setShowGrid(true);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

void StringGrid::setColCount(int columns)
{
    // Removing columns can move the current cell, and currentChanged must not report that as a
    // click. A counter rather than a flag lets such guarded sections nest.
    ++programmaticChange_;
    setColumnCount(columns);
    for (int col = 0; col < columns; ++col) {
        // New columns have no heading item yet; existing ones keep theirs and their text.
        if (horizontalHeaderItem(col) == nullptr) {
            setHorizontalHeaderItem(col, new QTableWidgetItem());
        }
    }
    --programmaticChange_;
}

void StringGrid::setRowCountWithHeading(int rows)
{
    ++programmaticChange_;
    // The heading is part of the count: 6 rows give 5 model rows, and 0 or 1 give none.
    setRowCount(std::max(0, rows - 1));
    --programmaticChange_;
}

// Each size holds the cell and the one-pixel grid line after it, as in the
// old grid, where a 16-pixel row took 17 pixels with its line.
void StringGrid::setDefaultColWidth(int width)
{
    horizontalHeader()->setDefaultSectionSize(width + 1);
}

void StringGrid::setDefaultRowHeight(int height)
{
    verticalHeader()->setDefaultSectionSize(height + 1);
    horizontalHeader()->setFixedHeight(height + 1);
}

// Null for a position outside the grid and also for a cell that never got an item. The last valid
// row equals rowCount(), because the heading comes on top: with 5 model rows, row 5 is item(4,
// col).
QTableWidgetItem* StringGrid::itemAt(int col, int row) const
{
    if (col < 0 || col >= columnCount() || row < 0 || row > rowCount()) {
        return nullptr;
    }
    return row == 0 ? horizontalHeaderItem(col) : item(row - 1, col);
}

QString StringGrid::cell(int col, int row) const
{
    const QTableWidgetItem* cellItem = itemAt(col, row);
    return cellItem != nullptr ? cellItem->text() : QString();
}

void StringGrid::setCell(int col, int row, const QString& text)
{
    if (col < 0 || col >= columnCount() || row < 0 || row > rowCount()) {
        return;
    }
    QTableWidgetItem* cellItem = itemAt(col, row);
    // An empty text creates no item, since a missing one already reads as empty in cell(); an
    // existing item is emptied instead.
    if (cellItem == nullptr && !text.isEmpty()) {
        cellItem = new QTableWidgetItem();
        if (row == 0) {
            setHorizontalHeaderItem(col, cellItem);
        } else {
            setItem(row - 1, col, cellItem);
        }
    }
    if (cellItem != nullptr) {
        cellItem->setText(text);
    }
    // An editor open on this very cell is loaded again, so what was typed there gives way to the
    // cell's text. This also covers a text equal to the stored one, for which the item announces
    // no change.
    QWidget* editor = delegate_->editor();
    if (row > 0 && editor != nullptr && delegate_->editorIndex() == model()->index(row - 1, col)) {
        delegate_->setEditorData(editor, delegate_->editorIndex());
    }
}

QWidget* StringGrid::openEditor() const
{
    return delegate_->editor();
}

void StringGrid::notePress(const QMouseEvent* event)
{
    // Set before Qt handles the press, which may move the current cell: currentChanged then stays
    // quiet and the release emits the single click.
    mouseHeld_ = true;
    pressedOnCell_ = indexAt(event->position().toPoint()).isValid();
}

// The old grid selected and clicked with the left button only; the other
// buttons just take the focus, where Qt would move the current cell.
bool StringGrid::otherButton(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        return false;
    }
    if (event->type() != QEvent::MouseButtonRelease) {
        setFocus(Qt::MouseFocusReason);
    }
    event->accept();
    return true;
}

void StringGrid::mousePressEvent(QMouseEvent* event)
{
    if (otherButton(event)) {
        return;
    }
    notePress(event);
    QTableWidget::mousePressEvent(event);
}

// Qt reports the second press of a double click on its own; for the click
// event it is a press like any other.
void StringGrid::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (otherButton(event)) {
        return;
    }
    notePress(event);
    QTableWidget::mouseDoubleClickEvent(event);
}

void StringGrid::mouseReleaseEvent(QMouseEvent* event)
{
    if (otherButton(event)) {
        return;
    }
    QTableWidget::mouseReleaseEvent(event);
    // Only the place of the press counts, so a drag that began on a cell clicks wherever it ends,
    // and a press on the empty area never does. The flags are cleared before the signal, so
    // handlers run with the mouse no longer counted as held.
    const bool click = mouseHeld_ && pressedOnCell_;
    mouseHeld_ = false;
    pressedOnCell_ = false;
    if (click) {
        emit clicked();
    }
}

// Qt makes the first cell current when a grid without a current cell takes
// the focus; the old grid raised no click for taking the focus.
void StringGrid::focusInEvent(QFocusEvent* event)
{
    ++programmaticChange_;
    QTableWidget::focusInEvent(event);
    --programmaticChange_;
}

void StringGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QTableWidget::currentChanged(current, previous);
    // What remains are moves by keyboard and by callers that set the current cell outside a
    // guarded section. Losing the current cell gives an invalid index and no click.
    if (programmaticChange_ == 0 && !mouseHeld_ && current.isValid() && current != previous) {
        emit clicked();
    }
}

} // namespace platform
