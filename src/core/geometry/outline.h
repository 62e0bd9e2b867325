#pragma once

#include <utility>
#include <vector>

namespace geometry {

// The edges (pairs of point numbers, 1-based) that outline n points drawn
// in table order: none for fewer than two, the one segment 1-2 for two, and
// a closed polygon 1-2, 2-3, ..., n-1 for three or more.
std::vector<std::pair<int, int>> OutlineEdges(int n);

} // namespace geometry
