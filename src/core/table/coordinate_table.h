#pragma once

#include "geometry/point_table.h"
#include "geometry/render_context.h"
#include "table/table_shape.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>

// The coordinate table as plain texts: what a fill writes into the grid and
// what a read-back takes from it. Cells are addressed (column, row) like the
// grid, row 0 being the heading row.
namespace table {

// The texts of the data rows 1 to 5.
class DataTexts {
public:
    const QString& at(int col, int row) const { return cells_[index(col, row)]; }
    QString& at(int col, int row) { return cells_[index(col, row)]; }

private:
    static size_t index(int col, int row) { return size_t((row - 1) * ColumnCount + col); }
    std::array<QString, ColumnCount * DataRowCount> cells_;
};

// The data cells that show the figure: S and T always, the first pointCount
// of A to H, the images of the first five of them; every other cell empty.
// Points and images in stored pixels, texts in world units with a decimal
// comma for the given origin (stored pixels).
DataTexts FillTexts(const geometry::PointTable& table, int32_t pointCount, int32_t origin,
                    const geometry::FigurePoints& images);

// What the learner's cells hold for one position.
struct TypedCoordinates {
    QString x;
    QString y;
};

// The result of reading the table back: the stored point of each position
// (stored pixels) and the new number of user points.
struct ReadBack {
    std::array<geometry::StoredPoint, PositionCount> points{};
    int32_t pointCount = 0;
};

// Reads the typed world coordinates of all ten positions for the given
// origin (stored pixels). Text that is not a number, the empty text
// included, is world 0; the count is the last of A to H whose x cell holds
// any text at all, a lone blank included.
ReadBack ReadPositions(const std::array<TypedCoordinates, PositionCount>& typed, int32_t origin);

// A point's name with its world coordinates as the table writes them, for
// screen readers: "A (2 | 3)", "A' (-2 | -3)". Stored pixels, origin as above.
QString PointWithCoordinates(const QString& label, geometry::StoredPoint point, int32_t origin);
// The coordinates alone: "(2 | 3)".
QString Coordinates(geometry::StoredPoint point, int32_t origin);

// What a cell holds, for the name of its editor: "x von A" for a coordinate,
// "Punkt A" for a label cell, with the column's heading as given (row 1 and
// below; the heading row has no point).
QString CellTitle(const QString& heading, int col, int row);

// The point whose row of its group a cell is in: "A", "A'", S for the cells
// of S's row in the first group; empty in the heading row.
QString PointOfCell(int col, int row);

// Rows of cell texts as one text: cells separated by tabs, each row ended by
// a line break, as spreadsheets and word processors paste a table.
QString TabSeparated(const QList<QStringList>& rows);

} // namespace table
