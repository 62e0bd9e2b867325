// Editing the points with the mouse on the drawing area.
#include "app/tfinter.h"

void TFInter::PB1MD(Qt::MouseButton, int, int) {}
void TFInter::PB1MM(int, int) {}
void TFInter::PB1MU(Qt::MouseButton, int, int) {}
