#include "widgets/accessible_events.h"

#include "widgets/toggle_accessible.h"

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
    QAccessible::installUpdateHandler(PreviousHandler);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(&FilterForBridge);
}

// A toggle button tells a reader its state as "pressed". When it toggles,
// Qt's bridge sends only "checked", and Orca 43 then reads "pressed" from
// the state it keeps of the button, which is the old one: so a change of
// "pressed" follows, with the new state. A change of "pressed" alone, while
// a key or the mouse holds the button down, would tell the old state and is
// not passed on. False where the event is no toggle button's state change.
bool TellToggleState(QAccessibleEvent* event, QAccessibleInterface* about)
{
    if (event->type() != QAccessible::StateChanged || dynamic_cast<ToggleButtonAccessible*>(about) == nullptr) {
        return false;
    }
    const QAccessible::State changed = static_cast<QAccessibleStateChangeEvent*>(event)->changedStates();
    if (changed.checked) {
        PassOn(event);
        QAccessible::State pressed;
        pressed.pressed = true;
        QAccessibleStateChangeEvent toggled(about, pressed);
        PassOn(&toggled);
        return true;
    }
    return changed.pressed;
}

void FilterForBridge(QAccessibleEvent* event)
{
    QAccessibleInterface* about = event->accessibleInterface();
    if (about == nullptr || !about->isValid()) {
        PassOn(event);
        return;
    }
    if (TellToggleState(event, about)) {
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
