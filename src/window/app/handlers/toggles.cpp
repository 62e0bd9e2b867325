// The tool buttons of the top bar and the option controls that redraw.
#include "app/tfinter.h"

#include <QCheckBox>

// Coarse grid. Turning one grid on turns the other off.
void TFInter::S4C()
{
    State.GridOn = !State.GridOn;
    if (State.GridOn) {
        State.FineGridOn = false;
    }
    Darstellung();
}

// Fine grid.
void TFInter::miC()
{
    State.FineGridOn = !State.FineGridOn;
    if (State.FineGridOn) {
        State.GridOn = false;
    }
    Darstellung();
}

// Both axes buttons toggle the same flag.
void TFInter::ksclick()
{
    State.AxesOn = !State.AxesOn;
    Darstellung();
}

// Repaints also while the window configures itself: the script's tick of
// CB1 shows at once.
void TFInter::CB1Click()
{
    Darstellung();
}

// The radio buttons choose the axis of the animation, which reads them at
// each tick; selecting one repaints the unchanged figure.
void TFInter::r1Click()
{
    if (!State.Configuring) {
        Darstellung();
    }
}

// The edits carry nothing for this lesson.
void TFInter::E1Change() {}
