/*
 * Draws the grids, axes and ticks as lines and text. Positions come from GridLines and AxisTicks
 * as plain numbers, and the functions here add pens and turn the numbers into canvas calls.
 * Columns, Rows and DrawTicks set no pen of their own, so their caller must set colour and style
 * first; DrawCoarseGrid, DrawFineGrid and DrawAxes finish with a black pen.
 */
#include "geometry/grid_axes.h"

#include "canvas/canvas.h"
#include "geometry/layout_runs.h"
#include "geometry/primitives.h"

namespace geometry {

namespace {

constexpr int32_t CoarseStep = 50;
constexpr int32_t FineStep = 10;

void Columns(canvas::Canvas& canvas, const SceneFrame& frame, int32_t step)
{
    // The phase comes from Origin although the y axis stands at AxisX; the two differ by a
    // multiple of 50, so the columns still line up with the axis.
    for (const int32_t x : GridLines(GridPhase(frame.Origin), step, frame.sizes.paintWidth)) {
        DrawLine(canvas, {x, 1}, {x, frame.sizes.paintHeight});
    }
}

void Rows(canvas::Canvas& canvas, const SceneFrame& frame, int32_t step)
{
    for (const int32_t y : GridLines(GridPhase(frame.Origin), step, frame.sizes.paintHeight)) {
        DrawLine(canvas, {1, y}, {frame.sizes.paintWidth, y});
    }
}

PaintPoint At(QPoint p)
{
    return {p.x(), p.y()};
}

} // namespace

void DrawCoarseGrid(canvas::Canvas& canvas, const SceneFrame& frame)
{
    canvas.setPenColour(canvas::colour::Silver);
    canvas.setPenStyle(canvas::PenStyle::Dotted);
    Columns(canvas, frame, CoarseStep);
    Rows(canvas, frame, CoarseStep);
    canvas.setPenStyle(canvas::PenStyle::Solid);
    canvas.setPenColour(canvas::colour::Black);
}

void DrawFineGrid(canvas::Canvas& canvas, const SceneFrame& frame)
{
    canvas.setPenColour(canvas::colour::PaleCyan);
    Columns(canvas, frame, FineStep);
    canvas.setPenColour(canvas::colour::LightCyan);
    // Both runs start at the same phase, so the coarse lines cover every fifth fine one; drawn
    // first, they would be hidden by the pale lines.
    Columns(canvas, frame, CoarseStep);
    canvas.setPenColour(canvas::colour::PaleCyan);
    Rows(canvas, frame, FineStep);
    canvas.setPenColour(canvas::colour::LightCyan);
    Rows(canvas, frame, CoarseStep);
    canvas.setPenColour(canvas::colour::Black);
}

void DrawAxes(canvas::Canvas& canvas, const SceneFrame& frame)
{
    const int32_t width = frame.sizes.paintWidth;
    const int32_t height = frame.sizes.paintHeight;
    canvas.setPenColour(canvas::colour::Black);
    DrawArrow(canvas, {10, frame.Origin}, {width - 20, frame.Origin});
    canvas.textOut(width - 30, frame.Origin - 25, QStringLiteral("x"));
    DrawTicks(canvas, frame);
    DrawArrow(canvas, {frame.AxisX, height - 20}, {frame.AxisX, 20});
    canvas.textOut(frame.AxisX - 15, 10, QStringLiteral("y"));
    canvas.setPenColour(canvas::colour::Black);
}

void DrawTicks(canvas::Canvas& canvas, const SceneFrame& frame)
{
    // The runs are measured against the panel, whereas the axes end at the paint box.
    const auto ticks = AxisTicks(frame.sizes.panelWidth, frame.sizes.panelHeight, frame.Origin, frame.AxisX);
    for (const Tick& tick : ticks) {
        if (tick.number > 0) {
            DrawNumber(canvas, At(tick.textAt), tick.number);
        } else {
            canvas.textOut(tick.textAt.x(), tick.textAt.y(), QStringLiteral("-") + QString::number(-tick.number));
        }
        DrawLine(canvas, At(tick.markFrom), At(tick.markTo));
    }
}

} // namespace geometry
