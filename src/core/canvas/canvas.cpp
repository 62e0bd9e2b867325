#include "canvas/canvas.h"

#include "canvas/ellipse_ring.h"
#include "canvas/raster.h"
#include "canvas/shape_mask.h"
#include "canvas/text_mask.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace canvas {

namespace {

// Orders the corners of a box so that (x1, y1) is the top-left one.
void Normalise(int& x1, int& y1, int& x2, int& y2)
{
    if (x2 < x1) {
        std::swap(x1, x2);
    }
    if (y2 < y1) {
        std::swap(y1, y2);
    }
}

int Rounded(double value)
{
    return int(std::lround(value));
}

} // namespace

Canvas::Canvas(QImage& image)
    : image_(image), scale_(image.devicePixelRatio()), thickness_(std::max(1, Rounded(image.devicePixelRatio())))
{
    Q_ASSERT(image.isNull() || image.depth() == 32);
}

int Canvas::edge(int units) const
{
    return scale_ == 1.0 ? units : Rounded(units * scale_);
}

void Canvas::setBrushColour(QRgb colour)
{
    state_.brushColour = colour | 0xFF000000;
    state_.brushStyle = BrushStyle::Solid;
}

void Canvas::line(int x1, int y1, int x2, int y2)
{
    raster::LinePen pen;
    pen.colour = state_.penColour;
    pen.dotted = state_.penStyle == PenStyle::Dotted;
    // The gaps take the brush's colour, as the old toolkit's background
    // colour followed the brush; a clear brush has none to give.
    if (state_.backgroundMode == BackgroundMode::Opaque && fillsShapes()) {
        pen.gapColour = state_.brushColour;
    }
    if (scale_ == 1.0) {
        raster::Line({image_, written_}, x1, y1, x2, y2, pen);
        return;
    }
    // The thin line's pixels become bands `thickness_` wide, centred on
    // their units; the dots keep their length in units.
    const double centring = (scale_ - thickness_) / 2.0;
    const auto stroke = [&](int units) { return Rounded(units * scale_ + centring); };
    const int64_t units = std::max(std::abs(int64_t(x2) - x1), std::abs(int64_t(y2) - y1));
    raster::ThickLine({image_, written_}, stroke(x1), stroke(y1), stroke(x2), stroke(y2), thickness_, pen, units);
}

void Canvas::rectangle(int x1, int y1, int x2, int y2)
{
    Normalise(x1, y1, x2, y2);
    // A one-pixel box draws nothing, as on the old toolkit's canvas.
    if (x2 - x1 < 1 || y2 - y1 < 1 || (x2 - x1 == 1 && y2 - y1 == 1)) {
        return;
    }
    if (fillsShapes()) {
        raster::FillBox({image_, written_}, edge(x1), edge(y1), edge(x2), edge(y2), state_.brushColour);
    }
    const int right = x2 - 1;
    const int bottom = y2 - 1;
    if (right == x1 || bottom == y1) {
        raster::FillBox({image_, written_}, edge(x1), edge(y1), edge(x2), edge(y2), state_.penColour);
        return;
    }
    // Round the inside of the box; each side stops short of the next
    // corner, which the next side starts with.
    line(x1, y1, right, y1);
    line(right, y1, right, bottom);
    line(right, bottom, x1, bottom);
    line(x1, bottom, x1, y1);
}

void Canvas::ellipse(int x1, int y1, int x2, int y2)
{
    Normalise(x1, y1, x2, y2);
    if (x2 - x1 < 1 || y2 - y1 < 1) {
        return;
    }
    std::optional<QRgb> brush;
    if (fillsShapes()) {
        brush = state_.brushColour;
    }
    if (scale_ == 1.0) {
        raster::Stamp({image_, written_}, x1, y1, EllipseMask(x2 - x1, y2 - y1), state_.penColour, brush);
        return;
    }
    // The same size in units wherever the box lies, centred where the box
    // is centred.
    const int width = std::max(1, Rounded((x2 - x1) * scale_));
    const int height = std::max(1, Rounded((y2 - y1) * scale_));
    const int left = Rounded((x1 + x2) * scale_ / 2 - width / 2.0);
    const int top = Rounded((y1 + y2) * scale_ / 2 - height / 2.0);
    raster::Stamp({image_, written_}, left, top, EllipseRingMask(width, height, thickness_), state_.penColour, brush);
}

void Canvas::polygon(std::span<const QPoint> corners)
{
    if (fillsShapes() && scale_ == 1.0) {
        raster::FillPolygon({image_, written_}, corners, state_.brushColour);
    } else if (fillsShapes()) {
        // Corners at the centres of their units, device pixel centres at
        // whole numbers.
        std::vector<QPointF> centres;
        centres.reserve(corners.size());
        for (const QPoint& corner : corners) {
            centres.emplace_back((corner.x() + 0.5) * scale_ - 0.5, (corner.y() + 0.5) * scale_ - 0.5);
        }
        raster::FillPolygon({image_, written_}, centres, state_.brushColour);
    }
    for (size_t k = 0; k < corners.size(); ++k) {
        const QPoint from = corners[k];
        const QPoint to = corners[(k + 1) % corners.size()];
        line(from.x(), from.y(), to.x(), to.y());
    }
}

void Canvas::textOut(int x, int y, const QString& text)
{
    const TextMask& mask = TextMaskFor(state_.font, text, scale_);
    const int left = edge(x);
    const int top = edge(y);
    if (fillsShapes()) {
        raster::FillBox({image_, written_}, left, top, left + mask.cell.width(), top + mask.cell.height(),
                        state_.brushColour);
    }
    raster::Blend({image_, written_}, left + mask.offset.x(), top + mask.offset.y(), mask.coverage,
                  state_.font.colour | 0xFF000000);
}

QSize Canvas::textExtent(const QString& text) const
{
    const QSize cell = TextMaskFor(state_.font, text, scale_).cell;
    if (scale_ == 1.0) {
        return cell;
    }
    return {int(std::ceil(cell.width() / scale_)), int(std::ceil(cell.height() / scale_))};
}

} // namespace canvas
