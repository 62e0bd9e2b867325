#pragma once

#include "canvas/canvas.h"
#include "canvas/tile_set.h"
#include "geometry/render_context.h"

#include <optional>
#include <vector>

namespace geometry {

// Which of the layers under the figure are shown.
struct BackgroundLayers {
    bool coarseGrid = false; // GridOn
    bool fineGrid = false;   // FineGridOn
    bool axes = false;       // AxesOn
    friend bool operator==(const BackgroundLayers&, const BackgroundLayers&) = default;
};

// Everything the background's drawing reads besides the canvas it draws on.
// It is also the key of the cached background: what is not in here cannot
// change the background's pixels.
struct BackgroundSpec {
    SceneFrame frame;
    BackgroundLayers layers;
    double devicePixelRatio = 1.0; // of the image, which the canvas draws at
    friend bool operator==(const BackgroundSpec&, const BackgroundSpec&) = default;
};

// Paints the whole panel white, sets up the pen (black, width 1, solid),
// brush and font (the lesson's typeface, 10 points, black) a rendering
// starts from, and draws the grids and the axes that are shown, coarse grid
// first.
void DrawBackground(canvas::Canvas& canvas, const BackgroundSpec& spec);

// The background of the last rendering, kept where it is needed so that the
// next rendering with the same spec need not draw hundreds of grid lines and
// numbers again: of every tile that the rest of the rendering (and whatever
// is drawn over it through drawOver()) writes into, the background's pixels
// are kept before the first write, and the next rendering puts just those
// back. After invalidate(), or with another spec, the background is drawn
// anew. Either way the image and the canvas state come out exactly as
// DrawBackground leaves them.
class BackgroundCache {
public:
    // Puts the background into the canvas, which starts from the default
    // state on an image of the panel's size at the device pixel ratio that
    // `spec` names, and starts marking the tiles the rest of the rendering
    // draws into; all of it must be drawn through this canvas.
    void lay(canvas::Canvas& canvas, const BackgroundSpec& spec);
    // The rendering is complete; stops marking.
    void finish(canvas::Canvas& canvas);
    // `canvas`, over the image of the last rendering, is to draw over its
    // picture outside a rendering: it marks the tiles it writes, as the
    // rendering did, so that the next rendering puts their background back.
    void drawOver(canvas::Canvas& canvas);
    // The image was written outside a rendering: the next rendering cannot
    // tell where, and draws the whole background anew.
    void invalidate() { imageHoldsLastRendering_ = false; }

    // Where the last rendering changed the image (device pixels, inside the
    // image): the tiles of the pixels put back and of the pixels drawn over
    // the background, or the whole image when the background was laid down
    // whole. Only this part of the screen needs the new picture.
    std::vector<QRect> changedRects() const;

private:
    std::optional<BackgroundSpec> spec_;
    canvas::KeptTiles kept_; // the background's pixels of the tiles in drawnInto_
    canvas::CanvasState stateAfter_;
    canvas::TileSet drawnInto_; // where the last rendering drew over the background
    QRect image_;                 // the image of the last rendering
    bool changedWhole_ = true;
    canvas::TileSet changedTiles_;
    bool imageHoldsLastRendering_ = false;
};

} // namespace geometry
