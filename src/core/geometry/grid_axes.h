#pragma once

#include "geometry/render_context.h"

namespace canvas {
class Canvas;
}

// The layers under the figure, drawn in paint-box pixels from the sizes,
// Origin and AxisX of the rendering's frame.
namespace geometry {

// Dotted silver lines every 50 pixels, through the axes. Leaves the pen
// solid and black.
void DrawCoarseGrid(canvas::Canvas& canvas, const SceneFrame& frame);

// Pale cyan lines every 10 pixels, every fifth one light cyan; a pale row
// lies over a light column where they cross. Leaves the pen black.
void DrawFineGrid(canvas::Canvas& canvas, const SceneFrame& frame);

// Both axes as arrows with their names "x" and "y", ticks and numbers.
// Leaves the pen black and the brush clear.
void DrawAxes(canvas::Canvas& canvas, const SceneFrame& frame);

// The ticks every world unit and their numbers; the origin gets none.
void DrawTicks(canvas::Canvas& canvas, const SceneFrame& frame);

} // namespace geometry
