#pragma once

#include "geometry/point_table.h"

#include <cstdint>

// The changes that the mouse makes to the point table, over plain values.
// Positions are stored pixels.
namespace interaction {

// Places the next user point at `position`. With eight points in use
// nothing changes and the result is false.
bool AddPoint(geometry::PointTable& table, int32_t& pointCount, geometry::StoredPoint position);

// Removes user point k (1 <= k <= pointCount): the later points move down
// one entry, so each takes the letter before its old one, and entry 8 takes
// the never-placed entry 9.
void RemovePoint(geometry::PointTable& table, int32_t& pointCount, int k);

// Moves entry `index` to `position`. An index outside the table is ignored:
// the picked index shares its storage with the script position, which a
// resize in the middle of a drag rewrites.
void MoveEntry(geometry::PointTable& table, int index, geometry::StoredPoint position);

} // namespace interaction
