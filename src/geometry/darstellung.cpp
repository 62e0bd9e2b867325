// The repaint: the whole scene rendered into the back buffer, then shown in
// one piece by the paint box.
#include "app/tfinter.h"

#include "geometry/figure.h"
#include "geometry/render_context.h"
#include "platform/canvas.h"
#include "platform/paint_box.h"
#include "platform/panel.h"

#include <QCheckBox>

void TFInter::Darstellung()
{
    ++Renderings;
    if (BackBuffer.size() != P12->size()) {
        BackBuffer = QImage(P12->size(), QImage::Format_RGB32);
    }
    platform::Canvas canvas(BackBuffer);
    Darstellungx(canvas);
    // The paint event copies the finished image; nothing reaches the screen
    // before it is complete.
    PaintBox1->update();
}

void TFInter::Darstellungx(platform::Canvas& canvas)
{
    geometry::RenderContext context{canvas, State.PointTable};
    context.panelWidth = P12->width();
    context.panelHeight = P12->height();
    context.paintWidth = PaintBox1->width();
    context.paintHeight = PaintBox1->height();
    context.Origin = State.Origin();
    context.mirrorLines = CB1->isChecked();
    context.secondReflection = CB2->isChecked();
    context.showTranslation = CB3->isChecked();
    State.ShiftX = geometry::ShiftFor(P12->width(), context.Origin);
    context.AxisX = context.Origin + State.ShiftX;
    SceneBackground.draw(context, {State.GridOn, State.FineGridOn, State.AxesOn});
    geometry::DrawFigure(context, State.PointCount);
    FillTable(context);
    SceneBackground.finish(canvas);
}
