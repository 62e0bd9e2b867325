// Editing the points with the mouse on the drawing area. Mouse positions are
// paint-box pixels; the table holds them with the shift of the last
// rendering taken off x.
#include "app/lesson_window.h"

#include "interaction/hit_test.h"
#include "interaction/point_edits.h"
#include "widgets/paint_box.h"

namespace {
bool IsUserPoint(int index, int32_t pointCount)
{
    return index >= 1 && index <= pointCount;
}
} // namespace

// A button went down at paint-box (x, y). A left press on an entry only
// picks it up: the picture does not change until the pointer moves.
void LessonWindow::pressOnDrawingArea(Qt::MouseButton button, int x, int y)
{
    const std::optional<int> hit = interaction::HitAt(State.PointTable, State.PointCount, State.ShiftX, x, y);
    if (hit) {
        State.HitIndex() = *hit;
        if (button == Qt::LeftButton) {
            State.Dragging = true;
        } else if (button == Qt::RightButton && IsUserPoint(*hit, State.PointCount)) {
            interaction::RemovePoint(State.PointTable, State.PointCount, *hit);
            redrawScene();
        }
        return;
    }
    if (button == Qt::LeftButton) {
        // A ninth point is refused, but the press repaints all the same.
        interaction::AddPoint(State.PointTable, State.PointCount, geometry::ToStored({x, y}, State.ShiftX));
        redrawScene();
    }
}

// The pointer moved to paint-box (x, y), which lies outside the box when a
// held button drags it beyond the edge; the dragged entry follows unclamped.
void LessonWindow::moveOnDrawingArea(int x, int y)
{
    if (State.Dragging) {
        // The picked index shares its cell with the script position, which
        // a resize in the middle of the drag rewrites; MoveEntry ignores an
        // index outside the table.
        interaction::MoveEntry(State.PointTable, State.HitIndex(), geometry::ToStored({x, y}, State.ShiftX));
        redrawScene();
        return;
    }
    const bool overPoint = interaction::OverHandPoint(State.PointTable, State.PointCount, State.ShiftX, x, y);
    const Qt::CursorShape wanted = overPoint ? Qt::PointingHandCursor : Qt::ArrowCursor;
    if (drawingArea->cursor().shape() == wanted) {
        return;
    }
    if (overPoint) {
        drawingArea->setCursor(Qt::PointingHandCursor);
    } else {
        drawingArea->unsetCursor();
    }
}

// Any button coming up ends a drag. The last move has drawn the final
// position already, so nothing is repainted.
void LessonWindow::releaseOnDrawingArea(Qt::MouseButton, int, int)
{
    State.Dragging = false;
}
