// The coordinate table under the drawing area. The texts come from the pure
// functions of table/coordinate_table; the handlers only move them between
// the grid and the shared state.
#include "app/lesson_window.h"

#include "geometry/scene.h"
#include "widgets/panel.h"
#include "widgets/string_grid.h"
#include "table/coordinate_table.h"

#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QPainter>

namespace {
// Background of the cells a learner types into.
const QColor LightYellow(255, 255, 176);
} // namespace

// Runs on every rendering, also while the panel is hidden and on every step
// of a drag or the animation; the grid rewrites only cells whose text
// changed, and an open cell editor takes the text of its cell.
void LessonWindow::fillTable(const geometry::SceneResult& rendering)
{
    const table::DataTexts texts = table::FillTexts(State.PointTable, State.PointCount, rendering.frame.Origin,
                                                    rendering.images.ImagePoints);
    const int rows = coordinateTable->rowCountWithHeading();
    const int cols = coordinateTable->colCount();
    for (int row = 1; row < rows; ++row) {
        for (int col = 0; col < cols; ++col) {
            const bool shown = row <= table::DataRowCount && col < table::ColumnCount;
            coordinateTable->setCell(col, row, shown ? texts.at(col, row) : QString());
        }
    }
}

// The click event of the grid: all ten positions are read back, whatever
// the learner changed, and the picture follows.
void LessonWindow::readTableBack()
{
    std::array<table::TypedCoordinates, table::PositionCount> typed;
    for (int k = 0; k < table::PositionCount; ++k) {
        const table::CellAddress x = table::XCellOf(k);
        typed[size_t(k)] = {coordinateTable->cell(x.col, x.row), coordinateTable->cell(x.col + 1, x.row)};
    }
    const table::ReadBack back = table::ReadPositions(typed, State.Origin());
    for (int k = 0; k < table::PositionCount; ++k) {
        State.PointTable[size_t(table::EntryOf(k))] = back.points[size_t(k)];
    }
    State.PointCount = back.pointCount;
    redrawScene();
}

// Data cells only, over the standard drawing: the typed columns yellow and
// bold, the rest white; no selection colour. Rect is in the grid's viewport
// pixels.
void LessonWindow::drawTableCell(QPainter& painter, int ACol, int ARow, const QRect& Rect)
{
    if (ARow < 1) {
        return;
    }
    const bool typed = table::IsTypedColumn(ACol);
    QFont font = coordinateTable->font();
    font.setBold(typed);
    painter.fillRect(Rect, typed ? LightYellow : QColor(Qt::white));
    painter.setClipRect(Rect);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(Rect.adjusted(2, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                     coordinateTable->cell(ACol, ARow));
}

// Only the paint box's height changes: no reset, no read-back.
void LessonWindow::showOrHideTable()
{
    tablePanel->setVisible(showTableCheck->isChecked());
}

// "Tabelle kopieren": the table as shown, heading row included, goes to the
// clipboard as tab-separated text; the points and the picture stay.
void LessonWindow::copyTable()
{
    QList<QStringList> rows;
    for (int row = 0; row < coordinateTable->rowCountWithHeading(); ++row) {
        QStringList cells;
        for (int col = 0; col < coordinateTable->colCount(); ++col) {
            cells << coordinateTable->cell(col, row);
        }
        rows << cells;
    }
    QGuiApplication::clipboard()->setText(table::TabSeparated(rows));
}
