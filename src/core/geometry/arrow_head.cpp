#include "geometry/arrow_head.h"

#include "geometry/frame.h"

#include <cmath>
#include <numbers>

namespace geometry {

namespace {

constexpr double HalfAngle = 0.264346095279206; // radians, about 15 degrees
constexpr double WingLength = 14.0;             // pixels

// One wing at angle `angle`, measured with y up and mirrored for arrows
// that run leftwards, as the direction below only covers half the circle.
QPoint Wing(QPoint from, QPoint to, double angle)
{
    int u = ClampRound(WingLength * std::cos(angle));
    int v = ClampRound(WingLength * std::sin(angle));
    if (from.x() > to.x()) {
        u = -u;
        v = -v;
    }
    return {to.x() + u, to.y() - v};
}

} // namespace

std::optional<ArrowHead> ArrowHeadFor(QPoint from, QPoint to)
{
    if (from == to) {
        return std::nullopt;
    }
    double direction = 0.0;
    if (to.x() != from.x()) {
        direction = std::numbers::pi - std::atan(double(to.y() - from.y()) / double(to.x() - from.x()));
    } else {
        direction = to.y() < from.y() ? -std::numbers::pi / 2 : std::numbers::pi / 2;
    }
    return ArrowHead{Wing(from, to, direction - HalfAngle), to, Wing(from, to, direction + HalfAngle)};
}

} // namespace geometry
