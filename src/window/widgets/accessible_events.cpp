/*
 * Sends accessibility events either to a sink function, if one is set, or through QAccessible,
 * where the installed handler filters them before the bridge gets them. An event that goes to the
 * sink never meets the filter. AccessibleThrottle stands apart from that path and uses a
 * single-shot timer to space out the calls of its report function.
 */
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

QAccessible::UpdateHandler PreviousHandler = nullptr;
void FilterForBridge(QAccessibleEvent* event);

// Qt hands an event to an installed handler instead of its bridge; without
// the handler for a moment, the event goes where it would have gone.
void PassOn(QAccessibleEvent* event)
{
    // With the filter still installed, updateAccessibility would call it again instead of reaching
    // the bridge, and the two would recurse.
    QAccessible::installUpdateHandler(PreviousHandler);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(&FilterForBridge);
}

void FilterForBridge(QAccessibleEvent* event)
{
    QAccessibleInterface* about = event->accessibleInterface();
    if (about == nullptr || !about->isValid()) {
        PassOn(event);
        return;
    }
    const QAccessible::Event type = event->type();
    if ((type == QAccessible::NameChanged || type == QAccessible::DescriptionChanged) && about->state().focused) {
        return;
    }
    if (type == QAccessible::Focus && about->tableInterface() != nullptr) {
        QAccessibleInterface* cell = about->focusChild();
        if (cell != nullptr && cell != about && cell->tableCellInterface() != nullptr) {
            QAccessibleEvent onCell(cell, QAccessible::Focus);
            PassOn(&onCell);
            return;
        }
    }
    PassOn(event);
}
} // namespace

void InstallBridgeFilter()
{
    // Installed once only: a second call would get FilterForBridge back as the previous handler,
    // and PassOn would then call it without end.
    static const bool installed = [] {
        PreviousHandler = QAccessible::installUpdateHandler(&FilterForBridge);
        return true;
    }();
    (void)installed;
}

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
    // A running timer already covers this change. It is not restarted, so a steady stream of
    // changes cannot put the report off.
    if (timer_.isActive() || !AccessibleEventsWanted()) {
        return;
    }
    // A report 100 ms ago leaves a wait of 150 ms; one 400 ms ago, or none yet, gives 0.
    const qint64 since = sinceReport_.isValid() ? sinceReport_.elapsed() : IntervalMs;
    timer_.start(int(std::clamp<qint64>(IntervalMs - since, 0, IntervalMs)));
}

void AccessibleThrottle::reportNow()
{
    // Started before the report, so a change made by the report itself waits out the interval too.
    sinceReport_.start();
    report_();
}

} // namespace widgets
