// Thick lines and polygons with corners between pixels, for pictures drawn
// at a device pixel ratio other than 1, where one canvas unit covers more
// than one device pixel.
#include "platform/raster.h"
#include "platform/surface.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace platform::raster {

namespace {

// The steps of the walk whose band of pixels across the line can meet the
// image: the major coordinate inside, the minor one within `width` of it.
// Worked out in reals and widened by a step, since pixels are clipped one
// by one anyway; a line far outside the image costs no walk.
struct Steps {
    int64_t first;
    int64_t last;
};

Steps StepsNear(int64_t majorStart, int majorSign, int64_t majorLength, int64_t majorLimit, double minorStart,
                double minorPerStep, int64_t minorLimit, int width)
{
    const auto along = [](double start, double perStep, double low, double high) {
        if (perStep == 0.0) {
            return (start >= low && start <= high) ? std::pair{-1e18, 1e18} : std::pair{1.0, 0.0};
        }
        const double a = (low - start) / perStep;
        const double b = (high - start) / perStep;
        return std::pair{std::min(a, b), std::max(a, b)};
    };
    const auto [majorLow, majorHigh] = along(double(majorStart), majorSign, 0.0, double(majorLimit - 1));
    const auto [minorLow, minorHigh] = along(minorStart, minorPerStep, -double(width), double(minorLimit));
    const double low = std::max({0.0, majorLow, minorLow});
    const double high = std::min({double(majorLength - 1), majorHigh, minorHigh});
    if (high < low) {
        return {0, -1};
    }
    return {std::max<int64_t>(0, int64_t(std::floor(low)) - 1),
            std::min<int64_t>(majorLength - 1, int64_t(std::ceil(high)) + 1)};
}

} // namespace

void ThickLine(Target target, int x1, int y1, int x2, int y2, int width, const LinePen& pen, int64_t patternSteps)
{
    Surface surface(target.image, target.undo);
    if (surface.isNull() || (x1 == x2 && y1 == y2) || width < 1) {
        return;
    }
    surface.cover(std::min(x1, x2), std::min(y1, y2), std::max(x1, x2) + width - 1, std::max(y1, y2) + width - 1);
    const int64_t dx = int64_t(x2) - x1;
    const int64_t dy = int64_t(y2) - y1;
    const bool xMajor = std::llabs(dx) >= std::llabs(dy);
    const int64_t major = xMajor ? dx : dy;
    const int64_t minor = xMajor ? dy : dx;
    const int64_t a = std::llabs(major);
    const int64_t b = std::llabs(minor);
    const int majorSign = major < 0 ? -1 : 1;
    const int minorSign = minor < 0 ? -1 : 1;
    const int64_t majorStart = xMajor ? x1 : y1;
    const int64_t minorStart = xMajor ? y1 : x1;
    const Steps steps = StepsNear(majorStart, majorSign, a, xMajor ? surface.width() : surface.height(),
                                  double(minorStart), double(minorSign) * double(b) / double(a),
                                  xMajor ? surface.height() : surface.width(), width);
    for (int64_t i = steps.first; i <= steps.last; ++i) {
        const auto colour = PenColourAt(pen, patternSteps > 0 ? i * patternSteps / a : i);
        if (!colour) {
            continue;
        }
        // The nearest pixel across the line, an exact tie to the smaller
        // coordinate, as thin lines take it.
        const int64_t offset = minorSign > 0 ? (2 * i * b + a - 1) / (2 * a) : (2 * i * b + a) / (2 * a);
        const int64_t along = majorStart + majorSign * i;
        const int64_t across = minorStart + minorSign * offset;
        for (int k = 0; k < width; ++k) {
            xMajor ? surface.plotClipped(along, across + k, *colour) : surface.plotClipped(across + k, along, *colour);
        }
    }
}

void FillPolygonF(Target target, std::span<const QPointF> corners, QRgb colour)
{
    Surface surface(target.image, target.undo);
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
        QPointF b = corners[(k + 1) % corners.size()];
        low = std::min(low, a.y());
        high = std::max(high, a.y());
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
            if (edge.top <= y && y < edge.bottom) {
                crossings.push_back(edge.x + (y - edge.top) * edge.slope);
            }
        }
        std::sort(crossings.begin(), crossings.end());
        for (size_t k = 0; k + 1 < crossings.size(); k += 2) {
            const int left = std::max(0, int(std::ceil(crossings[k])));
            const int right = std::min(surface.width() - 1, int(std::floor(crossings[k + 1])));
            if (left <= right) {
                std::fill_n(surface.span(y, left, right), right - left + 1, colour);
            }
        }
    }
}

} // namespace platform::raster
