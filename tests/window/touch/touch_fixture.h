#pragma once

#include "window_fixture.h"

#include "controls/paint_box.h"

#include <QPointingDevice>
#include <QTest>
#include <QWidget>

// A touch screen for Qt's touch events, made once for the whole test.
inline QPointingDevice* TouchScreen()
{
    static QPointingDevice* const device = QTest::createTouchDevice(QInputDevice::DeviceType::TouchScreen);
    return device;
}

// One finger (id 0) tapping `widget` at `at`, widget pixels.
inline void Tap(QWidget* widget, QPoint at)
{
    QTest::touchEvent(widget, TouchScreen()).press(0, at, widget);
    QTest::touchEvent(widget, TouchScreen()).release(0, at, widget);
}

// Empty ground in the upper left of the drawing area, far from S and T and
// farther than a finger's reach from each other.
inline QPoint EmptyGround(int i)
{
    return {40 + 60 * i, 60 + (i % 2) * 50};
}

// Places `count` points with left clicks on empty ground.
inline void PlacePoints(LessonWindow& window, int count)
{
    for (int i = 0; i < count; ++i) {
        QTest::mouseClick(window.drawingArea, Qt::LeftButton, {}, EmptyGround(i));
    }
}

