#pragma once

#include "geometry/background.h"
#include "geometry/render_context.h"

#include <cstdint>

namespace canvas {
class Canvas;
}

namespace geometry {

// What a rendering of the scene reads: sizes in paint-box pixels, the scale
// of the frame, the shown layers and options, the point table.
struct SceneInputs {
    SceneSizes sizes;
    double scaleFactor = 0.0; // smaller paint-box side over 400
    // Device pixels per paint-box pixel of the screen that shows the
    // picture: above 1 where the screen scales. Everything else stays in
    // paint-box pixels.
    double devicePixelRatio = 1.0;
    BackgroundLayers layers;
    FigureOptions options;
    PointTable table{};
    int32_t pointCount = 0;
    friend bool operator==(const SceneInputs&, const SceneInputs&) = default;
};

// What a rendering leaves for the rest of the program: the frame it drew in
// (the ShiftX that the pointer and the animation use until the next one)
// and the images of the live points (for the coordinate table).
struct SceneResult {
    SceneFrame frame;
    FigureImages images;
};

// The frame of a rendering: Origin from the scale, the shift that moves the
// y axis towards the middle of the panel.
SceneFrame FrameFor(const SceneInputs& inputs);

// The whole scene onto a canvas of the panel's size, starting from the
// canvas's default state: white background, grids and axes (put in place
// by the cache), then the figure.
SceneResult DrawScene(canvas::Canvas& canvas, const SceneInputs& inputs, BackgroundCache& background);

} // namespace geometry
