#pragma once

#include "interaction/touch_gesture.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <QtGui/qtguiglobal.h>

#include <functional>
#include <optional>

class QMouseEvent;
class QTabletEvent;
class QTouchEvent;

namespace widgets {
class PaintBox;
}

namespace touch {

// Fingers and pens on the drawing area, as a way of their own beside the
// mouse. It watches the paint box's events: one finger on a touch screen
// at a time goes through interaction::TouchGesture (a tap adds, a finger
// within reach carries, a hold deletes, with its sign drawn on the box), and
// a pen is reported as a mouse whose barrel button, or its eraser, is the
// right button. Positions are paint-box pixels.
//
// The box takes the touch itself, so Qt makes no mouse events of it; mouse
// events that a system or Qt makes of a touch or a pen anyway are dropped
// once the box has seen one, so that nothing acts twice. The mouse's own
// events pass untouched. Touch pads are left to the system, which moves the
// mouse with them.
class TouchInput : public QObject {
    Q_OBJECT

public:
    // What a finger at a place takes, from the window that knows the points.
    using TargetAt = std::function<std::optional<interaction::TouchTarget>(geometry::PaintPoint)>;

    TouchInput(widgets::PaintBox* box, TargetAt targetAt);

    // How often a hold looks at the clock and redraws its ring.
    static constexpr int TickMs = 16;

signals:
    void pickedUp(int entry);
    void carried(int x, int y); // where the entry taken is drawn now
    void putDown();
    void tapped(int x, int y);
    void held(int entry); // a hold's time is up: delete the entry
    void penPressed(Qt::MouseButton button, int x, int y);
    void penMoved(int x, int y);
    void penReleased(Qt::MouseButton button, int x, int y);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool takeTouch(QTouchEvent* event);
#if QT_CONFIG(tabletevent)
    bool takeTablet(QTabletEvent* event);
#endif
    bool dropsMouse(const QMouseEvent* event) const;
    void fingerDown(geometry::PaintPoint at);
    void endUnfinishedTouch();
    void act(const interaction::TouchAction& action);
    void tickHold();
    void showHold();

    static constexpr int NoFinger = -1;
    static constexpr int FingerGone = -2; // lifted while other fingers stay down

    widgets::PaintBox* box_;
    TargetAt targetAt_;
    interaction::TouchGesture gesture_;
    QElapsedTimer clock_;
    QTimer holdTimer_;
    int finger_ = NoFinger; // the id of the finger the gesture follows
    bool touchSeen_ = false;
    Qt::MouseButton penButton_ = Qt::NoButton;
};

} // namespace touch
