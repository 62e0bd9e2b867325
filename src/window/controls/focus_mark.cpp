/*
 * Fills four strips that together make a ring just inside a rectangle.
 */
#include "controls/focus_mark.h"

#include <QPainter>

namespace widgets {

void DrawFocusRing(QPainter& painter, const QRect& rect)
{
    const int w = FocusRingWidth;
    painter.fillRect(QRect(rect.left(), rect.top(), rect.width(), w), FocusMarkColour);
    painter.fillRect(QRect(rect.left(), rect.bottom() - w + 1, rect.width(), w), FocusMarkColour);
    // The sides leave out the corners, which the top and bottom strips have filled already.
    painter.fillRect(QRect(rect.left(), rect.top() + w, w, rect.height() - 2 * w), FocusMarkColour);
    painter.fillRect(QRect(rect.right() - w + 1, rect.top() + w, w, rect.height() - 2 * w), FocusMarkColour);
}

} // namespace widgets
