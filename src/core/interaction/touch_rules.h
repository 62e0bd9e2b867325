#pragma once

#include "geometry/point_table.h"

#include <cstdint>
#include <optional>

// What a finger on the drawing area may take, and when a touch counts as
// held or moved. Positions are paint-box pixels, which are device-independent
// pixels: the window's layout is made for 96 dots per inch and the screen's
// scale maps them to device pixels, as Qt maps a touch point.
namespace interaction {

// A finger takes the nearest entry within this many pixels of where it
// comes down, measured from the entry's drawing position in a straight
// line. The guidance for touch targets asks for about 48 device-independent
// pixels across (Material's 48 dp; Apple's 44 pt and Microsoft's 40 effective
// pixels are a little less): half of 48 around the point's centre.
constexpr int TouchReach = 24;

// A finger that stays within this many pixels of where it came down is
// still (a tap, a hold); one that goes farther drags. As Android's touch
// slop, 8 dp: a finger's tremor and the spread of its contact stay inside.
constexpr int TouchSlop = 8;

// A finger held still on a point A to H for this long deletes it, as the
// right button does; the ring that closes around the point shows from
// HoldSignDelayMs on, so that a quick pick-up before a drag shows nothing
// and a learner who holds too long sees it coming and can move on.
constexpr int HoldToDeleteMs = 500;
constexpr int HoldSignDelayMs = 100;

// The entry a finger at paint-box (x, y) takes: of S, the live points 1 to
// pointCount and T (only while T is shown: a hidden T would swallow taps in
// a wide ring that shows nothing), the nearest within TouchReach. Of entries
// at the same distance, the later in the order S, points, T wins, as the
// mouse's hit test lets it. Empty on empty ground.
std::optional<int> TouchedEntry(const geometry::PointTable& table, int32_t pointCount, bool tShown, int32_t shiftX,
                                int x, int y);

// Whether `to` is still within the slop of `from`.
bool WithinSlop(geometry::PaintPoint from, geometry::PaintPoint to);

// How far the ring of a hold has closed after `heldMs`: nothing before it
// shows, then from 0 at HoldSignDelayMs evenly to 1 at HoldToDeleteMs.
std::optional<double> HoldSignClosed(int64_t heldMs);

} // namespace interaction
