#pragma once

#include "geometry/point_table.h"

#include <array>
#include <cstdint>

namespace platform {
class Canvas;
}

namespace geometry {

// Points of one set (images, second images) by their number 1 to 8; entry 0
// is unused, so that entry i belongs to user point i.
using FigurePoints = std::array<StoredPoint, MaxPoints + 1>;

// The values that every drawing operation of one rendering shares. The scene
// fills it before drawing anything; it lives for that one rendering.
struct RenderContext {
    platform::Canvas& canvas;   // the surface drawn on
    const PointTable& table;    // the point table being drawn
    int32_t panelWidth = 0;     // size of P12, paint-box pixels
    int32_t panelHeight = 0;
    int32_t paintWidth = 0;     // size of PaintBox1, paint-box pixels
    int32_t paintHeight = 0;
    int32_t Origin = 0;         // stored pixel of world 0 on both axes
    int32_t AxisX = 0;          // paint-box column of the y axis: Origin + ShiftX
    bool mirrorLines = false;       // CB1 "Spiegellinien"
    bool secondReflection = false;  // CB2 "2.Punktspiegelung"
    bool showTranslation = false;   // CB3 "Verschiebung zeigen"
    FigurePoints ImagePoints{};       // images A' to H' of the live points, stored pixels
    FigurePoints SecondImagePoints{}; // their images in T, while CB2 is ticked

    // Paint-box pixels minus stored pixels along x.
    int32_t ShiftX() const { return AxisX - Origin; }
};

} // namespace geometry
