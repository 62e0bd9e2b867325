#include "geometry/background.h"

#include "geometry/grid_axes.h"


namespace geometry {

void DrawBackground(canvas::Canvas& canvas, const BackgroundSpec& spec)
{
    canvas.setBrushColour(canvas::colour::White);
    canvas.setPenStyle(canvas::PenStyle::Solid);
    // The outline of this rectangle falls just outside the panel. Where the
    // screen scales by a fraction, the panel's last paint-box pixel may end
    // inside a device pixel, which the outline's band would reach; drawn in
    // white, it leaves the panel as white as at a ratio of 1.
    canvas.setPenColour(canvas::colour::White);
    canvas.rectangle(-1, -1, spec.frame.sizes.panelWidth + 1, spec.frame.sizes.panelHeight + 1);
    canvas.setPenColour(canvas::colour::Black);
    canvas.setFont(canvas::CanvasFont{});
    if (spec.layers.coarseGrid) {
        DrawCoarseGrid(canvas, spec.frame);
    }
    if (spec.layers.fineGrid) {
        DrawFineGrid(canvas, spec.frame);
    }
    if (spec.layers.axes) {
        DrawAxes(canvas, spec.frame);
    }
}

void BackgroundCache::lay(canvas::Canvas& canvas, const BackgroundSpec& spec)
{
    QImage& image = canvas.image();
    Q_ASSERT(canvas.scale() == spec.devicePixelRatio);
    const bool untouched = spec_ == spec && image_.size() == image.size() && imageHoldsLastRendering_;
    imageHoldsLastRendering_ = false;
    canvas.setWrittenTiles(nullptr);
    drawnInto_.keepBeforeMarking(nullptr);
    image_ = image.rect();
    changedWhole_ = !untouched;
    if (untouched) {
        changedTiles_ = drawnInto_;
        kept_.putBack(image);
        canvas.setState(stateAfter_);
    } else {
        spec_.reset();
        DrawBackground(canvas, spec);
        stateAfter_ = canvas.state();
        spec_ = spec;
    }
    kept_.reset(image);
    drawnInto_.reset(image.size());
    drawnInto_.keepBeforeMarking(&kept_);
    canvas.setWrittenTiles(&drawnInto_);
}

void BackgroundCache::finish(canvas::Canvas& canvas)
{
    canvas.setWrittenTiles(nullptr);
    if (!changedWhole_) {
        changedTiles_.add(drawnInto_);
    }
    imageHoldsLastRendering_ = true;
}

void BackgroundCache::drawOver(canvas::Canvas& canvas)
{
    if (imageHoldsLastRendering_ && canvas.image().rect() == image_) {
        canvas.setWrittenTiles(&drawnInto_);
    } else {
        invalidate();
    }
}

std::vector<QRect> BackgroundCache::changedRects() const
{
    if (changedWhole_) {
        return image_.isEmpty() ? std::vector<QRect>{} : std::vector<QRect>{image_};
    }
    std::vector<QRect> rects = changedTiles_.rects();
    for (QRect& rect : rects) {
        rect &= image_;
    }
    return rects;
}

} // namespace geometry
