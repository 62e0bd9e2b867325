/*
 * Recognises the figure in a screenshot by counting pixels of an exact colour, in a small square
 * around each expected place or over the whole image. Places are paint-box positions and are
 * shifted to client pixels before counting.
 */
#include "frame_figure.h"

#include "lesson_window.h"

#include <QRect>

namespace e2e::frame {

namespace {
int Count(const QImage& image, const QRect& area, const QColor& colour)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QPoint at(x, y);
            count += image.rect().contains(at) && SameColour(image.pixel(at), colour) ? 1 : 0;
        }
    }
    return count;
}
} // namespace

bool MarkerAt(const QImage& image, QPoint at, const QColor& colour)
{
    // For A at (486, 236) the square spans x 482 to 490 and y 259 to 267; 12 of its 81 pixels must
    // match.
    return Count(image, QRect(LessonWindow::paintBoxPoint(at.x() - 4, at.y() - 4), QSize(9, 9)), colour) >= 12;
}

bool FigureDrawn(const QImage& image)
{
    for (int i = 0; i < 3; ++i) {
        if (!MarkerAt(image, PointsPlaced[i], Red) || !MarkerAt(image, ImagesOfThem[i], Green)) {
            return false;
        }
    }
    return true;
}

// Not the opposite of FigureDrawn: with one point missing, both are false.
bool FigureGone(const QImage& image)
{
    for (const QPoint at : PointsPlaced) {
        if (MarkerAt(image, at, Red)) {
            return false;
        }
    }
    return true;
}

bool LaidOutAfresh(const QImage& image)
{
    const int x = image.width() - 3;
    return image.width() > 100 && SameColour(image.pixel(x, 100), PanelGrey)
        && SameColour(image.pixel(x, image.height() - 3), PanelGrey) && Count(image, image.rect(), Red) == 0;
}

} // namespace e2e::frame
