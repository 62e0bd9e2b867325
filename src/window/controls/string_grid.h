#pragma once

#include <QPersistentModelIndex>
#include <QPointer>
#include <QStyleOptionViewItem>
#include <QTableWidget>
#include <QTimer>

#include <functional>

namespace widgets {

class StringGridDelegate;

// A grid of text cells in the manner of the old toolkit's string grid.
// Row 0 is the fixed heading row (shown as the table's header), rows 1 and
// below are data rows; columns are 0-based. Cells are addressed as
// (column, row) like the old grid.
//
// The click event follows the old grid: `clicked` is emitted when the left
// mouse button pressed on a data cell is released (the second press of a double
// click included), and whenever the current cell moves by keyboard (arrows,
// Tab, page keys, also out of the cell editor). Writing cells, changing the
// size and the first current cell that taking the focus picks emit nothing.
//
// Typing follows the old grid too: a key typed while a data cell is current
// opens the cell editor with that key, at any speed; a click on the current
// cell, a double click and F2 open it with the whole text selected.
class StringGrid : public QTableWidget {
    Q_OBJECT

public:
    // Paints one cell on top of the standard drawing; rect is in viewport
    // pixels. Called for data cells only.
    using DrawCell = std::function<void(QPainter&, int col, int row, const QRect& rect)>;

    explicit StringGrid(QWidget* parent = nullptr);
    // edit(index) stays callable beside the override below.
    using QTableWidget::edit;

    int colCount() const { return columnCount(); }
    void setColCount(int columns);
    // Including the heading row.
    int rowCountWithHeading() const { return rowCount() + 1; }
    void setRowCountWithHeading(int rows);

    void setDefaultColWidth(int width);
    void setDefaultRowHeight(int height);

    QString cell(int col, int row) const;
    // Writes a cell; an open cell editor on that cell takes the new text.
    void setCell(int col, int row, const QString& text);

    void setDrawCell(DrawCell draw) { drawCell_ = std::move(draw); }
    const DrawCell& drawCell() const { return drawCell_; }

    // The cell editor's widget while one is open, else nullptr.
    QWidget* openEditor() const;

    // For screen readers: the cells whose text the program takes back,
    // which they hear as editable (any cell takes typing, but the program
    // writes the others anew), and the name of the cell editor on a cell
    // (which cell it edits). Cells are addressed (column, row) as above.
    using CellTest = std::function<bool(int col, int row)>;
    using CellTitle = std::function<QString(int col, int row)>;
    void setTypedCells(CellTest typed) { typed_ = std::move(typed); }
    bool isTypedCell(int col, int row) const { return typed_ && typed_(col, row); }
    // Whether some cells are marked as typed into, and the others then take
    // no typing at all.
    bool marksTypedCells() const { return bool(typed_); }
    void setCellTitle(CellTitle title) { title_ = std::move(title); }
    QString cellTitle(int col, int row) const { return title_ ? title_(col, row) : QString(); }
    // For screen readers too: groups of `width` columns side by side, each
    // row of a group the row of one thing (a point with its x and y), which
    // a reader reads as a row of its own, named by `rowName` of its cells.
    void setColumnGroups(int width, CellTitle rowName)
    {
        groupWidth_ = width;
        rowName_ = std::move(rowName);
    }
    int columnGroupWidth() const { return groupWidth_ > 0 ? groupWidth_ : colCount(); }
    QString rowName(int col, int row) const { return rowName_ ? rowName_(col, row) : QString(); }
    // For screen readers too: a cell's text as it is to be heard, where the
    // screen's marks would be read out ("A'", "-2"); the text itself by default.
    using Spoken = std::function<QString(const QString& shown)>;
    void setSpokenText(Spoken spoken) { spoken_ = std::move(spoken); }
    QString spokenText(const QString& shown) const { return spoken_ ? spoken_(shown) : shown; }

    // The old grid had no search by typing: a key belongs to the current cell.
    void keyboardSearch(const QString&) override {}

signals:
    void clicked();
    // The program wrote a cell anew (setCell with another text): what
    // screen readers hear of the grid changed. Whoever tells them listens.
    void cellRewritten();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    // With column groups, the keys walk the table a reader is told of: Up
    // and Down from one group's row to the next (S, T, A … C, D … H, then
    // the images), Tab through a row's cells and on to the next row, Left
    // and Right within a row.
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;

private:
    QTableWidgetItem* itemAt(int col, int row) const;
    void notePress(const QMouseEvent* event);
    bool otherButton(QMouseEvent* event);
    void openClickedEditor();

    StringGridDelegate* delegate_;
    DrawCell drawCell_;
    CellTest typed_;
    CellTitle title_;
    int groupWidth_ = 0;
    CellTitle rowName_;
    Spoken spoken_;
    int programmaticChange_ = 0;
    bool mouseHeld_ = false;
    bool pressedOnCell_ = false;
    // A click on the current cell opens its editor once no second click of
    // a double click can come; a key, a press or the loss of the focus ends
    // the wait, and so does a move of the current cell.
    QTimer clickEdit_;
    QPersistentModelIndex clickEditIndex_;
};

} // namespace widgets
