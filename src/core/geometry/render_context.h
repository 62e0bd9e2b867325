#pragma once

#include "geometry/point_table.h"

#include <array>
#include <cstdint>

namespace canvas {
class Canvas;
}

namespace geometry {

// The sizes a rendering works with, in paint-box pixels.
struct SceneSizes {
    int32_t panelWidth = 0;  // the drawing panel (P12), which the picture covers
    int32_t panelHeight = 0;
    int32_t paintWidth = 0;  // the paint box (PaintBox1) in it, where grids and axes end
    int32_t paintHeight = 0;
    friend bool operator==(const SceneSizes&, const SceneSizes&) = default;
};

// The sizes and the frame of one rendering, in paint-box pixels.
struct SceneFrame {
    SceneSizes sizes;
    int32_t Origin = 0; // stored pixel of world 0 on both axes
    int32_t AxisX = 0;  // paint-box column of the y axis: Origin + ShiftX

    // Paint-box pixels minus stored pixels along x.
    int32_t ShiftX() const { return AxisX - Origin; }
    friend bool operator==(const SceneFrame&, const SceneFrame&) = default;
};

// What the figure shows besides the points: the check boxes CB1 to CB3.
struct FigureOptions {
    bool mirrorLines = false;      // CB1 "Spiegellinien"
    bool secondReflection = false; // CB2 "2.Punktspiegelung"
    bool showTranslation = false;  // CB3 "Verschiebung zeigen"
    friend bool operator==(const FigureOptions&, const FigureOptions&) = default;
};

// Points of one set (images, second images) by their number 1 to 8; entry 0
// is unused, so that entry i belongs to user point i.
using FigurePoints = std::array<StoredPoint, MaxPoints + 1>;

// The images of the live user points, computed before the figure is drawn.
struct FigureImages {
    FigurePoints ImagePoints{};       // A' to H', in S, stored pixels
    FigurePoints SecondImagePoints{}; // A'' to H'', in T, while CB2 is ticked
};

// What every drawing operation of one rendering reads; nothing in it is
// written while drawing. It lives for that one rendering.
struct RenderContext {
    canvas::Canvas& canvas; // the surface drawn on
    SceneFrame frame;
    FigureOptions options;
    const PointTable& table;    // the point table being drawn
    const FigureImages& images; // the images of its live points

    int32_t ShiftX() const { return frame.ShiftX(); }
};

} // namespace geometry
