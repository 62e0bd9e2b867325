/*
 * Translates between stored points and the texts of the coordinate table. FillTexts writes each
 * point as a name followed by its x and y cells, and ReadPositions turns typed texts back into
 * stored pixels. Both need the origin of the same frame, or the points shift. The remaining
 * functions name cells and join rows as text, using the same label cells as the filling does.
 */
#include "table/coordinate_table.h"

#include "geometry/frame.h"
#include "geometry/labels.h"
#include "table/number_text.h"

#include <algorithm>

namespace table {

namespace {
void WritePoint(DataTexts& texts, CellAddress label, const QString& name, geometry::StoredPoint point,
                int32_t origin)
{
    texts.at(label.col, label.row) = name;
    texts.at(label.col + 1, label.row) = StoredXText(point.x, origin);
    texts.at(label.col + 2, label.row) = StoredYText(point.y, origin);
}

void WriteEntry(DataTexts& texts, const geometry::PointTable& table, int entry, int32_t origin)
{
    WritePoint(texts, LabelCellOf(entry), geometry::PointLabel(entry), table[size_t(entry)], origin);
}
} // namespace

DataTexts FillTexts(const geometry::PointTable& table, int32_t pointCount, int32_t origin,
                    const geometry::FigurePoints& images)
{
    DataTexts texts;
    WriteEntry(texts, table, geometry::IndexS, origin);
    WriteEntry(texts, table, geometry::IndexT, origin);
    // A negative count leaves just S and T, and one above MaxPoints cannot lead to entries behind
    // the user points.
    const int count = std::clamp(int(pointCount), 0, geometry::MaxPoints);
    for (int i = 1; i <= count; ++i) {
        WriteEntry(texts, table, i, origin);
        // Points after the first ImageCount have no image cells; `images` is indexed from 1, like
        // the points.
        if (i <= ImageCount) {
            WritePoint(texts, ImageLabelCellOf(i), geometry::ImageLabel(i), images[size_t(i)], origin);
        }
    }
    return texts;
}

ReadBack ReadPositions(const std::array<TypedCoordinates, PositionCount>& typed, int32_t origin)
{
    ReadBack result;
    for (int k = 0; k < PositionCount; ++k) {
        const TypedCoordinates& cells = typed[size_t(k)];
        // Results are ordered by position, not by table entry; EntryOf gives the entry that
        // belongs to a position.
        result.points[size_t(k)] = {geometry::WorldToStoredX(TextToNumber(cells.x), origin),
                                    geometry::WorldToStoredY(TextToNumber(cells.y), origin)};
        // Positions 0 and 1 are no user points, so k = 2 gives a count of 1. The last filled x
        // decides: with k = 2 and k = 4 filled the count is 3, gap included. A y alone does not
        // count.
        if (k >= 2 && !cells.x.isEmpty()) {
            result.pointCount = k - 1;
        }
    }
    return result;
}

QString PointWithCoordinates(const QString& label, geometry::StoredPoint point, int32_t origin)
{
    return label + QLatin1Char(' ') + Coordinates(point, origin);
}

QString Coordinates(geometry::StoredPoint point, int32_t origin)
{
    return QStringLiteral("(%1 | %2)").arg(StoredXText(point.x, origin), StoredYText(point.y, origin));
}

// S, T and A to H in the first two groups, A' to E' in the third.
QString PointOfCell(int col, int row)
{
    // Rounds down to the first column of the group, so the name, x and y cells all lead to the
    // same label.
    const int labelCol = col - col % GroupWidth;
    for (int i = 1; i <= ImageCount; ++i) {
        const CellAddress image = ImageLabelCellOf(i);
        if (image.col == labelCol && image.row == row) {
            return geometry::ImageLabel(i);
        }
    }
    // The live point count plays no part here, so the cell of a point not yet set has a name too.
    for (int position = 0; position < PositionCount; ++position) {
        const CellAddress label = LabelCellOf(EntryOf(position));
        if (label.col == labelCol && label.row == row) {
            return geometry::PointLabel(EntryOf(position));
        }
    }
    return QString();
}

QString CellTitle(const QString& heading, int col, int row)
{
    const QString point = PointOfCell(col, row);
    if (point.isEmpty()) {
        return heading;
    }
    // A group's first column holds the name; value columns read as "x von A". Passing both texts
    // to one arg() call keeps a % in the heading from being replaced.
    return col % GroupWidth == 0 ? QStringLiteral("%1 %2").arg(heading, point) : QStringLiteral("%1 von %2").arg(heading, point);
}

QString TabSeparated(const QList<QStringList>& rows)
{
    QString text;
    for (const QStringList& row : rows) {
        text += row.join(QLatin1Char('\t'));
        // The last row ends in a line break too; no rows give an empty text.
        text += QLatin1Char('\n');
    }
    return text;
}

} // namespace table
