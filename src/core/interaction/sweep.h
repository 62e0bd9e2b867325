#pragma once

#include "geometry/point_table.h"

#include <cstdint>

// One step of the animation of S, over plain values.
namespace interaction {

enum class SweepAxis { Horizontal, Vertical };

// The drawing area the sweep stays in: the paint box's size in paint-box
// pixels and the shift of the last rendering, which turns the horizontal
// bounds into stored pixels.
struct SweepArea {
    int width = 0;
    int height = 0;
    int32_t shiftX = 0;
};

// Where S stands (stored pixels) and whether its animated coordinate grows.
struct SweepState {
    geometry::StoredPoint centre;
    bool moveForward = true;
    friend bool operator==(const SweepState&, const SweepState&) = default;
};

// Moves S by stepWidth pixels along the axis, then inverts the sense once
// for each bound of the band from 2 to the size minus 2 (in paint-box
// pixels) that S now lies beyond. S is not clamped: it may pass a bound by
// up to a step and comes back in the next one.
SweepState SweepStep(SweepState state, int32_t stepWidth, SweepAxis axis, SweepArea area);

} // namespace interaction
