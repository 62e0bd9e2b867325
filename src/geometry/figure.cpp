/*
 * Computes the reflected points and paints the figure in layers. ReflectAll must run first,
 * because the later steps use the image points it writes into the context. After that the order of
 * calls is the stacking order: outlines over mirror lines, then the markers of second images,
 * images and user points, and the centres on top. Points stay in stored pixels, and the horizontal
 * shift is added only for drawing.
 */
#include "geometry/figure.h"

#include "geometry/outline.h"
#include "geometry/primitives.h"
#include "platform/canvas.h"

namespace geometry {

namespace {

QString Letter(int i)
{
    // 64 is one below the code of "A", so 1 gives "A" and 8 gives "H".
    return QString(QChar(64 + i));
}

// Each marker filled in the set's colour, its label 4 pixels right of and
// below the centre on a white box that hides what lies under it.
template <class Position>
void MarkSet(const RenderContext& context, int32_t count, QRgb fill, void (*mark)(const RenderContext&, int),
             Position position, QString (*label)(int))
{
    for (int i = 1; i <= count; ++i) {
        const StoredPoint at = position(i);
        // Set again for each point, because the label of the previous one left the brush white.
        context.canvas.setBrushColour(fill);
        mark(context, i);
        context.canvas.setBrushColour(platform::colour::White);
        DrawLabel(context, at.x + 4, at.y + 4, label(i));
    }
}

void MarkCentre(const RenderContext& context, StoredPoint centre, const QString& label)
{
    context.canvas.setBrushColour(platform::colour::Yellow);
    // The marker is given the shifted x, while DrawLabel below is given the stored x, as in
    // MarkSet.
    DrawMarker(context, centre.x + context.ShiftX(), centre.y);
    context.canvas.setBrushColour(platform::colour::White);
    DrawLabel(context, centre.x + 4, centre.y + 4, label);
}

void ShiftedArrow(const RenderContext& context, StoredPoint from, StoredPoint to)
{
    const int32_t shift = context.ShiftX();
    DrawArrow(context, from.x + shift, from.y, to.x + shift, to.y);
}

// Images in S, and with the second reflection their images in T, each with
// its mirror line (an arrow through the centre) while CB1 is ticked.
void ReflectAll(RenderContext& context, int32_t count)
{
    const PointTable& table = context.table;
    for (int i = 1; i <= count; ++i) {
        // Computed even when no mirror lines are shown, since the second reflection and the image
        // markers read it.
        context.ImagePoints[size_t(i)] = Reflect(table[size_t(i)], table[IndexS]);
        if (context.mirrorLines) {
            ShiftedArrow(context, table[size_t(i)], context.ImagePoints[size_t(i)]);
        }
    }
    // The second images are not updated on this path, so the code that draws them must test
    // secondReflection as well.
    if (!context.secondReflection) {
        return;
    }
    for (int i = 1; i <= count; ++i) {
        // Reflects the first image, not the user point. With a point at x 10, S at 30 and T at
        // 100, the images lie at 50 and 150: a translation by 140, twice the way from S to T.
        context.SecondImagePoints[size_t(i)] = Reflect(context.ImagePoints[size_t(i)], table[IndexT]);
        if (context.mirrorLines) {
            ShiftedArrow(context, context.ImagePoints[size_t(i)], context.SecondImagePoints[size_t(i)]);
        }
    }
}

void DrawOutlines(const RenderContext& context, int32_t count)
{
    const auto edges = OutlineEdges(count);
    // The second images' outline goes first and the user points' last, so that the latter stays
    // visible where edges overlap.
    if (context.secondReflection) {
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
    context.canvas.setPenColour(platform::colour::Red);
    for (int i = 1; i <= count; ++i) {
        ShiftedArrow(context, context.table[size_t(i)], context.SecondImagePoints[size_t(i)]);
    }
    // The pen is shared by everything drawn afterwards, and DrawFigure has to leave it black.
    context.canvas.setPenColour(platform::colour::Black);
}

} // namespace

QString PointLabel(int i)
{
    return Letter(i);
}

QString ImageLabel(int i)
{
    return Letter(i) + QLatin1Char('\'');
}

QString SecondImageLabel(int i)
{
    return Letter(i) + QLatin1Char('"');
}

void DrawFigure(RenderContext& context, int32_t pointCount)
{
    // Q_ASSERT checks this in debug builds only; the caller has to keep the range, because the
    // count bounds the array indexes below.
    Q_ASSERT(pointCount >= 0 && pointCount <= MaxPoints);
    ReflectAll(context, pointCount);
    DrawOutlines(context, pointCount);
    if (context.secondReflection) {
        MarkSet(context, pointCount, platform::colour::Blue, MarkSecondImage,
                [&](int i) { return context.SecondImagePoints[size_t(i)]; }, SecondImageLabel);
    }
    MarkSet(context, pointCount, platform::colour::Green, MarkImage,
            [&](int i) { return context.ImagePoints[size_t(i)]; }, ImageLabel);
    // The arrows end at the second images, so showTranslation has no effect without the second
    // reflection. Drawn at this point, they cover the image markers but stay under those of the
    // user points.
    if (context.secondReflection && context.showTranslation && pointCount > 0) {
        DrawTranslation(context, pointCount);
    }
    MarkSet(context, pointCount, platform::colour::Red, MarkPoint,
            [&](int i) { return context.table[size_t(i)]; }, PointLabel);
    MarkCentre(context, context.table[IndexS], QStringLiteral("S"));
    // T plays no part in a single reflection and is then left out.
    if (context.secondReflection) {
        MarkCentre(context, context.table[IndexT], QStringLiteral("T"));
    }
}

} // namespace geometry
