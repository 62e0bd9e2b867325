#pragma once

#include "app/lesson_window.h"

#include <QCoreApplication>
#include <QPoint>
#include <QTest>

// Shows the window and lets the repaints of its first layout run, so that a
// test counts only the renderings of what it does itself.
inline bool ShowSettled(LessonWindow& window)
{
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        return false;
    }
    QCoreApplication::processEvents();
    return true;
}

// The paint-box pixel at which entry `index` of the point table is drawn.
inline QPoint DrawnAt(const LessonWindow& window, int index)
{
    const geometry::StoredPoint entry = window.State.PointTable[index];
    return {entry.x + window.State.ShiftX, entry.y};
}
