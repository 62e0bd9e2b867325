/*
 * Renders scenes into one back buffer that is kept until the panel size changes.
 */
#include "geometry/renderer.h"

#include "platform/canvas.h"

namespace geometry {

Renderer::Result Renderer::render(const SceneInputs& inputs)
{
    ++renderings_;
    const QSize panel(inputs.panelWidth, inputs.panelHeight);
    if (backBuffer_.size() != panel) {
        backBuffer_ = QImage(panel, QImage::Format_RGB32);
    }
    platform::Canvas canvas(backBuffer_);
    Result result;
    result.scene = Darstellungx(canvas, inputs, background_);
    result.changedArea = background_.changedArea();
    return result;
}

QImage& Renderer::drawOver()
{
    // Pixels written through the returned image bypass background_, so what it remembers of the
    // buffer no longer holds.
    background_.invalidate();
    return backBuffer_;
}

} // namespace geometry
