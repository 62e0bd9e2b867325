/*
 * Converts between stored points and the texts of the coordinate table, which has three groups of
 * label, x and y columns: S, T and A to C from column 0, D to H from column 3, the images from
 * column 6. FillTexts writes the points out; ReadPositions turns typed texts back into points,
 * counted by position: S, T, then A onwards. XCellOf and EntryOf tie such a position to its cell
 * and to its entry in the point table.
 */
#include "table/coordinate_table.h"

#include "geometry/frame.h"
#include "table/number_text.h"

#include <algorithm>

namespace table {

namespace {
// At most five images fit into the third group.
constexpr int ImageRows = 5;

void WritePoint(DataTexts& texts, CellAddress label, const QString& name, geometry::StoredPoint point,
                int32_t origin)
{
    texts.at(label.col, label.row) = name;
    texts.at(label.col + 1, label.row) = StoredXText(point.x, origin);
    texts.at(label.col + 2, label.row) = StoredYText(point.y, origin);
}

// Entry 0 is empty so that point i finds its name at index i.
const std::array<QString, geometry::MaxPoints + 1> PointNames{
    QString(),          QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D"),
    QStringLiteral("E"), QStringLiteral("F"), QStringLiteral("G"), QStringLiteral("H")};
const std::array<QString, ImageRows + 1> ImageNames{QString(),           QStringLiteral("A'"), QStringLiteral("B'"),
                                                    QStringLiteral("C'"), QStringLiteral("D'"), QStringLiteral("E'")};

// Label cell of user point i (1 to 8): A to C under S and T in the first
// group, D to H in the second.
CellAddress LabelCellOfPoint(int i)
{
    // Row 0 is the heading: C (3) lands in row 5 of the first group, D (4) in row 1 of the second.
    return i <= 3 ? CellAddress{0, i + 2} : CellAddress{3, i - 3};
}
} // namespace

DataTexts FillTexts(const geometry::PointTable& table, int32_t pointCount, int32_t origin,
                    const geometry::FigurePoints& images)
{
    DataTexts texts;
    WritePoint(texts, {0, 1}, QStringLiteral("S"), table[geometry::IndexS], origin);
    WritePoint(texts, {0, 2}, QStringLiteral("T"), table[geometry::IndexT], origin);
    // Keeps the indices within the name and point tables. With 7 points all are written, but only
    // the first 5 images.
    const int count = std::clamp(int(pointCount), 0, geometry::MaxPoints);
    for (int i = 1; i <= count; ++i) {
        WritePoint(texts, LabelCellOfPoint(i), PointNames[size_t(i)], table[size_t(i)], origin);
        if (i <= ImageRows) {
            WritePoint(texts, {6, i}, ImageNames[size_t(i)], images[size_t(i)], origin);
        }
    }
    return texts;
}

bool IsTypedColumn(int col)
{
    return col == 1 || col == 2 || col == 4 || col == 5;
}

CellAddress XCellOf(int position)
{
    // Position 4 (C) gives column 1, row 5, and position 5 (D) column 4, row 1, matching the label
    // cells; y is one column further right.
    return position <= 4 ? CellAddress{1, position + 1} : CellAddress{4, position - 4};
}

int EntryOf(int position)
{
    if (position == 0) {
        return geometry::IndexS;
    }
    // A is position 2 but entry 1, as S and T come first in the table.
    return position == 1 ? geometry::IndexT : position - 1;
}

ReadBack ReadPositions(const std::array<TypedCoordinates, PositionCount>& typed, int32_t origin)
{
    ReadBack result;
    for (int k = 0; k < PositionCount; ++k) {
        const TypedCoordinates& cells = typed[size_t(k)];
        result.points[size_t(k)] = {geometry::WorldToStoredX(TextToNumber(cells.x), origin),
                                    geometry::WorldToStoredY(TextToNumber(cells.y), origin)};
        // The last filled x cell decides the count, whatever its y cell holds, and gaps before it
        // count too: x texts at positions 2 and 4 alone give 3 points. S and T are not counted.
        if (k >= 2 && !cells.x.isEmpty()) {
            result.pointCount = k - 1;
        }
    }
    return result;
}

QString TabSeparated(const QList<QStringList>& rows)
{
    QString text;
    for (const QStringList& row : rows) {
        text += row.join(QLatin1Char('\t'));
        // The last row ends with a line break too; no rows give an empty text.
        text += QLatin1Char('\n');
    }
    return text;
}

} // namespace table
