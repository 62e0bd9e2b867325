#include "geometry/renderer.h"

#include <cmath>
#include <vector>

namespace geometry {

namespace {

// Device pixels for paint-box pixels, whole ones covering them all.
QSize DeviceSize(int width, int height, double ratio)
{
    if (ratio == 1.0) {
        return {width, height};
    }
    return {int(std::ceil(width * ratio)), int(std::ceil(height * ratio))};
}

// The paint-box pixels of the panel that hold some of the device pixels.
QRect PaintBoxArea(const QRect& device, double ratio, QSize panel)
{
    if (ratio == 1.0 || device.isEmpty()) {
        return device;
    }
    const int left = int(std::floor(device.left() / ratio));
    const int top = int(std::floor(device.top() / ratio));
    const int right = int(std::ceil((device.right() + 1) / ratio));
    const int bottom = int(std::ceil((device.bottom() + 1) / ratio));
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)) & QRect(QPoint(), panel);
}

// Whether a tile's edges fall on paint-box pixels' edges: then the tiles'
// rectangles stay apart in paint-box pixels too.
bool TilesFitPaintBoxPixels(double ratio)
{
    const double units = canvas::TileSet::TileSide / ratio;
    return units == std::floor(units);
}

// A region of rectangles, which may overlap unless `apart`, row by row as
// the tiles come.
QRegion RegionOf(const std::vector<QRect>& rects, bool apart)
{
    QRegion region;
    if (apart) {
        // Rows of equal height, sorted, none touching the next: Qt's own
        // form of a region, taken as it is.
        region.setRects(rects.data(), int(rects.size()));
        return region;
    }
    for (const QRect& rect : rects) {
        region += rect;
    }
    return region;
}

} // namespace

Renderer::Result Renderer::render(const SceneInputs& inputs)
{
    ++renderings_;
    const double ratio = inputs.devicePixelRatio;
    const QSize size = DeviceSize(inputs.sizes.panelWidth, inputs.sizes.panelHeight, ratio);
    if (backBuffer_.size() != size || backBuffer_.devicePixelRatio() != ratio) {
        // Freed first: the old picture is of no use, and never two at once.
        backBuffer_ = QImage();
        backBuffer_ = QImage(size, QImage::Format_RGB32);
        backBuffer_.setDevicePixelRatio(ratio);
    }
    canvas::Canvas canvas(backBuffer_);
    Result result;
    result.scene = DrawScene(canvas, inputs, background_);
    const std::vector<QRect> device = background_.changedRects();
    std::vector<QRect> paintBox;
    paintBox.reserve(device.size());
    for (const QRect& rect : device) {
        paintBox.push_back(PaintBoxArea(rect, ratio, {inputs.sizes.panelWidth, inputs.sizes.panelHeight}));
    }
    result.changed = RegionOf(paintBox, TilesFitPaintBoxPixels(ratio));
    return result;
}

canvas::Canvas Renderer::drawOver()
{
    canvas::Canvas canvas(backBuffer_);
    background_.drawOver(canvas);
    return canvas;
}

} // namespace geometry
