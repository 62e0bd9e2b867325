/*
 * Decides which table entry lies under the pointer, with both searches resting on Touches.
 */
#include "interaction/hit_test.h"

#include <cstdlib>

namespace interaction {

bool Touches(int x, int y, geometry::StoredPoint entry, int32_t shiftX)
{
    // With entry.x 200 and shiftX 100, x from 296 to 304 touches.
    return std::abs(x - entry.x - shiftX) < HitTolerance && std::abs(y - entry.y) < HitTolerance;
}

std::optional<int> HitAt(const geometry::PointTable& table, int32_t pointCount, int32_t shiftX, int x, int y)
{
    std::optional<int> hit;
    if (Touches(x, y, table[geometry::IndexS], shiftX)) {
        hit = geometry::IndexS;
    }
    // There is no early return, because a later match must replace an earlier one.
    for (int i = 1; i <= pointCount; ++i) {
        if (Touches(x, y, table[i], shiftX)) {
            hit = i;
        }
    }
    if (Touches(x, y, table[geometry::IndexT], shiftX)) {
        hit = geometry::IndexT;
    }
    return hit;
}

bool OverHandPoint(const geometry::PointTable& table, int32_t pointCount, int32_t shiftX, int x, int y)
{
    // IndexS is 0, so this one loop covers S and the live points; any match will do, so it stops
    // at the first.
    for (int i = geometry::IndexS; i <= pointCount; ++i) {
        if (Touches(x, y, table[i], shiftX)) {
            return true;
        }
    }
    return false;
}

} // namespace interaction
