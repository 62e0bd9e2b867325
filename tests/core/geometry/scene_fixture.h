#pragma once

#include "geometry/frame.h"
#include "geometry/renderer.h"

#include <QImage>
#include <QList>

// The scene at the window's design size (drawing panel and paint box
// 826 x 672, so ShiftX 50, S stored at (336, 336), T at (370, 370)) with
// the fine grid and the axes, the given points and check boxes.
inline geometry::SceneInputs Scene(const QList<geometry::StoredPoint>& points, bool mirrorLines,
                                   bool secondReflection, bool showTranslation, double ratio = 1.0)
{
    geometry::SceneInputs inputs;
    inputs.sizes = {826, 672, 826, 672};
    inputs.scaleFactor = geometry::ScaleFactorFor(826, 672);
    inputs.devicePixelRatio = ratio;
    geometry::ResetPointTable(inputs.table, inputs.pointCount, inputs.scaleFactor);
    inputs.layers = {false, true, true};
    inputs.options = {mirrorLines, secondReflection, showTranslation};
    inputs.pointCount = int32_t(points.size());
    for (int i = 0; i < points.size(); ++i) {
        inputs.table[size_t(i) + 1] = points[i];
    }
    return inputs;
}

// The picture a fresh renderer gives.
inline QImage Rendered(const geometry::SceneInputs& inputs)
{
    geometry::Renderer renderer;
    renderer.render(inputs);
    return renderer.backBuffer();
}
