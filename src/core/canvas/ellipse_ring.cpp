/*
 * Builds thick ellipse outlines as the difference of two filled ellipses and keeps them in a
 * function-static map. A request whose width, height and thickness are already stored skips the
 * drawing; otherwise both areas are derived from the thin-outline masks and compared cell by cell.
 */
#include "canvas/ellipse_ring.h"

#include <map>
#include <tuple>

namespace canvas {

namespace {

// A bound on what the cache holds; a picture uses one marker size.
constexpr size_t CacheLimit = 16;

// Which pixels of a box the ellipse of that box covers.
std::vector<bool> Area(int width, int height)
{
    std::vector<bool> area(size_t(width) * size_t(height), false);
    if (width < 1 || height < 1) {
        return area;
    }
    const ShapeMask& mask = EllipseMask(width, height);
    // The thin outline counts as covered too, so the area reaches the ellipse's outermost pixels.
    for (size_t k = 0; k < area.size(); ++k) {
        area[k] = mask.cells[k] != ShapeMask::Outside;
    }
    return area;
}

ShapeMask DrawRing(int width, int height, int thickness)
{
    const std::vector<bool> outer = Area(width, height);
    // A box 10 wide with thickness 2 leaves 6, covering x = 2 to 7 of the outer box.
    const int innerWidth = width - 2 * thickness;
    const int innerHeight = height - 2 * thickness;
    const std::vector<bool> inner = Area(innerWidth, innerHeight);
    const auto inside = [&](int x, int y) {
        const int u = x - thickness;
        const int v = y - thickness;
        // The range tests must precede the lookup: u = -1 would otherwise read a cell of the row
        // above.
        return u >= 0 && v >= 0 && u < innerWidth && v < innerHeight && inner[size_t(v) * size_t(innerWidth) + size_t(u)];
    };
    ShapeMask ring;
    ring.width = width;
    ring.height = height;
    ring.cells.reserve(outer.size());
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const bool covered = outer[size_t(y) * size_t(width) + size_t(x)];
            ring.cells.push_back(!covered ? ShapeMask::Outside : inside(x, y) ? ShapeMask::Inside : ShapeMask::Outline);
        }
    }
    return ring;
}

} // namespace

const ShapeMask& EllipseRingMask(int width, int height, int thickness)
{
    static std::map<std::tuple<int, int, int>, ShapeMask> cache;
    const std::tuple key{width, height, thickness};
    auto found = cache.find(key);
    if (found == cache.end()) {
        // Emptied before the insertion, so the new entry survives; masks returned earlier are
        // destroyed here.
        if (cache.size() >= CacheLimit) {
            cache.clear();
        }
        found = cache.emplace(key, DrawRing(width, height, thickness)).first;
    }
    return found->second;
}

} // namespace canvas
