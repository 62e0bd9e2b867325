#include "controls/hold_sign.h"

#include "controls/focus_mark.h"

#include <QPainter>
#include <QPen>

namespace touch {

// A white halo under a light track, and the closing arc in the colour of
// the focus marks over it, so that the ring shows on the grids, the axes and
// the figure's dark lines alike.
void DrawHoldSign(QPainter& painter, const HoldSign& sign)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    const QRectF ring(sign.centre.x() - HoldRingRadius + 0.5, sign.centre.y() - HoldRingRadius + 0.5,
                      2 * HoldRingRadius, 2 * HoldRingRadius);
    painter.setPen(QPen(Qt::white, HoldRingWidth + 2));
    painter.drawEllipse(ring);
    painter.setPen(QPen(QColor(190, 200, 215), HoldRingWidth));
    painter.drawEllipse(ring);
    painter.setPen(QPen(widgets::FocusMarkColour, HoldRingWidth, Qt::SolidLine, Qt::FlatCap));
    // Qt's angles are sixteenths of a degree, counter-clockwise from three o'clock.
    const int span = int(-360 * 16 * sign.closed);
    painter.drawArc(ring, 90 * 16, span);
    painter.restore();
}

QRect HoldSignBounds(QPoint centre)
{
    const int reach = HoldRingRadius + HoldRingWidth + 2;
    return {centre.x() - reach, centre.y() - reach, 2 * reach + 1, 2 * reach + 1};
}

} // namespace touch
