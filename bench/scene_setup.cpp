#include "scene_setup.h"

#include "app/tfinter.h"
#include "platform/panel.h"

#include <QCheckBox>

namespace bench {

bool SizeDrawingArea(TFInter& window, QSize drawingArea)
{
    window.show();
    const QSize around = window.size() - window.P12->size();
    window.resize(drawingArea + around);
    return window.P12->size() == drawingArea;
}

void SetFigure(TFInter& window, std::span<const geometry::StoredPoint> points, bool coarseGrid, bool fineGrid,
               bool axes)
{
    for (QCheckBox* box : {window.CB1, window.CB2, window.CB3}) {
        box->setChecked(true);
    }
    window.State.GridOn = coarseGrid;
    window.State.FineGridOn = fineGrid;
    window.State.AxesOn = axes;
    window.State.PointCount = int32_t(points.size());
    for (size_t i = 0; i < points.size(); ++i) {
        window.State.PointTable[i + 1] = points[i];
    }
    window.Darstellung();
}

} // namespace bench
