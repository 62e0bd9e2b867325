/*
 * Wraps the canvas in the small operations that lines, arrows, markers and labels are built from.
 * Functions taking a PaintPoint draw at that place, while those with a RenderContext first convert
 * stored points through ToPaint with the context's ShiftX. The edge and Mark functions set the pen
 * colour themselves and leave it so; DrawLine, DrawArrow, DrawShiftedLine and DrawMarker use
 * whatever pen the caller has set.
 */
#include "geometry/primitives.h"

#include "canvas/canvas.h"
#include "geometry/arrow_head.h"

#include <array>

namespace geometry {

namespace {

constexpr int32_t MarkerRadius = 4;

void ShiftedMarker(const RenderContext& context, StoredPoint at)
{
    // Only the pen is set here; the fill is the brush the caller left.
    context.canvas.setPenColour(canvas::colour::Black);
    DrawMarker(context.canvas, ToPaint(at, context.ShiftX()));
}

} // namespace

void DrawLine(canvas::Canvas& canvas, PaintPoint from, PaintPoint to)
{
    canvas.line(from.x, from.y, to.x, to.y);
}

void DrawArrow(canvas::Canvas& canvas, PaintPoint from, PaintPoint to)
{
    DrawLine(canvas, from, to);
    const auto head = ArrowHeadFor({from.x, from.y}, {to.x, to.y});
    // Leaving before the brush is touched keeps the caller's brush when there is no head.
    if (!head) {
        return;
    }
    canvas.setBrushColour(canvas.penColour());
    const std::array corners{head->firstWing, head->tip, head->secondWing};
    canvas.polygon(corners);
    // Without this, closed shapes drawn later would be filled in the arrow's colour.
    canvas.setBrushStyle(canvas::BrushStyle::Clear);
}

void DrawNumber(canvas::Canvas& canvas, PaintPoint at, int32_t n)
{
    canvas.textOut(at.x, at.y, QString::number(n));
}

void DrawMarker(canvas::Canvas& canvas, PaintPoint centre)
{
    // The extra 1 makes up for the excluded right and bottom edge: a centre of 100 spans 96 to 105
    // and covers pixels 96 to 104.
    canvas.ellipse(centre.x - MarkerRadius, centre.y - MarkerRadius, centre.x + MarkerRadius + 1,
                   centre.y + MarkerRadius + 1);
}

void DrawShiftedLine(const RenderContext& context, StoredPoint from, StoredPoint to)
{
    DrawLine(context.canvas, ToPaint(from, context.ShiftX()), ToPaint(to, context.ShiftX()));
}

void DrawLabel(const RenderContext& context, StoredPoint at, const QString& text)
{
    const PaintPoint cell = ToPaint(at, context.ShiftX());
    context.canvas.textOut(cell.x, cell.y, text);
}

void DrawPointEdge(const RenderContext& context, int i, int j)
{
    context.canvas.setPenColour(canvas::colour::Black);
    DrawShiftedLine(context, context.table[size_t(i)], context.table[size_t(j)]);
}

void DrawImageEdge(const RenderContext& context, int i, int j)
{
    context.canvas.setPenColour(canvas::colour::Blue);
    DrawShiftedLine(context, context.images.ImagePoints[size_t(i)], context.images.ImagePoints[size_t(j)]);
}

void DrawSecondImageEdge(const RenderContext& context, int i, int j)
{
    context.canvas.setPenColour(canvas::colour::Blue);
    DrawShiftedLine(context, context.images.SecondImagePoints[size_t(i)],
                    context.images.SecondImagePoints[size_t(j)]);
}

void MarkPoint(const RenderContext& context, int i)
{
    ShiftedMarker(context, context.table[size_t(i)]);
}

void MarkImage(const RenderContext& context, int i)
{
    ShiftedMarker(context, context.images.ImagePoints[size_t(i)]);
}

void MarkSecondImage(const RenderContext& context, int i)
{
    ShiftedMarker(context, context.images.SecondImagePoints[size_t(i)]);
}

} // namespace geometry
