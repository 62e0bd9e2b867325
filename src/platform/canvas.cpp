#include "platform/canvas.h"

#include "platform/raster.h"
#include "platform/shape_mask.h"
#include "platform/text_mask.h"

#include <algorithm>

namespace platform {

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

} // namespace

Canvas::Canvas(QImage& image) : image_(image)
{
    Q_ASSERT(image.isNull() || image.depth() == 32);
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
    raster::Line({image_, undo_}, x1, y1, x2, y2, pen);
}

void Canvas::rectangle(int x1, int y1, int x2, int y2)
{
    Normalise(x1, y1, x2, y2);
    // A one-pixel box draws nothing, as on the old toolkit's canvas.
    if (x2 - x1 < 1 || y2 - y1 < 1 || (x2 - x1 == 1 && y2 - y1 == 1)) {
        return;
    }
    if (fillsShapes()) {
        raster::FillBox({image_, undo_}, x1, y1, x2, y2, state_.brushColour);
    }
    const int right = x2 - 1;
    const int bottom = y2 - 1;
    if (right == x1 || bottom == y1) {
        raster::FillBox({image_, undo_}, x1, y1, x2, y2, state_.penColour);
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
    const ShapeMask& mask = EllipseMask(x2 - x1, y2 - y1);
    std::optional<QRgb> brush;
    if (fillsShapes()) {
        brush = state_.brushColour;
    }
    raster::Stamp({image_, undo_}, x1, y1, mask, state_.penColour, brush);
}

void Canvas::polygon(std::span<const QPoint> corners)
{
    if (fillsShapes()) {
        raster::FillPolygon({image_, undo_}, corners, state_.brushColour);
    }
    for (size_t k = 0; k < corners.size(); ++k) {
        const QPoint from = corners[k];
        const QPoint to = corners[(k + 1) % corners.size()];
        line(from.x(), from.y(), to.x(), to.y());
    }
}

void Canvas::textOut(int x, int y, const QString& text)
{
    const TextMask& mask = TextMaskFor(state_.font, text);
    if (fillsShapes()) {
        raster::FillBox({image_, undo_}, x, y, x + mask.cell.width(), y + mask.cell.height(), state_.brushColour);
    }
    raster::Blend({image_, undo_}, x + mask.offset.x(), y + mask.offset.y(), mask.coverage,
                  state_.font.colour | 0xFF000000);
}

QSize Canvas::textExtent(const QString& text) const
{
    return TextMaskFor(state_.font, text).cell;
}

} // namespace platform
