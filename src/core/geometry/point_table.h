#pragma once

#include "geometry/coordinates.h"

#include <array>
#include <cstdint>

namespace geometry {

constexpr int PointTableSize = 61;
constexpr int IndexS = 0;    // the centre S
constexpr int IndexT = 10;   // the second centre T
constexpr int MaxPoints = 8; // the user points A to H are entries 1 to 8

// Entry 0 is S, 1 to 8 are A to H (only 1 to PointCount are live), 9 stays
// zero, 10 is T, 11 to 60 are unused.
using PointTable = std::array<StoredPoint, PointTableSize>;

// Empties the table: no user points, every entry (0, 0), S at world (0, 0)
// and T at 220 design pixels on both axes.
void ResetPointTable(PointTable& table, int32_t& pointCount, double scaleFactor);

// The image of p in the centre c: 2c - p, exact in stored pixels.
constexpr StoredPoint Reflect(StoredPoint p, StoredPoint c)
{
    return {2 * c.x - p.x, 2 * c.y - p.y};
}

} // namespace geometry
