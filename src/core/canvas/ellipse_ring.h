#pragma once

#include "canvas/shape_mask.h"

namespace canvas {

// The ellipse of a width x height box with an outline `thickness` pixels
// wide, for shapes drawn at a device pixel ratio above 1: the outline is
// the ellipse's pixels outside the ellipse of the box `thickness` pixels
// smaller on every side, whose pixels are the inside. The reference stays valid until the next call.
// User-interface thread only.
const ShapeMask& EllipseRingMask(int width, int height, int thickness);

} // namespace canvas
