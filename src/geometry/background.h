#pragma once

#include "geometry/render_context.h"
#include "platform/canvas.h"
#include "platform/undo_log.h"

#include <QImage>

#include <optional>

namespace geometry {

// Which of the layers under the figure are shown.
struct BackgroundLayers {
    bool coarseGrid = false; // GridOn
    bool fineGrid = false;   // FineGridOn
    bool axes = false;       // AxesOn
    friend bool operator==(const BackgroundLayers&, const BackgroundLayers&) = default;
};

// Paints the whole canvas white, sets up the pen (black, width 1, solid),
// brush and font ("Verdana", 10 points, black) a rendering starts from, and
// draws the grids and the axes that are shown, coarse grid first.
void DrawBackground(const RenderContext& context, BackgroundLayers layers);

// The background of the last rendering, kept so that the next one with the
// same sizes, frame and layers need not draw hundreds of grid lines and
// numbers again. When the image still holds the last rendering untouched,
// only the pixels drawn over the background are put back, from an undo log
// of that rendering; otherwise the whole background is copied in one
// piece. Either way the image and the canvas state come out exactly as
// DrawBackground leaves them.
class BackgroundCache {
public:
    // Puts the background into the canvas and starts keeping what the rest
    // of the rendering draws over; all of it must be drawn through this
    // canvas.
    void draw(const RenderContext& context, BackgroundLayers layers);
    // The rendering is complete; stops keeping.
    void finish(platform::Canvas& canvas);

private:
    struct Key {
        QSize imageSize;
        QImage::Format format = QImage::Format_Invalid;
        platform::CanvasState stateBefore;
        int32_t panelWidth, panelHeight, paintWidth, paintHeight, origin, axisX;
        BackgroundLayers layers;
        friend bool operator==(const Key&, const Key&) = default;
    };

    std::optional<Key> key_;
    QImage pixels_;
    platform::CanvasState stateAfter_;
    platform::UndoLog drawnOver_; // what the last rendering drew over
    // The image's cacheKey when the last rendering finished: Qt changes it
    // whenever the pixels are opened for writing.
    std::optional<qint64> finishedImage_;
};

} // namespace geometry
