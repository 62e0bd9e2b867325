#include "geometry/drawn_points.h"

#include "geometry/labels.h"

#include <algorithm>

namespace geometry {

std::vector<DrawnPoint> DrawnPoints(const PointTable& table, int32_t pointCount, const FigureImages& images,
                                    bool secondReflection)
{
    const int count = std::clamp(int(pointCount), 0, MaxPoints);
    std::vector<DrawnPoint> points;
    points.push_back({IndexS, PointLabel(IndexS), table[IndexS]});
    if (secondReflection) {
        points.push_back({IndexT, PointLabel(IndexT), table[IndexT]});
    }
    for (int i = 1; i <= count; ++i) {
        points.push_back({i, PointLabel(i), table[size_t(i)]});
    }
    for (int i = 1; i <= count; ++i) {
        points.push_back({ImageKey(i), ImageLabel(i), images.ImagePoints[size_t(i)]});
    }
    for (int i = 1; secondReflection && i <= count; ++i) {
        points.push_back({SecondImageKey(i), SecondImageLabel(i), images.SecondImagePoints[size_t(i)]});
    }
    return points;
}

} // namespace geometry
