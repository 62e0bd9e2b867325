/*
 * Collects the figure's marked points into one list in reading order, each with a stable key, its
 * label, its stored position and a layer. The layer carries the marking order separately, so a
 * point's place in the list says nothing about what covers it.
 */
#include "geometry/drawn_points.h"

#include "geometry/labels.h"

#include <algorithm>

namespace geometry {

namespace {
// The order in which the figure marks its points.
enum Layer { SecondImageLayer, ImageLayer, UserPointLayer, CentreSLayer, CentreTLayer };
} // namespace

std::vector<DrawnPoint> DrawnPoints(const PointTable& table, int32_t pointCount, const FigureImages& images,
                                    bool secondReflection)
{
    // Keeps the indices below inside the arrays; a negative count leaves just the centres.
    const int count = std::clamp(int(pointCount), 0, MaxPoints);
    std::vector<DrawnPoint> points;
    points.push_back({IndexS, PointLabel(IndexS), table[IndexS], CentreSLayer});
    if (secondReflection) {
        points.push_back({IndexT, PointLabel(IndexT), table[IndexT], CentreTLayer});
    }
    for (int i = 1; i <= count; ++i) {
        points.push_back({i, PointLabel(i), table[size_t(i)], UserPointLayer});
    }
    for (int i = 1; i <= count; ++i) {
        points.push_back({ImageKey(i), ImageLabel(i), images.ImagePoints[size_t(i)], ImageLayer});
    }
    // Without the second reflection the loop ends before its first pass. With it, two user points
    // give eight entries, the last with key 22.
    for (int i = 1; secondReflection && i <= count; ++i) {
        points.push_back(
            {SecondImageKey(i), SecondImageLabel(i), images.SecondImagePoints[size_t(i)], SecondImageLayer});
    }
    return points;
}

} // namespace geometry
