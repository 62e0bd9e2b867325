/*
 * Returns the table to its starting state: it is zeroed first, then S and T are written over the
 * zeros from the scale factor.
 */
#include "geometry/point_table.h"

#include "geometry/frame.h"

namespace geometry {

void ResetPointTable(PointTable& table, int32_t& pointCount, double scaleFactor)
{
    pointCount = 0;
    table.fill(StoredPoint{});
    const int32_t origin = OriginFor(scaleFactor);
    table[IndexS] = {origin, origin};
    const int32_t t = ScaleToPixels(220, scaleFactor);
    table[IndexT] = {t, t};
}

} // namespace geometry
