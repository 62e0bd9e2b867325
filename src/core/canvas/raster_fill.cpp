// Filled areas: boxes, polygons, stamped shapes and blended text coverage.
#include "canvas/raster.h"
#include "canvas/surface.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace canvas::raster {

namespace {

// The part first..last (inclusive) of a run that lies inside 0..size-1.
struct Clip {
    int first;
    int last;
    bool empty() const { return last < first; }
};

// A run wholly outside comes back empty, not as an error: 12..15 in a size of 10 gives 12..9. A
// size of 0 makes every run empty.
Clip ClipRun(int first, int last, int size)
{
    return {std::max(first, 0), std::min(last, size - 1)};
}

// c over d with coverage a (0 to 255), per channel, rounded to nearest:
// (t + 128 + (t + 128) / 256) / 256 is t / 255 rounded for 0 <= t <= 65025.
QRgb Mix(QRgb c, QRgb d, uint a)
{
    // The two weights add up to 255, which keeps the sum within the range the rounding needs. With
    // 200 over 100 at coverage 128, t is 38300 + 128 = 38428 and the result 150.
    const auto mix = [a](uint top, uint under) {
        const uint t = top * a + under * (255 - a) + 128;
        return (t + (t >> 8)) >> 8;
    };
    // qRgb sets alpha to 255, so a mixed pixel is opaque whatever c and d held.
    return qRgb(int(mix(uint(qRed(c)), uint(qRed(d)))), int(mix(uint(qGreen(c)), uint(qGreen(d)))),
                int(mix(uint(qBlue(c)), uint(qBlue(d)))));
}

} // namespace

// x2 and y2 are excluded: x1 = 2 and x2 = 5 fill columns 2, 3 and 4. Ends given in reverse order
// draw nothing.
void FillBox(Target target, int x1, int y1, int x2, int y2, QRgb colour)
{
    Surface surface(target.image, target.written);
    const Clip columns = ClipRun(x1, x2 - 1, surface.width());
    const Clip rows = ClipRun(y1, y2 - 1, surface.height());
    // Empty rows need no test, since the loop then never runs; empty columns would still reach
    // span() on each row.
    if (surface.isNull() || columns.empty()) {
        return;
    }
    for (int y = rows.first; y <= rows.last; ++y) {
        std::fill_n(surface.span(y, columns.first, columns.last), columns.last - columns.first + 1, colour);
    }
}

void FillPolygon(Target target, std::span<const QPointF> corners, QRgb colour)
{
    Surface surface(target.image, target.written);
    // This also guards the read of corners[0] below.
    if (surface.isNull() || corners.size() < 3) {
        return;
    }
    // Each edge from its upper end (included) to its lower end (excluded),
    // so that a corner shared by two edges counts once.
    struct Edge {
        double top;
        double bottom;
        double x;     // at `top`
        double slope; // change of x per row
    };
    std::vector<Edge> edges;
    edges.reserve(corners.size());
    double low = corners[0].y();
    double high = low;
    for (size_t k = 0; k < corners.size(); ++k) {
        QPointF a = corners[k];
        // The remainder joins the last corner back to the first, so callers need not repeat it.
        QPointF b = corners[(k + 1) % corners.size()];
        low = std::min(low, a.y());
        high = std::max(high, a.y());
        // A level edge has no slope (the division below would be by zero), and its neighbours
        // already supply the crossings at its ends.
        if (a.y() == b.y()) {
            continue;
        }
        if (b.y() < a.y()) {
            std::swap(a, b);
        }
        edges.push_back({a.y(), b.y(), a.x(), (b.x() - a.x()) / (b.y() - a.y())});
    }
    const int first = std::max(0, int(std::ceil(low)));
    const int last = std::min(surface.height() - 1, int(std::floor(high)));
    std::vector<double> crossings;
    for (int y = first; y <= last; ++y) {
        crossings.clear();
        for (const Edge& edge : edges) {
            // A corner where both edges start counts twice and one where both end counts not at
            // all, so each row has an even number of crossings.
            if (edge.top <= y && y < edge.bottom) {
                crossings.push_back(edge.x + (y - edge.top) * edge.slope);
            }
        }
        // Sorted crossings pair up as entering and leaving, so an area enclosed twice by the
        // outline stays unfilled.
        std::sort(crossings.begin(), crossings.end());
        for (size_t k = 0; k + 1 < crossings.size(); k += 2) {
            // Only whole coordinates between the crossings are filled: 2.3 and 5.7 give 3..5,
            // while 2.3 and 2.8 give 3..2, which is skipped.
            const int left = std::max(0, int(std::ceil(crossings[k])));
            const int right = std::min(surface.width() - 1, int(std::floor(crossings[k + 1])));
            if (left <= right) {
                std::fill_n(surface.span(y, left, right), right - left + 1, colour);
            }
        }
    }
}

void FillPolygon(Target target, std::span<const QPoint> corners, QRgb colour)
{
    // The vector's element type selects the overload above, which does the work.
    std::vector<QPointF> at(corners.begin(), corners.end());
    FillPolygon(target, at, colour);
}

void Stamp(Target target, int left, int top, const ShapeMask& mask, QRgb pen, std::optional<QRgb> brush)
{
    Surface surface(target.image, target.written);
    const Clip columns = ClipRun(left, left + mask.width - 1, surface.width());
    const Clip rows = ClipRun(top, top + mask.height - 1, surface.height());
    if (surface.isNull() || columns.empty()) {
        return;
    }
    for (int y = rows.first; y <= rows.last; ++y) {
        // The whole clipped run is marked as written, including cells that turn out to be Outside.
        QRgb* pixels = surface.span(y, columns.first, columns.last);
        for (int x = columns.first; x <= columns.last; ++x, ++pixels) {
            // Mask coordinates count from the unclipped corner: with left = -2, column 0 of the
            // image shows mask column 2.
            const ShapeMask::Cell cell = mask.at(x - left, y - top);
            if (cell == ShapeMask::Outline) {
                *pixels = pen;
            } else if (cell == ShapeMask::Inside && brush) {
                *pixels = *brush;
            }
        }
    }
}

void Blend(Target target, int left, int top, const QImage& coverage, QRgb colour)
{
    Surface surface(target.image, target.written);
    const Clip columns = ClipRun(left, left + coverage.width() - 1, surface.width());
    const Clip rows = ClipRun(top, top + coverage.height() - 1, surface.height());
    if (surface.isNull() || columns.empty()) {
        return;
    }
    for (int y = rows.first; y <= rows.last; ++y) {
        // Coverage is read as one byte per pixel, starting at the first visible column.
        const uchar* alpha = coverage.constScanLine(y - top) + (columns.first - left);
        QRgb* pixels = surface.span(y, columns.first, columns.last);
        for (int x = columns.first; x <= columns.last; ++x, ++alpha, ++pixels) {
            // Full coverage stores the colour as given, its alpha included, and zero coverage
            // leaves the pixel untouched; only glyph edges pay for mixing.
            if (*alpha == 255) {
                *pixels = colour;
            } else if (*alpha != 0) {
                *pixels = Mix(colour, *pixels, *alpha);
            }
        }
    }
}

} // namespace canvas::raster
