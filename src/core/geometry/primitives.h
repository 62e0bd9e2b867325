#pragma once

#include "geometry/coordinates.h"
#include "geometry/render_context.h"

#include <QString>

#include <cstdint>

namespace canvas {
class Canvas;
}

// The small drawing operations the picture is made of. They leave the
// canvas's pen, brush and font as stated; later steps of a rendering rely on
// that. The operations that take paint-box points draw them as they are and
// need only a canvas; those that take stored points add the rendering's
// ShiftX to x and so need its context.
namespace geometry {

// A line with the current pen, up to, not including, `to`.
void DrawLine(canvas::Canvas& canvas, PaintPoint from, PaintPoint to);

// A shaft from `from` to `to` and a head filled in the pen colour at `to`.
// Leaves the brush clear; with coinciding ends there is no head and the
// brush is left alone.
void DrawArrow(canvas::Canvas& canvas, PaintPoint from, PaintPoint to);

// The decimal text of n with its cell's top-left corner at `at`.
void DrawNumber(canvas::Canvas& canvas, PaintPoint at, int32_t n);

// A circle 9 pixels across centred on `centre`, with the current pen and
// brush.
void DrawMarker(canvas::Canvas& canvas, PaintPoint centre);

// A line between two stored points.
void DrawShiftedLine(const RenderContext& context, StoredPoint from, StoredPoint to);

// The text with its cell's top-left corner at the stored point `at`.
void DrawLabel(const RenderContext& context, StoredPoint at, const QString& text);

// Black line between PointTable entries i and j.
void DrawPointEdge(const RenderContext& context, int i, int j);
// Blue line between ImagePoints i and j (1 to 8).
void DrawImageEdge(const RenderContext& context, int i, int j);
// Blue line between SecondImagePoints i and j (1 to 8).
void DrawSecondImageEdge(const RenderContext& context, int i, int j);

// Black-outlined markers filled with the caller's brush: PointTable entry i,
// ImagePoints i, SecondImagePoints i.
void MarkPoint(const RenderContext& context, int i);
void MarkImage(const RenderContext& context, int i);
void MarkSecondImage(const RenderContext& context, int i);

} // namespace geometry
