#pragma once

#include <QAccessible>
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <functional>

class QAccessibleEvent;

// The accessibility events the window sends of its own, besides Qt's: where
// they go, and how often.
namespace widgets {

// Qt's bridge to the screen reader by default; a test may catch the events
// instead (an empty function gives them back to the bridge).
void SetAccessibleEventSink(std::function<void(QAccessibleEvent&)> sink);

// Whether anyone takes the events: a screen reader is on the bus, or a test
// catches them. Without one the window does no accessibility work at all.
bool AccessibleEventsWanted();

void SendAccessibleEvent(QAccessibleEvent& event);

// Puts right, for every accessibility event the window sends, what Qt 6.4's
// AT-SPI bridge would tell a reader wrong: a table that takes the focus
// passes it on to its current cell, which is what the learner is on; a name
// or description change of the object that has the focus is not passed on,
// since the bridge sends the object in place of the new text and Orca 43
// fails on it (the window's announcer tells the change in words).
void InstallBridgeFilter();

// Runs `report` after a change, at most every IntervalMs, and always once
// after the last change, so that a reader hears the state the learner ends
// with but is not flooded while the animation runs or a point is dragged,
// and the animation keeps its speed. It also reports once when a reader
// comes, so that the report knows what there was before the reader's first
// change.
class AccessibleThrottle : public QObject, private QAccessible::ActivationObserver {
    Q_OBJECT

public:
    static constexpr int IntervalMs = 250;

    AccessibleThrottle(std::function<void()> report, QObject* parent);
    ~AccessibleThrottle() override;

    // Something the report tells may have changed.
    void changed();

private:
    void accessibilityActiveChanged(bool active) override;
    void reportNow();

    std::function<void()> report_;
    QTimer timer_;
    QElapsedTimer sinceReport_;
};

} // namespace widgets
