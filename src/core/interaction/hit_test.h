#pragma once

#include "geometry/point_table.h"

#include <cstdint>
#include <optional>

// Which stored entry the pointer touches. Positions are paint-box pixels;
// the entries are stored pixels, drawn shifted right by shiftX.
namespace interaction {

// The pointer touches an entry when it lies strictly within this many
// pixels of the entry's drawing position on both axes: a 9 x 9 square.
constexpr int HitTolerance = 5;

// Whether paint-box (x, y) touches the entry drawn at (entry.x + shiftX, entry.y).
bool Touches(int x, int y, geometry::StoredPoint entry, int32_t shiftX);

// The table index hit by a press at paint-box (x, y): S, the live points 1 to
// pointCount and T are examined in this order and the last one touched wins,
// so T beats everything and a point beats S. T counts also while it is not
// drawn. Empty when nothing is touched.
std::optional<int> HitAt(const geometry::PointTable& table, int32_t pointCount, int32_t shiftX, int x, int y);

// Whether paint-box (x, y) touches S or a live point: the entries that show
// the hand cursor. T is left out, although a press picks it up.
bool OverHandPoint(const geometry::PointTable& table, int32_t pointCount, int32_t shiftX, int x, int y);

} // namespace interaction
