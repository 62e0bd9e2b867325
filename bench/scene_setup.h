#pragma once

#include <QSize>

#include <span>

class TFInter;

namespace geometry {
struct StoredPoint;
}

namespace bench {

// Sizes the window so that its drawing panel P12 is `drawingArea`; false
// when the platform would not allow it.
bool SizeDrawingArea(TFInter& window, QSize drawingArea);

// Places the user points (stored pixels), ticks CB1 to CB3 and shows the
// grids and axes asked for.
void SetFigure(TFInter& window, std::span<const geometry::StoredPoint> points, bool coarseGrid, bool fineGrid,
               bool axes);

} // namespace bench
