/*
 * Renders one scene in a fixed order: frame, background, images, figure, then the cache's finish
 * step.
 */
#include "geometry/scene.h"

#include "geometry/figure.h"
#include "geometry/frame.h"

namespace geometry {

SceneFrame FrameFor(const SceneInputs& inputs)
{
    SceneFrame frame;
    frame.sizes = inputs.sizes;
    frame.Origin = OriginFor(inputs.scaleFactor);
    // ShiftX() later recovers the shift as AxisX - Origin.
    frame.AxisX = frame.Origin + ShiftFor(inputs.sizes.panelWidth, frame.Origin);
    return frame;
}

SceneResult DrawScene(canvas::Canvas& canvas, const SceneInputs& inputs, BackgroundCache& background)
{
    SceneResult result{FrameFor(inputs), {}};
    background.lay(canvas, {result.frame, inputs.layers, inputs.devicePixelRatio});
    result.images = ReflectFigure(inputs.table, inputs.pointCount, inputs.options.secondReflection);
    // The context refers to the table and images without copying them, so result.images must be
    // filled before DrawFigure reads it.
    const RenderContext context{canvas, result.frame, inputs.options, inputs.table, result.images};
    DrawFigure(context, inputs.pointCount);
    background.finish(canvas);
    return result;
}

} // namespace geometry
