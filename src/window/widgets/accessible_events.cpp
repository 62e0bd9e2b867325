#include "widgets/accessible_events.h"

#include <QAccessible>

#include <algorithm>

namespace widgets {

namespace {
std::function<void(QAccessibleEvent&)>& Sink()
{
    static std::function<void(QAccessibleEvent&)> sink;
    return sink;
}
} // namespace

void SetAccessibleEventSink(std::function<void(QAccessibleEvent&)> sink)
{
    Sink() = std::move(sink);
}

bool AccessibleEventsWanted()
{
    return Sink() || QAccessible::isActive();
}

void SendAccessibleEvent(QAccessibleEvent& event)
{
    if (Sink()) {
        Sink()(event);
    } else {
        QAccessible::updateAccessibility(&event);
    }
}

AccessibleThrottle::AccessibleThrottle(std::function<void()> report, QObject* parent)
    : QObject(parent), report_(std::move(report))
{
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, &AccessibleThrottle::reportNow);
    QAccessible::installActivationObserver(this);
}

AccessibleThrottle::~AccessibleThrottle()
{
    QAccessible::removeActivationObserver(this);
}

void AccessibleThrottle::accessibilityActiveChanged(bool active)
{
    if (active) {
        changed();
    }
}

// The first change after a quiet spell is reported at once (when control
// returns to the event loop); later ones wait out the interval.
void AccessibleThrottle::changed()
{
    if (timer_.isActive() || !AccessibleEventsWanted()) {
        return;
    }
    const qint64 since = sinceReport_.isValid() ? sinceReport_.elapsed() : IntervalMs;
    timer_.start(int(std::clamp<qint64>(IntervalMs - since, 0, IntervalMs)));
}

void AccessibleThrottle::reportNow()
{
    sinceReport_.start();
    report_();
}

} // namespace widgets
