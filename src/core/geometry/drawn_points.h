#pragma once

#include "geometry/point_table.h"
#include "geometry/render_context.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace geometry {

// A point with a marker and a name in the picture. Its key stays the same
// while it is drawn, whatever it is dragged to or called after a deletion
// renames it: the entry for S, T and A to H, ImageKey(i) and
// SecondImageKey(i) for the images of user point i.
struct DrawnPoint {
    int key = 0;
    QString label;
    StoredPoint at;
    int layer = 0; // the higher, the later the figure marks it: what lies on top
};

constexpr int ImageKey(int i)
{
    return 10 + i;
}

constexpr int SecondImageKey(int i)
{
    return 20 + i;
}

// The points the scene draws, in the order they are read out: S, T while
// the second reflection shows, the live points A to H, their images A' to H'
// in S, and with the second reflection their images A" to H" in T. The
// figure marks them the other way round (the second images first, T last),
// which their layers tell.
std::vector<DrawnPoint> DrawnPoints(const PointTable& table, int32_t pointCount, const FigureImages& images,
                                    bool secondReflection);

} // namespace geometry
