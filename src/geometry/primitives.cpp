/*
 * Turns points, numbers and text into calls on the context's canvas and keeps nothing between
 * calls. Stored points, from the table or the image arrays, gain ShiftX on x only; y passes
 * unchanged. Edges and markers set their own pen colour, which stays set afterwards, while plain
 * lines, arrows and text use the state the caller left.
 */
#include "geometry/primitives.h"

#include "geometry/arrow_head.h"
#include "platform/canvas.h"

#include <array>

namespace geometry {

namespace {

constexpr int32_t MarkerRadius = 4;

void ShiftedLineBetween(const RenderContext& context, StoredPoint from, StoredPoint to)
{
    DrawShiftedLine(context, from.x, from.y, to.x, to.y);
}

void ShiftedMarker(const RenderContext& context, StoredPoint at)
{
    // An image edge leaves the pen blue, so the outline colour has to be set again here.
    context.canvas.setPenColour(platform::colour::Black);
    DrawMarker(context, at.x + context.ShiftX(), at.y);
}

} // namespace

void DrawLine(const RenderContext& context, int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    context.canvas.line(x1, y1, x2, y2);
}

void DrawShiftedLine(const RenderContext& context, int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    // With Origin 200 and AxisX 230 the shift is 30, so a stored x of 50 lands on column 80.
    const int32_t shift = context.ShiftX();
    context.canvas.line(x1 + shift, y1, x2 + shift, y2);
}

void DrawArrow(const RenderContext& context, int32_t a, int32_t b, int32_t c, int32_t d)
{
    platform::Canvas& canvas = context.canvas;
    canvas.line(a, b, c, d);
    const auto head = ArrowHeadFor({a, b}, {c, d});
    if (!head) {
        return;
    }
    // The polygon is filled with the brush, so the brush borrows the pen's colour for the head.
    canvas.setBrushColour(canvas.penColour());
    const std::array corners{head->firstWing, head->tip, head->secondWing};
    canvas.polygon(corners);
    // A brush left solid would make textOut fill a box behind the next text.
    canvas.setBrushStyle(platform::BrushStyle::Clear);
}

void DrawNumber(const RenderContext& context, int32_t x, int32_t y, int32_t n)
{
    context.canvas.textOut(x, y, QString::number(n));
}

void DrawLabel(const RenderContext& context, int32_t x, int32_t y, const QString& text)
{
    context.canvas.textOut(x + context.ShiftX(), y, text);
}

void DrawMarker(const RenderContext& context, int32_t x, int32_t y)
{
    // The box excludes its right and bottom edges, hence the + 1: x = 100 gives 96 and 105, which
    // covers columns 96 to 104.
    context.canvas.ellipse(x - MarkerRadius, y - MarkerRadius, x + MarkerRadius + 1, y + MarkerRadius + 1);
}

void DrawPointEdge(const RenderContext& context, int i, int j)
{
    context.canvas.setPenColour(platform::colour::Black);
    ShiftedLineBetween(context, context.table[size_t(i)], context.table[size_t(j)]);
}

void DrawImageEdge(const RenderContext& context, int i, int j)
{
    context.canvas.setPenColour(platform::colour::Blue);
    ShiftedLineBetween(context, context.ImagePoints[size_t(i)], context.ImagePoints[size_t(j)]);
}

void DrawSecondImageEdge(const RenderContext& context, int i, int j)
{
    context.canvas.setPenColour(platform::colour::Blue);
    ShiftedLineBetween(context, context.SecondImagePoints[size_t(i)], context.SecondImagePoints[size_t(j)]);
}

void MarkPoint(const RenderContext& context, int i)
{
    ShiftedMarker(context, context.table[size_t(i)]);
}

void MarkImage(const RenderContext& context, int i)
{
    ShiftedMarker(context, context.ImagePoints[size_t(i)]);
}

void MarkSecondImage(const RenderContext& context, int i)
{
    ShiftedMarker(context, context.SecondImagePoints[size_t(i)]);
}

} // namespace geometry
