// A finger on the drawing area, through touch::TouchInput, which follows
// one finger with the core's touch rules and asks for these steps. They
// share the mouse's state (Dragging, HitIndex) and its handlers, so that a
// finger's step is a mouse's step for the picture, the history and screen
// readers. Positions are paint-box pixels.
#include "app/lesson_window.h"

#include "interaction/touch_rules.h"

#include <QCheckBox>

std::optional<interaction::TouchTarget> LessonWindow::touchTargetAt(geometry::PaintPoint at) const
{
    const std::optional<int> entry = interaction::TouchedEntry(State.PointTable, State.PointCount,
                                                               secondReflectionCheck->isChecked(), State.ShiftX,
                                                               at.x, at.y);
    if (!entry) {
        return std::nullopt;
    }
    const bool deletable = *entry >= 1 && *entry <= State.PointCount;
    return interaction::TouchTarget{*entry, geometry::ToPaint(State.PointTable[size_t(*entry)], State.ShiftX),
                                    deletable};
}

// A tap on ground that no entry's reach covers is the left click there.
void LessonWindow::tapOnDrawingArea(int x, int y)
{
    pressOnDrawingArea(Qt::LeftButton, x, y);
    releaseOnDrawingArea(Qt::LeftButton, x, y);
}

// A carry of the mouse or the keyboard under way ends first, as its own step.
void LessonWindow::pickUpByTouch(int entry)
{
    if (State.Dragging) {
        releaseOnDrawingArea(Qt::LeftButton, 0, 0);
    }
    State.HitIndex() = entry;
    State.Dragging = true;
}

// Undo ends a carry as a release would; the finger then carries nothing.
void LessonWindow::carryByTouch(int x, int y)
{
    if (State.Dragging) {
        moveOnDrawingArea(x, y);
    }
}

void LessonWindow::putDownByTouch()
{
    if (State.Dragging) {
        releaseOnDrawingArea(Qt::LeftButton, 0, 0);
    }
}

// Only the point the finger still holds goes: an undo or a reset in the
// middle of the hold has let go of it.
void LessonWindow::deleteByHold(int entry)
{
    if (!State.Dragging || State.HitIndex() != entry || entry < 1 || entry > State.PointCount) {
        return;
    }
    State.Dragging = false;
    removePointAndRedraw(entry);
}
