#include "geometry/background.h"

#include "geometry/grid_axes.h"

#include <cstring>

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

namespace {

// The tiles of `image` taken from `background`, an image of the same size.
void PutBack(QImage& image, const QImage& background, const canvas::TileSet& tiles)
{
    const qsizetype rowBytes = image.bytesPerLine();
    uchar* to = image.bits();
    const uchar* from = background.constBits();
    for (QRect rect : tiles.rects()) {
        rect &= image.rect();
        const qsizetype offset = qsizetype(rect.left()) * 4;
        const size_t bytes = size_t(rect.width()) * 4;
        for (int y = rect.top(); y <= rect.bottom(); ++y) {
            std::memcpy(to + y * rowBytes + offset, from + y * rowBytes + offset, bytes);
        }
    }
}

} // namespace

void BackgroundCache::lay(canvas::Canvas& canvas, const BackgroundSpec& spec)
{
    QImage& image = canvas.image();
    Q_ASSERT(canvas.scale() == spec.devicePixelRatio);
    const bool sameSpec = spec_ == spec && pixels_.size() == image.size();
    const bool untouched = sameSpec && imageHoldsLastRendering_;
    imageHoldsLastRendering_ = false;
    canvas.setWrittenTiles(nullptr);
    image_ = image.rect();
    changedWhole_ = !untouched;
    if (untouched) {
        changedTiles_ = drawnInto_;
        PutBack(image, pixels_, drawnInto_);
        canvas.setState(stateAfter_);
    } else if (sameSpec) {
        if (!image.isNull()) {
            std::memcpy(image.bits(), pixels_.constBits(), size_t(pixels_.sizeInBytes()));
        }
        canvas.setState(stateAfter_);
    } else {
        spec_.reset();
        DrawBackground(canvas, spec);
        pixels_ = image.copy();
        stateAfter_ = canvas.state();
        spec_ = spec;
    }
    drawnInto_.reset(image.size());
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
