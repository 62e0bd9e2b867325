// The button D1 draws a guide grid over the picture on the screen, which
// stays there until the next rendering replaces the whole picture.
#include "app/lesson_window.h"

#include "interaction/guide_grid.h"
#include "canvas/canvas.h"
#include "widgets/paint_box.h"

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

// While the grid is drawn the button reads "Abbruch". The gaps of the
// dotted lines leave the picture under them as it is.
void LessonWindow::drawGuideGridOn(canvas::Canvas& canvas)
{
    State.DrawReady = false;
    guideGridButton->setText(QStringLiteral("Abbruch"));
    canvas.setBackgroundMode(canvas::BackgroundMode::Transparent);
    if (State.GridOn) {
        canvas.setPenColour(canvas::colour::Silver);
        canvas.setPenStyle(canvas::PenStyle::Dotted);
        for (const QLine& line : interaction::GuideGridLines(drawingArea->width(), drawingArea->height())) {
            canvas.line(line.x1(), line.y1(), line.x2(), line.y2());
        }
        canvas.setPenStyle(canvas::PenStyle::Solid);
        canvas.setPenColour(canvas::colour::Black);
    }
    State.DrawReady = true;
    guideGridButton->setText(QStringLiteral("Darstellung"));
}
