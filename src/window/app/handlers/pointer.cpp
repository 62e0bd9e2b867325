// Editing the points with the mouse on the drawing area, and with the keys
// that stand for it. Mouse positions are paint-box pixels; the table holds
// them with the shift of the last rendering taken off x.
#include "app/lesson_window.h"

#include "controls/paint_box.h"
#include "geometry/labels.h"
#include "interaction/hit_test.h"
#include "interaction/point_edits.h"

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
            removePointAndRedraw(*hit);
        }
        return;
    }
    if (button == Qt::LeftButton) {
        // A ninth point is refused, but the press repaints all the same.
        noteFigureChange();
        if (!interaction::AddPoint(State.PointTable, State.PointCount, geometry::ToStored({x, y}, State.ShiftX))) {
            tellRefusal(QStringLiteral("Kein neuer Punkt: höchstens acht Punkte"));
        }
        redrawScene();
        noteFigureChange();
    }
}

void LessonWindow::removePointAndRedraw(int index)
{
    noteFigureChange();
    interaction::RemovePoint(State.PointTable, State.PointCount, index);
    redrawScene();
    noteFigureChange();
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
// position already, so nothing is repainted; but nothing is carried any
// more, which screen readers hear, even where the last report came after
// that move. The whole drag is one step.
void LessonWindow::releaseOnDrawingArea(Qt::MouseButton, int, int)
{
    const bool dragEnds = State.Dragging;
    State.Dragging = false;
    if (dragEnds) {
        noteFigureChange();
        emit drawingArea->accessibleContentsChanged();
    }
}

// Space at the keyboard pointer is the left button: on empty ground a press
// and a release, which add a point; on a point, S or T a press only, which
// picks it up for the arrow keys to carry, until Space again releases it.
void LessonWindow::clickWithKeyboard(int x, int y)
{
    if (State.Dragging) {
        releaseOnDrawingArea(Qt::LeftButton, x, y);
        return;
    }
    pressOnDrawingArea(Qt::LeftButton, x, y);
    if (!State.Dragging) {
        releaseOnDrawingArea(Qt::LeftButton, x, y);
    }
}

// The keyboard pointer goes where the named point is drawn: S, T (also
// while hidden, as a press there still picks it), or one of the live
// points A to H. Like any move of the pointer, it carries a picked point.
void LessonWindow::pointerToPoint(QChar letter)
{
    int entry = -1;
    if (letter == QLatin1Char('S')) {
        entry = geometry::IndexS;
    } else if (letter == QLatin1Char('T')) {
        entry = geometry::IndexT;
    } else if (IsUserPoint(letter.unicode() - u'A' + 1, State.PointCount)) {
        entry = letter.unicode() - u'A' + 1;
    }
    if (entry >= 0) {
        const geometry::PaintPoint at = geometry::ToPaint(State.PointTable[size_t(entry)], State.ShiftX);
        drawingArea->moveKeyboardPointer(QPoint(at.x, at.y));
    } else {
        tellRefusal(QStringLiteral("Kein Punkt ") + letter);
    }
}

// Delete at the keyboard pointer is the right button; where it deletes
// nothing, the learner hears why.
void LessonWindow::deleteWithKeyboard(int x, int y)
{
    const std::optional<int> hit = interaction::HitAt(State.PointTable, State.PointCount, State.ShiftX, x, y);
    if (!hit) {
        tellRefusal(QStringLiteral("Hier ist kein Punkt zum Löschen"));
    } else if (!IsUserPoint(*hit, State.PointCount)) {
        tellRefusal(geometry::PointLabel(*hit) + QStringLiteral(" bleibt, löschen lassen sich A bis H"));
    } else {
        pressOnDrawingArea(Qt::RightButton, x, y);
        releaseOnDrawingArea(Qt::RightButton, x, y);
    }
}

// Esc has no task on the drawing area: carrying, the learner hears how to
// put the point down.
void LessonWindow::answerEscape()
{
    if (State.Dragging) {
        tellRefusal(QStringLiteral("Esc tut nichts, Leertaste legt ") + geometry::PointLabel(State.HitIndex())
                    + QStringLiteral(" ab"));
    } else {
        tellRefusal(QStringLiteral("Esc tut hier nichts"));
    }
}

// A point carried by the keyboard is put down where it is when the focus
// leaves the drawing area, as releasing the button would.
void LessonWindow::dropKeyboardDrag()
{
    if (State.Dragging) {
        const QPoint at = drawingArea->keyboardPointer();
        releaseOnDrawingArea(Qt::LeftButton, at.x(), at.y());
    }
}
