/*
 * Judges touches without keeping state: reach and slop by squared distances, which need no square
 * root, and a hold by its elapsed milliseconds.
 */
#include "interaction/touch_rules.h"

#include <algorithm>

namespace interaction {

namespace {
int64_t SquaredDistance(geometry::PaintPoint a, geometry::PaintPoint b)
{
    // Widening before the subtraction makes the differences and their squares 64-bit.
    const int64_t dx = int64_t(a.x) - b.x;
    const int64_t dy = int64_t(a.y) - b.y;
    return dx * dx + dy * dy;
}
} // namespace

std::optional<int> TouchedEntry(const geometry::PointTable& table, int32_t pointCount, bool tShown, int32_t shiftX,
                                int x, int y)
{
    const geometry::PaintPoint finger{x, y};
    std::optional<int> nearest;
    int64_t nearestDistance = int64_t(TouchReach) * TouchReach;
    const auto consider = [&](int index) {
        const int64_t distance = SquaredDistance(geometry::ToPaint(table[size_t(index)], shiftX), finger);
        // The limit starts at 24 * 24 = 576, so an entry exactly 24 pixels away is still taken;
        // each hit then tightens it.
        if (distance <= nearestDistance) {
            nearest = index;
            nearestDistance = distance;
        }
    };
    consider(geometry::IndexS);
    for (int i = 1; i <= std::min<int32_t>(pointCount, geometry::MaxPoints); ++i) {
        consider(i);
    }
    if (tShown) {
        consider(geometry::IndexT);
    }
    return nearest;
}

bool WithinSlop(geometry::PaintPoint from, geometry::PaintPoint to)
{
    return SquaredDistance(from, to) <= int64_t(TouchSlop) * TouchSlop;
}

std::optional<double> HoldSignClosed(int64_t heldMs)
{
    if (heldMs < HoldSignDelayMs) {
        return std::nullopt;
    }
    // At 300 ms this is 200 / 400 = 0.5; the cap holds it at 1 when the time is overrun.
    return std::min(1.0, double(heldMs - HoldSignDelayMs) / (HoldToDeleteMs - HoldSignDelayMs));
}

} // namespace interaction
