#pragma once

#include <QPoint>
#include <QRect>

class QPainter;

namespace touch {

// The sign of a finger held on a point: a ring around the point that closes
// clockwise from the top as the hold goes on, and the point is deleted when
// it is closed. It is drawn over the picture on the screen, never into it.
struct HoldSign {
    QPoint centre; // the point's drawing position, paint-box pixels
    double closed = 0.0; // 0 to 1
    friend bool operator==(const HoldSign&, const HoldSign&) = default;
};

// Pixels from the centre to the middle of the ring's line: as far as a
// finger reaches, so that the ring shows around the fingertip on the point.
constexpr int HoldRingRadius = 24;
constexpr int HoldRingWidth = 4;

void DrawHoldSign(QPainter& painter, const HoldSign& sign);
// What DrawHoldSign may paint, for repainting.
QRect HoldSignBounds(QPoint centre);

} // namespace touch
