// Undo and redo of the learner's figure, and its picture to take away. The
// steps are figures (interaction/figure_history.h); the handlers that change
// the figure note where a change ends, and going back or forth puts a figure
// into the point table and repaints it the one way every change repaints, so
// that the picture, the table and what screen readers hear follow.
#include "app/lesson_window.h"

#include "geometry/coordinates.h"

#include "controls/paint_box.h"
#include "controls/panel.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include <cmath>

interaction::FigureFrame LessonWindow::frameNow() const
{
    return {State.Origin(), resets_};
}

interaction::Figure LessonWindow::figureNow() const
{
    return interaction::FigureOf(State.PointTable, State.PointCount, frameNow());
}

void LessonWindow::startFigureHistory()
{
    figureHistory_ = interaction::FigureHistory(figureNow());
}

void LessonWindow::noteFigureChange()
{
    figureHistory_.record(figureNow());
}

bool LessonWindow::noteBeforeReset()
{
    noteFigureChange();
    return figureNow() == interaction::StartFigure(State.ScaleFactor, frameNow());
}

// The reset is one step back to the figure before it, unless that was the
// start: a reset that changed nothing keeps what could be redone.
void LessonWindow::noteReset(bool figureWasAtStart)
{
    ++resets_;
    if (figureWasAtStart) {
        figureHistory_.replace(figureNow());
    } else {
        figureHistory_.record(figureNow());
    }
}

void LessonWindow::undoFigureChange()
{
    stepThroughHistory(true);
}

void LessonWindow::redoFigureChange()
{
    stepThroughHistory(false);
}

// A drag under way ends as a release ends it, a sweep as "Stopp" ends it:
// either is then the step to undo. A figure from before a reset comes back
// at its world coordinates inside the drawing area of now.
void LessonWindow::stepThroughHistory(bool back)
{
    if (State.Dragging) {
        const QPoint at = drawingArea->keyboardPointer();
        releaseOnDrawingArea(Qt::LeftButton, at.x(), at.y());
    }
    if (State.SimulationOn) {
        startOrStopSimulation();
    }
    noteFigureChange();
    const geometry::StoredPoint first = geometry::ToStored({0, 0}, State.ShiftX);
    const geometry::StoredPoint last =
        geometry::ToStored({drawingArea->width() - 1, drawingArea->height() - 1}, State.ShiftX);
    const interaction::StoredArea area{first.x, first.y, last.x, last.y};
    const std::optional<interaction::Figure> figure =
        back ? figureHistory_.undo(frameNow(), area) : figureHistory_.redo(frameNow(), area);
    if (!figure) {
        tellRefusal(back ? QStringLiteral("Nichts rückgängig zu machen") : QStringLiteral("Nichts wiederherzustellen"));
        return;
    }
    // Readers hear that it was an undo or a redo, then what it changed.
    tellCause(back ? QStringLiteral("rückgängig") : QStringLiteral("wiederhergestellt"));
    interaction::PutFigure(*figure, State.PointTable, State.PointCount);
    // Readers hear where S and T went as well as the points.
    notePlacesSetAnew();
    redrawScene();
}

// The part of the back buffer that the drawing area shows (the table may
// cover the rest), in the screen's device pixels. It holds neither the
// focus ring nor the cross-hair, which the paint box draws over it. The
// canvas rasterizes by its own pixel rules and keeps no shapes, so there is
// no drawing to offer as SVG beside the image: one would be a second
// rendering that looks otherwise. Qt offers the image as PNG (and in the
// window system's own image formats) when another program asks for it.
void LessonWindow::copyPicture()
{
    const QImage& buffer = backBuffer();
    const double ratio = buffer.devicePixelRatio();
    const QRect shown(0, 0, int(std::ceil(drawingArea->width() * ratio)),
                      int(std::ceil(drawingArea->height() * ratio)));
    QImage picture = buffer.copy(shown & buffer.rect());
    // Its pixels are the screen's; how large one is, is for the program
    // that takes it in.
    picture.setDevicePixelRatio(1.0);
    auto* data = new QMimeData;
    data->setImageData(picture);
    QGuiApplication::clipboard()->setMimeData(data);
    say(QStringLiteral("Bild der Zeichenfläche kopiert"));
}
