// The button D1 draws a guide grid over the picture on the screen, which
// stays there until the next rendering replaces the whole picture.
#include "app/lesson_window.h"

#include "canvas/canvas.h"
#include "controls/paint_box.h"
#include "interaction/guide_grid.h"

#include <QPushButton>

// Qt lets the paint box draw only in its paint event, which shows the back
// buffer as it stands; so the grid goes into the image on the screen and
// the paint box is asked to show it again. No rendering: the grid stays
// until the next one, which lays the whole background down again.
void LessonWindow::drawGuideGrid()
{
    canvas::Canvas screen(SceneRenderer.drawOver());
    drawGuideGridOn(screen);
    drawingArea->update();
}

// The guide grid appears only over the coarse grid.
void LessonWindow::drawGuideGridOn(canvas::Canvas& canvas)
{
    // The lesson marks the button busy while it draws, captioned "Abbruch"
    // (cancel); the grid is drawn within this call, so no one sees either.
    State.DrawReady = false;
    guideGridButton->setText(QStringLiteral("Abbruch"));
    if (State.GridOn) {
        interaction::DrawGuideGrid(canvas, drawingArea->width(), drawingArea->height());
    }
    State.DrawReady = true;
    guideGridButton->setText(QStringLiteral("Darstellung"));
}
