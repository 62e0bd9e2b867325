// The tool buttons of the title bar, and the radio buttons.
#include "app/lesson_window.h"

namespace {
// A layer's new state in words, and the other layer it switched off, for
// screen readers: a toggle button's state alone reaches Orca 43 late, as
// the button still shows itself pressed while Space is held.
QString LayerWords(const QString& layer, bool on, const QString& alsoOff = QString())
{
    return layer + (on ? QStringLiteral(" ein") : QStringLiteral(" aus"))
         + (alsoOff.isEmpty() ? QString() : QStringLiteral(", ") + alsoOff + QStringLiteral(" aus"));
}
} // namespace

// Coarse grid. Turning one grid on turns the other off.
void LessonWindow::toggleCoarseGrid()
{
    State.GridOn = !State.GridOn;
    const bool otherOff = State.GridOn && State.FineGridOn;
    if (State.GridOn) {
        State.FineGridOn = false;
    }
    redrawScene();
    say(LayerWords(QStringLiteral("Gitter"), State.GridOn, otherOff ? QStringLiteral("Feines Gitter") : QString()));
}

// Fine grid.
void LessonWindow::toggleFineGrid()
{
    State.FineGridOn = !State.FineGridOn;
    const bool otherOff = State.FineGridOn && State.GridOn;
    if (State.FineGridOn) {
        State.GridOn = false;
    }
    redrawScene();
    say(LayerWords(QStringLiteral("Feines Gitter"), State.FineGridOn, otherOff ? QStringLiteral("Gitter") : QString()));
}

// Both axes buttons toggle the same flag.
void LessonWindow::toggleAxes()
{
    State.AxesOn = !State.AxesOn;
    redrawScene();
    say(LayerWords(QStringLiteral("Achsen"), State.AxesOn));
}

// The radio buttons choose the axis of the animation, which reads them at
// each tick; selecting one repaints the unchanged figure.
void LessonWindow::redrawForRadioChoice()
{
    if (!State.Configuring) {
        redrawScene();
    }
}
