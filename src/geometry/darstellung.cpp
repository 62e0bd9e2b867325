// The repaint: the whole scene rendered into the back buffer, then shown in
// one piece by the paint box.
#include "app/tfinter.h"

#include "platform/paint_box.h"
#include "platform/panel.h"

void TFInter::Darstellung()
{
    ++Renderings;
    if (BackBuffer.size() != P12->size()) {
        BackBuffer = QImage(P12->size(), QImage::Format_RGB32);
    }
    BackBuffer.fill(Qt::white);
    State.ShiftX = geometry::ShiftFor(P12->width(), State.Origin());
    PaintBox1->update();
}

void TFInter::Darstellungx(platform::Canvas&) {}
