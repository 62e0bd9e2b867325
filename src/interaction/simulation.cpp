// The animation of the centre S.
#include "app/tfinter.h"

void TFInter::S2C() {}
void TFInter::Timer1Timer() {}
void TFInter::Rx1C() {}
void TFInter::Rx2C() {}
