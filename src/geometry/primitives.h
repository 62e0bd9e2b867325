#pragma once

#include "geometry/render_context.h"

#include <QString>

#include <cstdint>

// The small drawing operations the picture is made of. They draw onto the
// context's canvas and leave its pen, brush and font as stated; later steps
// of a rendering rely on that. Coordinates are paint-box pixels unless
// marked as stored, where ShiftX is added to x.
namespace geometry {

// A line with the current pen, up to, not including, (x2, y2).
void DrawLine(const RenderContext& context, int32_t x1, int32_t y1, int32_t x2, int32_t y2);

// A line between two stored points.
void DrawShiftedLine(const RenderContext& context, int32_t x1, int32_t y1, int32_t x2, int32_t y2);

// A shaft from (a, b) to (c, d) and a head filled in the pen colour at
// (c, d). Leaves the brush clear; with coinciding ends there is no head and
// the brush is left alone.
void DrawArrow(const RenderContext& context, int32_t a, int32_t b, int32_t c, int32_t d);

// The decimal text of n with its cell's top-left corner at (x, y).
void DrawNumber(const RenderContext& context, int32_t x, int32_t y, int32_t n);

// The text with its cell's top-left corner at the stored point (x, y).
void DrawLabel(const RenderContext& context, int32_t x, int32_t y, const QString& text);

// A circle 9 pixels across centred on (x, y), with the current pen and brush.
void DrawMarker(const RenderContext& context, int32_t x, int32_t y);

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
