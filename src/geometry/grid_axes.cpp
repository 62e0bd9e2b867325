/*
 * Draws the grids and the axes with their numbers, at positions supplied by GridLines, GridPhase
 * and AxisTicks. The pen belongs to the canvas and keeps its settings between calls, so the grid
 * and axis functions set their own colour and end with black. Grid lines follow the paint box's
 * size, ticks the panel's.
 */
#include "geometry/grid_axes.h"

#include "geometry/layout_runs.h"
#include "geometry/primitives.h"
#include "platform/canvas.h"

namespace geometry {

namespace {

constexpr int32_t CoarseStep = 50;
constexpr int32_t FineStep = 10;

void Columns(const RenderContext& context, int32_t step)
{
    for (const int32_t x : GridLines(GridPhase(context.Origin), step, context.paintWidth)) {
        DrawLine(context, x, 1, x, context.paintHeight);
    }
}

void Rows(const RenderContext& context, int32_t step)
{
    for (const int32_t y : GridLines(GridPhase(context.Origin), step, context.paintHeight)) {
        DrawLine(context, 1, y, context.paintWidth, y);
    }
}

} // namespace

void DrawCoarseGrid(const RenderContext& context)
{
    platform::Canvas& canvas = context.canvas;
    canvas.setPenColour(platform::colour::Silver);
    canvas.setPenStyle(platform::PenStyle::Dotted);
    Columns(context, CoarseStep);
    Rows(context, CoarseStep);
    // Without this, everything drawn later would be dotted too, the fine grid and the axes
    // included.
    canvas.setPenStyle(platform::PenStyle::Solid);
    canvas.setPenColour(platform::colour::Black);
}

void DrawFineGrid(const RenderContext& context)
{
    platform::Canvas& canvas = context.canvas;
    canvas.setPenColour(platform::colour::PaleCyan);
    Columns(context, FineStep);
    canvas.setPenColour(platform::colour::LightCyan);
    // Follows the fine columns, so that the coarse colour wins where both fall on the same x.
    Columns(context, CoarseStep);
    canvas.setPenColour(platform::colour::PaleCyan);
    // Rows come after both column passes, so a row's colour remains at each crossing; drawing all
    // fine lines before all coarse ones would change those pixels.
    Rows(context, FineStep);
    canvas.setPenColour(platform::colour::LightCyan);
    Rows(context, CoarseStep);
    canvas.setPenColour(platform::colour::Black);
}

void DrawAxes(const RenderContext& context)
{
    platform::Canvas& canvas = context.canvas;
    const int32_t width = context.paintWidth;
    const int32_t height = context.paintHeight;
    canvas.setPenColour(platform::colour::Black);
    // With a width of 600 the axis runs from 10 to 580, and its letter stands at 570, 25 pixels
    // higher.
    DrawArrow(context, 10, context.Origin, width - 20, context.Origin);
    canvas.textOut(width - 30, context.Origin - 25, QStringLiteral("x"));
    DrawTicks(context);
    // Runs from the bottom upwards, from the larger y to the smaller, so that the arrow points
    // towards growing world y.
    DrawArrow(context, context.AxisX, height - 20, context.AxisX, 20);
    canvas.textOut(context.AxisX - 15, 10, QStringLiteral("y"));
    canvas.setPenColour(platform::colour::Black);
}

void DrawTicks(const RenderContext& context)
{
    const auto ticks = AxisTicks(context.panelWidth, context.panelHeight, context.Origin, context.AxisX);
    for (const Tick& tick : ticks) {
        if (tick.number > 0) {
            DrawNumber(context, tick.textAt.x(), tick.textAt.y(), tick.number);
        } else {
            // The minus sign is put before the absolute value: -3 is written as "-" and "3".
            context.canvas.textOut(tick.textAt.x(), tick.textAt.y(), QStringLiteral("-") + QString::number(-tick.number));
        }
        DrawLine(context, tick.markFrom.x(), tick.markFrom.y(), tick.markTo.x(), tick.markTo.y());
    }
}

} // namespace geometry
