// The tool buttons of the top bar and the option controls that redraw.
#include "app/lesson_window.h"

#include <QCheckBox>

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

// Repaints also while the window configures itself: the script's tick of
// the mirror lines shows at once.
void LessonWindow::CB1Click()
{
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

// The edits carry nothing for this lesson.
void LessonWindow::E1Change() {}
