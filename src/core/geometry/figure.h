#pragma once

#include "geometry/render_context.h"

#include <cstdint>

namespace geometry {

// The images of the first pointCount user points in S and, with the second
// reflection, their images in T (stored pixels, exact: 2S - P, 2T - P').
FigureImages ReflectFigure(const PointTable& table, int32_t pointCount, bool secondReflection);

// The point-reflection figure over the background, from the images in the
// context: mirror lines, outlines, translation arrows, markers and labels,
// bottom layer first. Leaves the pen black.
void DrawFigure(const RenderContext& context, int32_t pointCount);

} // namespace geometry
