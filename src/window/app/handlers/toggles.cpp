// The tool buttons of the title bar, and the radio buttons.
#include "app/lesson_window.h"

// Coarse grid. Turning one grid on turns the other off.
void LessonWindow::toggleCoarseGrid()
{
    State.GridOn = !State.GridOn;
    if (State.GridOn) {
        State.FineGridOn = false;
    }
    redrawScene();
}

// Fine grid.
void LessonWindow::toggleFineGrid()
{
    State.FineGridOn = !State.FineGridOn;
    if (State.FineGridOn) {
        State.GridOn = false;
    }
    redrawScene();
}

// Both axes buttons toggle the same flag.
void LessonWindow::toggleAxes()
{
    State.AxesOn = !State.AxesOn;
    redrawScene();
}

// The radio buttons choose the axis of the animation, which reads them at
// each tick; selecting one repaints the unchanged figure.
void LessonWindow::redrawForRadioChoice()
{
    if (!State.Configuring) {
        redrawScene();
    }
}
