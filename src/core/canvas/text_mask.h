#pragma once

#include "canvas/canvas.h"

#include <QFont>
#include <QImage>
#include <QSize>

namespace canvas {

// A text drawn once by QPainter as coverage (0 to 255 per pixel) and kept,
// so that texts repeated in every rendering cost a blend, not a layout.
struct TextMask {
    QImage coverage; // Format_Alpha8, cut to the pixels the glyphs touch (null if none)
    QPoint offset;   // where coverage pixel (0, 0) lies from the cell's top-left corner
    QSize cell;      // the text cell: advance width x (ascent + descent)
};

// The Qt font for a canvas font: its size in points taken at 96 dots per
// inch and set in pixels, so the screen's resolution does not matter; at a
// device pixel ratio `scale` the pixels are device pixels, `scale` times as
// many.
QFont QtFont(const CanvasFont& font, double scale = 1.0);

// The mask of the text in the font (its colour aside), in device pixels at
// the given ratio; the reference stays valid until the next call.
// User-interface thread only.
const TextMask& TextMaskFor(const CanvasFont& font, const QString& text, double scale = 1.0);

} // namespace canvas
