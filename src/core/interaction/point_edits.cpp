/*
 * Edits the user points in place: they fill entries 1 to pointCount without gaps, and AddPoint and
 * RemovePoint change table and count together.
 */
#include "interaction/point_edits.h"

namespace interaction {

bool AddPoint(geometry::PointTable& table, int32_t& pointCount, geometry::StoredPoint position)
{
    if (pointCount >= geometry::MaxPoints) {
        return false;
    }
    ++pointCount;
    table[pointCount] = position;
    return true;
}

void RemovePoint(geometry::PointTable& table, int32_t& pointCount, int k)
{
    // Ascending order reads each entry before overwriting it; descending order would copy entry 9
    // into all of them.
    for (int i = k; i <= geometry::MaxPoints; ++i) {
        table[i] = table[i + 1];
    }
    --pointCount;
}

void MoveEntry(geometry::PointTable& table, int index, geometry::StoredPoint position)
{
    if (index < 0 || index >= geometry::PointTableSize) {
        return;
    }
    table[index] = position;
}

} // namespace interaction
