#include "canvas/shape_mask.h"

#include <QtGlobal>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <utility>

namespace canvas {

namespace {

// A bound on what the cache holds; the picture uses one shape.
constexpr size_t CacheLimit = 64;

// The ellipse through the centres of a box's outermost pixels, in doubled
// coordinates about the box's centre, so that pixel centres are whole
// numbers: x runs over -a, -a + 2, ..., a with a = width - 1, y likewise
// with b = height - 1. The curve is f(x, y) = 0; f < 0 inside.
struct Ellipse {
    int64_t a;
    int64_t b;
    int64_t f(int64_t x, int64_t y) const { return b * b * x * x + a * a * y * y - a * a * b * b; }
};

// The outline pixels of one quarter (x >= 0, y >= 0), walked from the end of
// the horizontal axis up to the top, as the old toolkit's canvas draws
// them: each step goes up, left or diagonally up and left. Where the
// diagonal pixel lies inside the curve it competes with the pixel above,
// otherwise with the pixel to the left; the one with the smaller |f| wins,
// the diagonal on a tie. Along the top row the walk runs left, and once in
// the middle column it climbs while the pixel above lies inside. middleX and
// middleY (0 or 1) are the pixel centres nearest the axes.
template <typename Mark>
void WalkQuarter(const Ellipse& e, int64_t middleX, int64_t middleY, Mark mark)
{
    int64_t x = e.a;
    int64_t y = middleY;
    for (;;) {
        mark(x, y);
        if (x == middleX) {
            if (y == e.b || e.f(x, y + 2) >= 0) {
                return;
            }
            y += 2;
        } else if (y == e.b) {
            x -= 2;
        } else if (const int64_t diagonal = e.f(x - 2, y + 2); diagonal < 0) {
            if (std::llabs(e.f(x, y + 2)) >= -diagonal) {
                x -= 2;
            }
            y += 2;
        } else {
            if (std::llabs(e.f(x - 2, y)) >= diagonal) {
                y += 2;
            }
            x -= 2;
        }
    }
}

// Fills each row between its outermost outline pixels.
void FillRows(ShapeMask& mask)
{
    for (int y = 0; y < mask.height; ++y) {
        int left = mask.width;
        int right = -1;
        for (int x = 0; x < mask.width; ++x) {
            if (mask.at(x, y) == ShapeMask::Outline) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
        for (int x = left + 1; x < right; ++x) {
            uint8_t& cell = mask.cells[size_t(y) * size_t(mask.width) + size_t(x)];
            if (cell == ShapeMask::Outside) {
                cell = ShapeMask::Inside;
            }
        }
    }
}

ShapeMask DrawEllipseMask(int width, int height)
{
    ShapeMask mask;
    mask.width = width;
    mask.height = height;
    const size_t cells = size_t(width) * size_t(height);
    if (width == 1 && height == 1) {
        mask.cells.assign(cells, ShapeMask::Outside);
        return mask;
    }
    if (width <= 2 || height <= 2) {
        mask.cells.assign(cells, ShapeMask::Outline);
        return mask;
    }
    mask.cells.assign(cells, ShapeMask::Outside);
    const Ellipse e{width - 1, height - 1};
    const auto mark = [&](int64_t x, int64_t y) {
        for (const int64_t column : {e.a - x, e.a + x}) {
            for (const int64_t row : {e.b - y, e.b + y}) {
                mask.cells[size_t(row / 2) * size_t(width) + size_t(column / 2)] = ShapeMask::Outline;
            }
        }
    };
    WalkQuarter(e, e.a % 2, e.b % 2, mark);
    FillRows(mask);
    return mask;
}

} // namespace

const ShapeMask& EllipseMask(int width, int height)
{
    Q_ASSERT(width >= 1 && height >= 1 && width <= MaxEllipseSide && height <= MaxEllipseSide);
    static std::map<std::pair<int, int>, ShapeMask> cache;
    const std::pair key{width, height};
    auto found = cache.find(key);
    if (found == cache.end()) {
        if (cache.size() >= CacheLimit) {
            cache.clear();
        }
        found = cache.emplace(key, DrawEllipseMask(width, height)).first;
    }
    return found->second;
}

} // namespace canvas
