// The tool buttons, check boxes, radio buttons, sliders and the button D1.
#include "app/tfinter.h"

void TFInter::ksclick() {}
void TFInter::miC() {}
void TFInter::S4C() {}
void TFInter::CB1Click() {}
void TFInter::r1Click() {}
void TFInter::TB1C() {}
void TFInter::TB2C() {}
void TFInter::TB3C() {}
void TFInter::TB4C() {}
void TFInter::TB6C() {}
void TFInter::TB7C() {}
void TFInter::TB8C() {}
void TFInter::S13C() {}
void TFInter::S15C() {}
void TFInter::S17C() {}
void TFInter::S22C() {}
void TFInter::S24C() {}
void TFInter::S26C() {}
void TFInter::Rx8BC() {}
void TFInter::E1Change() {}
void TFInter::B1C() {}
void TFInter::Button1Clickx(platform::Canvas&) {}
