// The repaint: the whole scene rendered into the back buffer, then shown in
// one piece by the paint box.
#include "app/tfinter.h"

#include "widgets/paint_box.h"
#include "widgets/panel.h"

#include <QCheckBox>

namespace {
// The scene as the controls and the shared state show it now.
geometry::SceneInputs SceneNow(const LessonWindow& w)
{
    geometry::SceneInputs inputs;
    inputs.panelWidth = w.P12->width();
    inputs.panelHeight = w.P12->height();
    inputs.paintWidth = w.PaintBox1->width();
    inputs.paintHeight = w.PaintBox1->height();
    inputs.scaleFactor = w.State.ScaleFactor;
    inputs.devicePixelRatio = w.PaintBox1->devicePixelRatioF();
    inputs.layers = {w.State.GridOn, w.State.FineGridOn, w.State.AxesOn};
    inputs.options = {w.CB1->isChecked(), w.CB2->isChecked(), w.CB3->isChecked()};
    inputs.table = w.State.PointTable;
    inputs.pointCount = w.State.PointCount;
    return inputs;
}
} // namespace

void LessonWindow::redrawScene()
{
    const geometry::Renderer::Result rendered = SceneRenderer.render(SceneNow(*this));
    // The pointer and the animation work with the shift of the last rendering.
    State.ShiftX = rendered.scene.frame.ShiftX();
    fillTable(rendered.scene);
    // The paint event copies the finished image; nothing reaches the screen
    // before it is complete. Only the part that changed needs copying: on a
    // drag step or an animation tick that is the figure's neighbourhood.
    PaintBox1->update(rendered.changed);
}
