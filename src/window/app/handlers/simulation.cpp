// The animation of the centre S. The timer ticks exactly while SimulationOn
// is set: only the start gives it a delay, and every stop sets the delay to 0.
#include "app/lesson_window.h"

#include "accessibility/announcer.h"
#include "accessibility/picture_accessible.h"
#include "controls/paint_box.h"
#include "controls/spin_edit.h"
#include "controls/timer.h"
#include "interaction/sweep.h"

#include <QPushButton>
#include <QRadioButton>

// Starts or stops the run. Nothing else is reset: a new run goes on from
// where S stands, in the sense the last tick left. A run from start to stop
// is one step of the figure's history.
void LessonWindow::startOrStopSimulation()
{
    noteFigureChange();
    State.SimulationOn = !State.SimulationOn;
    if (State.SimulationOn) {
        animationTimer->setInterval(delayEdit->value());
        simulationButton->setText(QStringLiteral("Stopp"));
    } else {
        animationTimer->setInterval(0);
        simulationButton->setText(QStringLiteral("Simulation"));
    }
    // The caption's change alone reaches no reader in words (announcer.h);
    // the sweep moved S untold, so its stop says where S and the images
    // stand.
    QString told = simulationButton->text();
    if (!State.SimulationOn) {
        const widgets::PictureContents picture = pictureForScreenReaders();
        if (const widgets::PictureItem* s = picture.item(geometry::IndexS)) {
            told += QStringLiteral(". S steht bei ") + s->place + picture.imagesOf(*s);
        }
    }
    say(told);
}

// One step of S by StepWidth pixels. The axis is read from the radio buttons
// at every tick, so switching them turns the run at the next one.
void LessonWindow::stepSimulation()
{
    const interaction::SweepAxis axis = horizontalSweepRadio->isChecked() ? interaction::SweepAxis::Horizontal
                                                                          : interaction::SweepAxis::Vertical;
    const interaction::SweepArea area{drawingArea->width(), drawingArea->height(), State.ShiftX};
    const interaction::SweepState next = interaction::SweepStep(
        {State.PointTable[geometry::IndexS], State.MoveForward}, State.StepWidth, axis, area);
    State.PointTable[geometry::IndexS] = next.centre;
    State.MoveForward = next.moveForward;
    redrawScene();
}

// The delay (milliseconds) holds from now on while running; while stopped
// the next start reads it.
void LessonWindow::applyDelay()
{
    if (animationTimer->interval() != 0) {
        animationTimer->setInterval(delayEdit->value());
    }
}

// The step width (pixels) is used from the next tick, running or not.
void LessonWindow::applyStepWidth()
{
    State.StepWidth = stepWidthEdit->value();
}
