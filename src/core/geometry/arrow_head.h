#pragma once

#include <QPoint>

#include <optional>

namespace geometry {

// The filled head of an arrow: a triangle with its tip on the arrow's end
// and its two wings 14 pixels back along the shaft, about 15 degrees to
// either side.
struct ArrowHead {
    QPoint firstWing;
    QPoint tip;
    QPoint secondWing;
    friend bool operator==(const ArrowHead&, const ArrowHead&) = default;
};

// The head of the arrow from `from` to `to` (paint-box pixels, y down), or
// none when the two ends coincide.
std::optional<ArrowHead> ArrowHeadFor(QPoint from, QPoint to);

} // namespace geometry
