// The coordinate table under the drawing area.
#include "app/tfinter.h"

void TFInter::FillTable(const geometry::RenderContext&) {}
void TFInter::B3Click() {}
void TFInter::SG1DrawCell(QPainter&, int, int, const QRect&) {}
void TFInter::CB7Click() {}
void TFInter::D3Click() {}
