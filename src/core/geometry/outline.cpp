/*
 * Pairs neighbouring points in order; the closing edge needs three, since for two it would only
 * retrace 1-2.
 */
#include "geometry/outline.h"

namespace geometry {

std::vector<std::pair<int, int>> OutlineEdges(int n)
{
    std::vector<std::pair<int, int>> edges;
    for (int i = 1; i < n; ++i) {
        edges.emplace_back(i, i + 1);
    }
    if (n >= 3) {
        edges.emplace_back(n, 1);
    }
    return edges;
}

} // namespace geometry
