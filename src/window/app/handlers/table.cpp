// The coordinate table under the drawing area: read back when the learner
// moves on, shown and hidden, copied. The texts come from the pure functions
// of table/coordinate_table; the handlers only move them between the grid
// and the shared state. The table is filled by the repaint (repaint.cpp).
#include "app/lesson_window.h"

#include "controls/panel.h"
#include "controls/string_grid.h"
#include "table/coordinate_table.h"
#include "table/table_shape.h"

#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>

// The click event of the grid: all ten positions are read back, whatever
// the learner changed, and the picture follows.
void LessonWindow::readTableBack()
{
    noteFigureChange();
    const interaction::Figure before = figureNow();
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
    notePlacesSetAnew();
    // A value entered moves the focus on, which a reader tells late or not
    // at all after the change: the cell now focused comes after it.
    const QModelIndex current = coordinateTable->currentIndex();
    if (figureNow() != before && current.isValid()) {
        const int col = current.column();
        const int row = current.row() + 1;
        const QString text = coordinateTable->cell(col, row);
        // A label cell's title names its point already.
        const QString value = col % table::GroupWidth == 0 ? QString()
                            : QLatin1Char(' ') + (text.isEmpty() ? QStringLiteral("leer") : coordinateTable->spokenText(text));
        tellWhereNow(QStringLiteral("weiter: ") + coordinateTable->cellTitle(col, row) + value);
    }
    redrawScene();
    noteFigureChange();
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
    say(QStringLiteral("Tabelle kopiert"));
}
