// The coordinate table under the drawing area.
#include "app/tfinter.h"

#include "platform/panel.h"

#include <QCheckBox>

void TFInter::FillTable(const geometry::RenderContext&) {}
void TFInter::B3Click() {}
void TFInter::SG1DrawCell(QPainter&, int, int, const QRect&) {}

// Only the paint box's height changes: no reset, no read-back.
void TFInter::CB7Click()
{
    P18->setVisible(CB7->isChecked());
}

void TFInter::D3Click() {}
