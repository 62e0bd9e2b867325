#pragma once

#include "canvas/shape_mask.h"
#include "canvas/tile_set.h"

#include <QImage>
#include <QPoint>
#include <QPointF>

#include <cstdint>
#include <optional>
#include <span>

// Writing lines, boxes, polygons, stamps and text coverage straight into the
// scan lines of a 32-bit image. Everything outside the image is clipped;
// coordinates may lie far outside it.
namespace canvas::raster {

// The image drawn into, and the tiles to mark where it is written (may be
// null).
struct Target {
    QImage& image;
    TileSet* written = nullptr;
};

// A dotted pen colours 3 pixels and skips 3, counted from the line's start.
constexpr int DotLength = 3;

struct LinePen {
    QRgb colour = 0xFF000000;
    bool dotted = false;
    std::optional<QRgb> gapColour; // painted into the gaps of a dotted line
};

// The colour of step `step` of a line, counted from its start, or nothing
// where a dotted line's gap stays unpainted.
inline std::optional<QRgb> PenColourAt(const LinePen& pen, int64_t step)
{
    if (!pen.dotted || step % (2 * DotLength) < DotLength) {
        return pen.colour;
    }
    return pen.gapColour;
}

// Pixels from (x1, y1) up to, not including, (x2, y2), one pixel wide: one
// per step along the longer axis, the other coordinate rounded to the
// nearest pixel, an exact tie to the smaller coordinate.
void Line(Target target, int x1, int y1, int x2, int y2, const LinePen& pen);

// A line `width` pixels thick from (x1, y1) up to, not including, (x2, y2):
// at each step along the longer axis, `width` pixels across it, from the
// thin line's pixel towards larger coordinates. A dotted pen's pattern runs
// over `patternSteps` steps for the whole line (0: one per step), so that
// the dots keep their length at any thickness.
void ThickLine(Target target, int x1, int y1, int x2, int y2, int width, const LinePen& pen, int64_t patternSteps);

// The pixels x1 <= x < x2, y1 <= y < y2.
void FillBox(Target target, int x1, int y1, int x2, int y2, QRgb colour);

// The pixels whose centres lie inside the polygon (even-odd rule); pixel
// (x, y) has its centre at (x, y), and corners may lie between pixels.
void FillPolygon(Target target, std::span<const QPoint> corners, QRgb colour);
void FillPolygon(Target target, std::span<const QPointF> corners, QRgb colour);

// The mask's outline pixels in the pen colour and, given a brush colour, its
// inside pixels in that; mask cell (0, 0) lands on (left, top).
void Stamp(Target target, int left, int top, const ShapeMask& mask, QRgb pen, std::optional<QRgb> brush);

// The colour laid over the image with the coverage (Format_Alpha8) of each
// pixel; coverage pixel (0, 0) lands on (left, top).
void Blend(Target target, int left, int top, const QImage& coverage, QRgb colour);

} // namespace canvas::raster
