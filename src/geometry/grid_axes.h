#pragma once

#include "geometry/render_context.h"

// The layers under the figure, drawn in paint-box pixels from the sizes,
// Origin and AxisX of the context.
namespace geometry {

// Dotted silver lines every 50 pixels, through the axes. Leaves the pen
// solid and black.
void DrawCoarseGrid(const RenderContext& context);

// Pale cyan lines every 10 pixels, every fifth one light cyan; a pale row
// lies over a light column where they cross. Leaves the pen black.
void DrawFineGrid(const RenderContext& context);

// Both axes as arrows with their names "x" and "y", ticks and numbers.
// Leaves the pen black and the brush clear.
void DrawAxes(const RenderContext& context);

// The ticks every world unit and their numbers; the origin gets none.
void DrawTicks(const RenderContext& context);

} // namespace geometry
