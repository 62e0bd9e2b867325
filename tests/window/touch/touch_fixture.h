#pragma once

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
