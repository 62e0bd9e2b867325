#pragma once

#include "geometry/render_context.h"

#include <QString>

#include <cstdint>

namespace geometry {

// The label of user point i (1 to 8): "A" to "H".
QString PointLabel(int i);
// The label of its image: "A'".
QString ImageLabel(int i);
// The label of its second image, with one straight double quote: "A\"".
QString SecondImageLabel(int i);

// The point-reflection figure over the background: the images of the first
// pointCount user points in S (and, with the second reflection, in T) are
// computed into the context, then mirror lines, outlines, translation
// arrows, markers and labels are drawn, bottom layer first. Leaves the pen
// black.
void DrawFigure(RenderContext& context, int32_t pointCount);

} // namespace geometry
