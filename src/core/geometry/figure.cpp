#include "geometry/figure.h"

#include "canvas/canvas.h"
#include "geometry/labels.h"
#include "geometry/outline.h"
#include "geometry/primitives.h"

namespace geometry {

namespace {

// Each marker filled in the set's colour, its label 4 pixels right of and
// below the centre on a white box that hides what lies under it.
void MarkSet(const RenderContext& context, int32_t count, QRgb fill, void (*mark)(const RenderContext&, int),
             const FigurePoints& points, const QString& (*label)(int))
{
    for (int i = 1; i <= count; ++i) {
        const StoredPoint at = points[size_t(i)];
        context.canvas.setBrushColour(fill);
        mark(context, i);
        context.canvas.setBrushColour(canvas::colour::White);
        DrawLabel(context, {at.x + 4, at.y + 4}, label(i));
    }
}

void MarkCentre(const RenderContext& context, int entry)
{
    const StoredPoint centre = context.table[size_t(entry)];
    context.canvas.setBrushColour(canvas::colour::Yellow);
    DrawMarker(context.canvas, ToPaint(centre, context.ShiftX()));
    context.canvas.setBrushColour(canvas::colour::White);
    DrawLabel(context, {centre.x + 4, centre.y + 4}, PointLabel(entry));
}

void ShiftedArrow(const RenderContext& context, StoredPoint from, StoredPoint to)
{
    DrawArrow(context.canvas, ToPaint(from, context.ShiftX()), ToPaint(to, context.ShiftX()));
}

// Arrows from each point through its centre to its image, while CB1 is
// ticked: through S to the images, and through T to the second images.
void DrawMirrorLines(const RenderContext& context, int32_t count)
{
    if (!context.options.mirrorLines) {
        return;
    }
    const FigureImages& images = context.images;
    for (int i = 1; i <= count; ++i) {
        ShiftedArrow(context, context.table[size_t(i)], images.ImagePoints[size_t(i)]);
    }
    if (!context.options.secondReflection) {
        return;
    }
    for (int i = 1; i <= count; ++i) {
        ShiftedArrow(context, images.ImagePoints[size_t(i)], images.SecondImagePoints[size_t(i)]);
    }
}

void DrawOutlines(const RenderContext& context, int32_t count)
{
    const auto edges = OutlineEdges(count);
    if (context.options.secondReflection) {
        for (const auto& [i, j] : edges) {
            DrawSecondImageEdge(context, i, j);
        }
    }
    for (const auto& [i, j] : edges) {
        DrawImageEdge(context, i, j);
    }
    for (const auto& [i, j] : edges) {
        DrawPointEdge(context, i, j);
    }
}

// Red arrows from each point straight to its second image: the translation
// that the two reflections make together.
void DrawTranslation(const RenderContext& context, int32_t count)
{
    context.canvas.setPenColour(canvas::colour::Red);
    for (int i = 1; i <= count; ++i) {
        ShiftedArrow(context, context.table[size_t(i)], context.images.SecondImagePoints[size_t(i)]);
    }
    context.canvas.setPenColour(canvas::colour::Black);
}

// The user points as a set numbered like the images.
FigurePoints UserPoints(const PointTable& table)
{
    FigurePoints points{};
    for (int i = 1; i <= MaxPoints; ++i) {
        points[size_t(i)] = table[size_t(i)];
    }
    return points;
}

} // namespace

FigureImages ReflectFigure(const PointTable& table, int32_t pointCount, bool secondReflection)
{
    FigureImages images;
    for (int i = 1; i <= pointCount; ++i) {
        images.ImagePoints[size_t(i)] = Reflect(table[size_t(i)], table[IndexS]);
        if (secondReflection) {
            images.SecondImagePoints[size_t(i)] = Reflect(images.ImagePoints[size_t(i)], table[IndexT]);
        }
    }
    return images;
}

void DrawFigure(const RenderContext& context, int32_t pointCount)
{
    Q_ASSERT(pointCount >= 0 && pointCount <= MaxPoints);
    const FigureOptions& options = context.options;
    DrawMirrorLines(context, pointCount);
    DrawOutlines(context, pointCount);
    if (options.secondReflection) {
        MarkSet(context, pointCount, canvas::colour::Blue, MarkSecondImage, context.images.SecondImagePoints,
                SecondImageLabel);
    }
    MarkSet(context, pointCount, canvas::colour::Green, MarkImage, context.images.ImagePoints, ImageLabel);
    if (options.secondReflection && options.showTranslation && pointCount > 0) {
        DrawTranslation(context, pointCount);
    }
    MarkSet(context, pointCount, canvas::colour::Red, MarkPoint, UserPoints(context.table), PointLabel);
    MarkCentre(context, IndexS);
    if (options.secondReflection) {
        MarkCentre(context, IndexT);
    }
}

} // namespace geometry
