#pragma once

#include "platform/undo_log.h"
#include "platform/shape_mask.h"

#include <QImage>
#include <QPoint>

#include <optional>
#include <span>

// Writing lines, boxes, polygons, stamps and text coverage straight into the
// scan lines of a 32-bit image. Everything outside the image is clipped;
// coordinates may lie far outside it.
namespace platform::raster {

// The image drawn into, and where to keep what its pixels held before
// (may be null).
struct Target {
    QImage& image;
    UndoLog* undo = nullptr;
};

// A dotted pen colours 3 pixels and skips 3, counted from the line's start.
constexpr int DotLength = 3;

struct LinePen {
    QRgb colour = 0xFF000000;
    bool dotted = false;
    std::optional<QRgb> gapColour; // painted into the gaps of a dotted line
};

// Pixels from (x1, y1) up to, not including, (x2, y2), one pixel wide: one
// per step along the longer axis, the other coordinate rounded to the
// nearest pixel, an exact tie to the smaller coordinate.
void Line(Target target, int x1, int y1, int x2, int y2, const LinePen& pen);

// The pixels x1 <= x < x2, y1 <= y < y2.
void FillBox(Target target, int x1, int y1, int x2, int y2, QRgb colour);

// The pixels whose centres lie inside the polygon (even-odd rule).
void FillPolygon(Target target, std::span<const QPoint> corners, QRgb colour);

// The mask's outline pixels in the pen colour and, given a brush colour, its
// inside pixels in that; mask cell (0, 0) lands on (left, top).
void Stamp(Target target, int left, int top, const ShapeMask& mask, QRgb pen, std::optional<QRgb> brush);

// The colour laid over the image with the coverage (Format_Alpha8) of each
// pixel; coverage pixel (0, 0) lands on (left, top).
void Blend(Target target, int left, int top, const QImage& coverage, QRgb colour);

} // namespace platform::raster
