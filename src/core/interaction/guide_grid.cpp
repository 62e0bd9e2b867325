#include "interaction/guide_grid.h"

namespace interaction {

std::vector<QLine> GuideGridLines(int width, int height)
{
    std::vector<QLine> lines;
    for (int x = GuideSpacing; x == GuideSpacing || x <= width; x += GuideSpacing) {
        lines.emplace_back(x, 1, x, height);
    }
    for (int y = GuideSpacing; y == GuideSpacing || y <= height; y += GuideSpacing) {
        lines.emplace_back(1, y, width, y);
    }
    return lines;
}

} // namespace interaction
