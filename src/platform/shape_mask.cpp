#include "platform/shape_mask.h"

#include <map>
#include <utility>

namespace platform {

namespace {

// Pixels beyond the outermost pixel centres: more than 0.2072 fills a
// 2 x 2 box, less than 0.2426 keeps the caps of a 9 x 9 circle at 3 pixels.
constexpr double Widening = 0.22;
// A bound on what the cache holds; the picture uses one shape.
constexpr size_t CacheLimit = 64;

std::vector<bool> EllipseArea(int width, int height)
{
    const double a = (width - 1) / 2.0 + Widening;
    const double b = (height - 1) / 2.0 + Widening;
    std::vector<bool> area(size_t(width) * size_t(height));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const double u = (x - (width - 1) / 2.0) / a;
            const double v = (y - (height - 1) / 2.0) / b;
            area[size_t(y) * size_t(width) + size_t(x)] = u * u + v * v <= 1.0;
        }
    }
    return area;
}

ShapeMask DrawEllipseMask(int width, int height)
{
    const std::vector<bool> area = EllipseArea(width, height);
    const auto in = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < width && y < height && area[size_t(y) * size_t(width) + size_t(x)];
    };
    ShapeMask mask;
    mask.width = width;
    mask.height = height;
    mask.cells.reserve(area.size());
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const bool edge = !in(x - 1, y) || !in(x + 1, y) || !in(x, y - 1) || !in(x, y + 1);
            mask.cells.push_back(!in(x, y) ? ShapeMask::Outside : edge ? ShapeMask::Outline : ShapeMask::Inside);
        }
    }
    return mask;
}

} // namespace

const ShapeMask& EllipseMask(int width, int height)
{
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

} // namespace platform
