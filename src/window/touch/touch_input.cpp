#include "touch/touch_input.h"

#include "controls/hold_sign.h"
#include "controls/paint_box.h"

#include <QMouseEvent>
#include <QPointingDevice>
#include <QTabletEvent>
#include <QTouchEvent>

#include <cmath>

namespace touch {

namespace {
geometry::PaintPoint Pixel(QPointF at)
{
    return {int(std::floor(at.x())), int(std::floor(at.y()))};
}

// The pen's tip is the left button; a barrel button held as the tip comes
// down, or the eraser's end, is the right one. Systems name the barrel
// buttons differently (middle or right, X11 also extra ones), so any button
// beside the tip counts.
#if QT_CONFIG(tabletevent)
Qt::MouseButton PenButton(const QTabletEvent* event)
{
    if (event->pointerType() == QPointingDevice::PointerType::Eraser) {
        return Qt::RightButton;
    }
    if ((event->buttons() & ~Qt::MouseButtons(Qt::LeftButton)) != Qt::NoButton
        || (event->button() != Qt::LeftButton && event->button() != Qt::NoButton)) {
        return Qt::RightButton;
    }
    return event->button() == Qt::NoButton ? Qt::NoButton : Qt::LeftButton;
}
#endif
} // namespace

TouchInput::TouchInput(widgets::PaintBox* box, TargetAt targetAt)
    : QObject(box), box_(box), targetAt_(std::move(targetAt))
{
    box_->setAttribute(Qt::WA_AcceptTouchEvents);
    box_->installEventFilter(this);
    clock_.start();
    holdTimer_.setInterval(TickMs);
    connect(&holdTimer_, &QTimer::timeout, this, &TouchInput::tickHold);
}

bool TouchInput::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != box_) {
        return false;
    }
    switch (event->type()) {
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel: return takeTouch(static_cast<QTouchEvent*>(event));
#if QT_CONFIG(tabletevent)
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease: return takeTablet(static_cast<QTabletEvent*>(event));
#endif
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease: return dropsMouse(static_cast<QMouseEvent*>(event));
    default: return false;
    }
}

// Before the box has seen a touch or a pen, a made-up mouse event is all
// that a platform gives, and it is taken as the mouse.
bool TouchInput::dropsMouse(const QMouseEvent* event) const
{
    return touchSeen_ && event->source() != Qt::MouseEventNotSynthesized;
}

// The first finger of a touch is followed until it lifts; any other finger,
// and every finger after it until all have lifted, is ignored.
bool TouchInput::takeTouch(QTouchEvent* event)
{
    if (event->device() == nullptr || event->device()->type() != QInputDevice::DeviceType::TouchScreen) {
        return false;
    }
    touchSeen_ = true;
    event->accept();
    if (event->type() == QEvent::TouchCancel) {
        endUnfinishedTouch();
        return true;
    }
    // A new touch while the last one never told its end (a cancel that a
    // platform lost): that one ended where its point is, and the new one
    // is not taken for its second finger.
    if (event->type() == QEvent::TouchBegin && (finger_ != NoFinger || gesture_.active())) {
        endUnfinishedTouch();
    }
    for (const QEventPoint& point : event->points()) {
        const geometry::PaintPoint at = Pixel(point.position());
        if (point.state() == QEventPoint::Pressed) {
            if (finger_ == NoFinger && !gesture_.active()) {
                finger_ = point.id();
                fingerDown(at);
            } else {
                gesture_.otherFinger();
            }
        } else if (point.id() == finger_) {
            act(gesture_.move(at));
            if (point.state() == QEventPoint::Released) {
                act(gesture_.up());
                finger_ = FingerGone;
            }
        }
    }
    if (event->type() == QEvent::TouchEnd) {
        if (finger_ >= 0) {
            act(gesture_.up());
        }
        finger_ = NoFinger;
    }
    showHold();
    return true;
}

// As a release where the point is now, never as a tap.
void TouchInput::endUnfinishedTouch()
{
    act(gesture_.cancel());
    finger_ = NoFinger;
    showHold();
}

void TouchInput::fingerDown(geometry::PaintPoint at)
{
    act(gesture_.down(at, clock_.elapsed(), targetAt_(at)));
}

// Qt for Windows is built here without tablet events (they need a header
// that neither Debian's Qt source nor mingw-w64 has); Windows then gives a
// pen to the program as the mouse, its barrel button as the right one.
#if QT_CONFIG(tabletevent)
bool TouchInput::takeTablet(QTabletEvent* event)
{
    touchSeen_ = true;
    event->accept();
    const geometry::PaintPoint at = Pixel(event->position());
    switch (event->type()) {
    case QEvent::TabletPress:
        penButton_ = PenButton(event);
        emit penPressed(penButton_, at.x, at.y);
        break;
    case QEvent::TabletMove: emit penMoved(at.x, at.y); break;
    case QEvent::TabletRelease:
        emit penReleased(penButton_, at.x, at.y);
        penButton_ = Qt::NoButton;
        break;
    default: break;
    }
    return true;
}
#endif

void TouchInput::act(const interaction::TouchAction& action)
{
    using Kind = interaction::TouchAction::Kind;
    switch (action.kind) {
    case Kind::None: break;
    case Kind::PickUp: emit pickedUp(action.entry); break;
    case Kind::Carry: emit carried(action.at.x, action.at.y); break;
    case Kind::PutDown: emit putDown(); break;
    case Kind::AddPoint: emit tapped(action.at.x, action.at.y); break;
    case Kind::Delete:
        box_->clearHoldSign();
        emit held(action.entry);
        break;
    }
}

void TouchInput::tickHold()
{
    act(gesture_.tick(clock_.elapsed()));
    showHold();
}

// The ring while a hold may still delete, nothing otherwise; the clock
// ticks only while it may.
void TouchInput::showHold()
{
    if (!gesture_.holding()) {
        holdTimer_.stop();
        box_->clearHoldSign();
        return;
    }
    if (!holdTimer_.isActive()) {
        holdTimer_.start();
    }
    const std::optional<double> closed = gesture_.holdSign(clock_.elapsed());
    if (closed) {
        const geometry::PaintPoint centre = gesture_.holdCentre();
        box_->setHoldSign({QPoint(centre.x, centre.y), *closed});
    } else {
        box_->clearHoldSign();
    }
}

} // namespace touch
