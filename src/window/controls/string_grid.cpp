#include "controls/string_grid.h"

#include "controls/control_tab.h"
#include "controls/string_grid_delegate.h"
#include "controls/string_grid_header.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMetaProperty>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>

#include <algorithm>

namespace widgets {

namespace {
// The old grid's focus frame: a dotted line around the cell that inverts
// what lies under it, so that it shows on white, on yellow and over text.
// Every second pixel, each pixel once, as inverting one twice undoes it.
void DrawFocusFrame(QPainter& painter, const QRect& rect)
{
    QPolygon dots;
    const auto dot = [&dots, &rect](int x, int y) {
        if ((x - rect.left() + y - rect.top()) % 2 == 0) {
            dots << QPoint(x, y);
        }
    };
    for (int x = rect.left(); x <= rect.right(); ++x) {
        dot(x, rect.top());
        if (rect.bottom() > rect.top()) {
            dot(x, rect.bottom());
        }
    }
    for (int y = rect.top() + 1; y < rect.bottom(); ++y) {
        dot(rect.left(), y);
        if (rect.right() > rect.left()) {
            dot(rect.right(), y);
        }
    }
    painter.save();
    painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    painter.setPen(Qt::white);
    painter.drawPoints(dots);
    painter.restore();
}

QString EditorText(const QWidget* editor)
{
    return editor->metaObject()->userProperty().read(editor).toString();
}
} // namespace

StringGridDelegate::StringGridDelegate(StringGrid* grid) : QStyledItemDelegate(grid), grid_(grid) {}

// The view marks the current cell with State_HasFocus whenever it has the
// focus; the style would draw its frame only after a focus change by
// keyboard, so the frame is ours.
void StringGridDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem standard = option;
    standard.state &= ~QStyle::State_HasFocus;
    QStyledItemDelegate::paint(painter, standard, index);
    if (grid_->drawCell()) {
        painter->save();
        grid_->drawCell()(*painter, index.column(), index.row() + 1, option.rect);
        painter->restore();
    }
    if (option.state & QStyle::State_HasFocus) {
        DrawFocusFrame(*painter, option.rect);
    }
}

QWidget* StringGridDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                          const QModelIndex& index) const
{
    QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
    editor->setAccessibleName(grid_->cellTitle(index.column(), index.row() + 1));
    editor->setInputMethodHints(grid_->inputMethodHints());
    editor_ = editor;
    editorIndex_ = index;
    return editor;
}

// Ctrl+Tab leaves the grid (see StringGrid::keyPressEvent); Qt's editor
// would take it for Tab and move to the next cell.
bool StringGridDelegate::eventFilter(QObject* editor, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && ControlTabDirection(static_cast<QKeyEvent*>(event))) {
        return false;
    }
    return QStyledItemDelegate::eventFilter(editor, event);
}

void StringGridDelegate::destroyEditor(QWidget* editor, const QModelIndex& index) const
{
    if (editor == editor_) {
        editor_ = nullptr;
        editorIndex_ = QPersistentModelIndex();
    }
    QStyledItemDelegate::destroyEditor(editor, index);
}

StringGrid::StringGrid(QWidget* parent)
    : QTableWidget(parent), delegate_(new StringGridDelegate(this))
{
    setItemDelegate(delegate_);
    setHorizontalHeader(new StringGridHeader(this));
    verticalHeader()->hide();
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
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
    clickEdit_.setSingleShot(true);
    connect(&clickEdit_, &QTimer::timeout, this, &StringGrid::openClickedEditor);
}

void StringGrid::setColCount(int columns)
{
    ++programmaticChange_;
    setColumnCount(columns);
    for (int col = 0; col < columns; ++col) {
        if (horizontalHeaderItem(col) == nullptr) {
            setHorizontalHeaderItem(col, new QTableWidgetItem());
        }
    }
    --programmaticChange_;
}

void StringGrid::setRowCountWithHeading(int rows)
{
    ++programmaticChange_;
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
    if (cellItem == nullptr && !text.isEmpty()) {
        cellItem = new QTableWidgetItem();
        if (row == 0) {
            setHorizontalHeaderItem(col, cellItem);
        } else {
            setItem(row - 1, col, cellItem);
        }
    }
    if (cellItem != nullptr && cellItem->text() != text) {
        cellItem->setText(text);
        emit cellRewritten();
    }
    // The same text again leaves the editor alone: every click refills the
    // table, and the selection that the editor opened with must stay.
    QWidget* editor = delegate_->editor();
    if (row > 0 && editor != nullptr && delegate_->editorIndex() == model()->index(row - 1, col)
        && EditorText(editor) != text) {
        delegate_->setEditorData(editor, delegate_->editorIndex());
    }
}

QWidget* StringGrid::openEditor() const
{
    return delegate_->editor();
}

void StringGrid::notePress(const QMouseEvent* event)
{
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
    clickEdit_.stop();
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
    clickEdit_.stop();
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

void StringGrid::focusOutEvent(QFocusEvent* event)
{
    clickEdit_.stop();
    QTableWidget::focusOutEvent(event);
}

// A typed key opens the editor of the current cell and goes into it, also
// right after a click on that cell. Tab and the arrows move between cells;
// Ctrl+Tab, which Qt would take for Tab, goes on to the window, which moves
// the focus out of the grid, so that the grid is no trap for the keyboard.
void StringGrid::keyPressEvent(QKeyEvent* event)
{
    clickEdit_.stop();
    if (ControlTabDirection(event)) {
        event->ignore();
        return;
    }
    QTableWidget::keyPressEvent(event);
}

// Qt waits out a possible double click after a click on the current cell as
// well, but meanwhile it refuses to open the editor for a typed key and
// searches the cells with it instead, so our own wait replaces its one.
bool StringGrid::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event)
{
    // A cell the program writes anew takes no typing that it would drop.
    if (marksTypedCells() && index.isValid() && !isTypedCell(index.column(), index.row() + 1)) {
        return false;
    }
    if (trigger == SelectedClicked && openEditor() == nullptr) {
        clickEditIndex_ = index;
        clickEdit_.start(QApplication::doubleClickInterval());
        return true;
    }
    return QTableWidget::edit(index, trigger, event);
}

void StringGrid::openClickedEditor()
{
    if (clickEditIndex_.isValid() && clickEditIndex_ == currentIndex() && hasFocus()) {
        edit(clickEditIndex_);
    }
}

QModelIndex StringGrid::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers)
{
    const int width = columnGroupWidth();
    const QModelIndex current = currentIndex();
    const int rows = rowCount();
    if (width >= colCount() || !current.isValid() || rows == 0) {
        return QTableWidget::moveCursor(action, modifiers);
    }
    // The reader's row of the current cell, and its place in that row.
    const int lines = (colCount() / width) * rows;
    int line = (current.column() / width) * rows + current.row();
    int field = current.column() % width;
    switch (action) {
    case MoveDown: line = std::min(line + 1, lines - 1); break;
    case MoveUp: line = std::max(line - 1, 0); break;
    case MoveRight: field = std::min(field + 1, width - 1); break;
    case MoveLeft: field = std::max(field - 1, 0); break;
    case MoveNext:
        if (++field == width) {
            field = 0;
            line = (line + 1) % lines;
        }
        break;
    case MovePrevious:
        if (--field < 0) {
            field = width - 1;
            line = (line + lines - 1) % lines;
        }
        break;
    default: return QTableWidget::moveCursor(action, modifiers);
    }
    return model()->index(line % rows, (line / rows) * width + field);
}

void StringGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QTableWidget::currentChanged(current, previous);
    if (programmaticChange_ == 0 && !mouseHeld_ && current.isValid() && current != previous) {
        emit clicked();
    }
}

} // namespace widgets
