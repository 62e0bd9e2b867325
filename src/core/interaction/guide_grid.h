#pragma once

#include <QLine>

#include <vector>

namespace canvas {
class Canvas;
}

// The guide grid of the button D1: dotted lines every 50 paint-box pixels,
// laid over whatever the paint box shows.
namespace interaction {

// Distance of the guide lines, in paint-box pixels.
constexpr int GuideSpacing = 50;

// The lines of the guide grid over a paint box of width x height pixels,
// columns first, then rows; each runs from p1 up to, not including, p2. The
// first column and the first row are always there, further ones while they
// do not pass the width (height). Paint-box pixels, not shifted with the
// frame.
std::vector<QLine> GuideGridLines(int width, int height);

// Draws those lines over what the canvas holds, silver and dotted, with the
// gaps left as they were (the background mode stays transparent). Leaves
// the pen solid and black.
void DrawGuideGrid(canvas::Canvas& canvas, int width, int height);

} // namespace interaction
