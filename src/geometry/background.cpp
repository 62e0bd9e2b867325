/*
 * Draws the layers under the figure and reuses them while the key stays equal. A rendering calls
 * draw, paints the figure through the same canvas while the undo log records, then calls finish,
 * which remembers the image's cacheKey. The next draw restores the logged pixels, copies the whole
 * background or draws it afresh.
 */
#include "geometry/background.h"

#include "geometry/grid_axes.h"

#include <cstring>

namespace geometry {

void DrawBackground(const RenderContext& context, BackgroundLayers layers)
{
    platform::Canvas& canvas = context.canvas;
    canvas.setBrushColour(platform::colour::White);
    canvas.setPenColour(platform::colour::Black);
    canvas.setPenStyle(platform::PenStyle::Solid);
    // The outline of this rectangle falls just outside the panel.
    canvas.rectangle(-1, -1, context.panelWidth + 1, context.panelHeight + 1);
    canvas.setFont(platform::CanvasFont{});
    if (layers.coarseGrid) {
        DrawCoarseGrid(context);
    }
    if (layers.fineGrid) {
        DrawFineGrid(context);
    }
    if (layers.axes) {
        DrawAxes(context);
    }
}

void BackgroundCache::draw(const RenderContext& context, BackgroundLayers layers)
{
    platform::Canvas& canvas = context.canvas;
    QImage& image = canvas.image();
    const Key key{image.size(),         image.format(),      canvas.state(), context.panelWidth, context.panelHeight,
                  context.paintWidth,   context.paintHeight, context.Origin, context.AxisX,      layers};
    // A different cacheKey means that the image was replaced or opened for writing since finish,
    // so the log alone could not bring the background back.
    const bool untouched = key_ == key && finishedImage_ == image.cacheKey();
    // Stays empty until finish, so a rendering that was broken off never counts as untouched.
    finishedImage_.reset();
    canvas.setUndoLog(nullptr);
    changed_ = untouched ? drawnOver_.bounds() : image.rect();
    if (untouched) {
        drawnOver_.restore(reinterpret_cast<QRgb*>(image.bits()));
        canvas.setState(stateAfter_);
    } else if (key_ == key) {
        if (!image.isNull()) {
            // The raw copy relies on equal size and format, which the equal key ensures.
            std::memcpy(image.bits(), pixels_.constBits(), size_t(pixels_.sizeInBytes()));
        }
        canvas.setState(stateAfter_);
    } else {
        // No key is held until pixels and state are both stored.
        key_.reset();
        DrawBackground(context, layers);
        pixels_ = image.copy();
        stateAfter_ = canvas.state();
        key_ = key;
    }
    drawnOver_.clear();
    canvas.setUndoLog(&drawnOver_);
}

void BackgroundCache::finish(platform::Canvas& canvas)
{
    canvas.setUndoLog(nullptr);
    changed_ |= drawnOver_.bounds();
    finishedImage_ = canvas.image().cacheKey();
}

} // namespace geometry
