#pragma once

#include <QColor>
#include <QRect>

class QPainter;

namespace widgets {

// The colour of every focus mark the window draws (the ring round the
// control that has the keyboard focus, the cross-hair of the drawing area):
// a dark blue with a contrast of 6.5:1 against the panel grey and 7.4:1
// against white (WCAG), well above the 3:1 that non-text marks need.
inline const QColor FocusMarkColour(0, 84, 166);

// The width of the focus ring, pixels.
constexpr int FocusRingWidth = 2;

// A ring of FocusRingWidth pixels along the inside of `rect`.
void DrawFocusRing(QPainter& painter, const QRect& rect);

} // namespace widgets
