// What the accessibility tests share: a window's interfaces as a reader
// reaches them, and the events the window sends of its own, caught.
#pragma once

#include "app/lesson_window.h"

#include "accessibility/accessible_events.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QTest>

namespace access_test {

struct Shown {
    QString objectName; // empty for an item without a QObject
    QAccessible::Role role;
    QString name;
    QAccessible::State state;
};

inline QAccessibleInterface* Of(QObject* object)
{
    return QAccessible::queryAccessibleInterface(object);
}

// Everything a reader reaches from the window, depth first.
inline void Collect(QAccessibleInterface* node, QList<Shown>& into)
{
    const QObject* object = node->object();
    into.append({object != nullptr ? object->objectName() : QString(), node->role(), node->text(QAccessible::Name),
                 node->state()});
    if (node->role() == QAccessible::Table) {
        return; // its cells are tested on their own
    }
    for (int i = 0; i < node->childCount(); ++i) {
        Collect(node->child(i), into);
    }
}

inline QList<Shown> Tree(LessonWindow& window)
{
    QList<Shown> all;
    Collect(Of(&window), all);
    return all;
}

inline bool Showing(const QAccessible::State& state)
{
    return !state.invisible && !state.offscreen;
}

inline QStringList ChildNames(QAccessibleInterface* parent)
{
    QStringList names;
    for (int i = 0; i < parent->childCount(); ++i) {
        names << parent->child(i)->text(QAccessible::Name);
    }
    return names;
}

inline void Click(LessonWindow& window, QPoint at, Qt::MouseButton button = Qt::LeftButton)
{
    window.pressOnDrawingArea(button, at.x(), at.y());
    window.releaseOnDrawingArea(button, at.x(), at.y());
}

// The events the window sends of its own, with the name each object had
// when its event went out.
struct Caught {
    QAccessible::Event type;
    QString name;
};

class EventCatcher {
public:
    EventCatcher()
    {
        widgets::SetAccessibleEventSink([this](QAccessibleEvent& event) {
            QAccessibleInterface* about = event.accessibleInterface();
            caught.append({event.type(), about != nullptr ? about->text(QAccessible::Name) : QString()});
        });
    }
    ~EventCatcher() { widgets::SetAccessibleEventSink({}); }

    // What the window tells from now on is what changes after this state:
    // the window tells its present state once, and that is forgotten.
    void startFrom(LessonWindow& window)
    {
        window.redrawScene();
        QTest::qWait(2 * widgets::AccessibleThrottle::IntervalMs);
        caught.clear();
    }
    EventCatcher(const EventCatcher&) = delete;
    EventCatcher& operator=(const EventCatcher&) = delete;

    QStringList named(QAccessible::Event type, const QString& prefix) const
    {
        QStringList names;
        for (const Caught& event : caught) {
            if (event.type == type && event.name.startsWith(prefix)) {
                names << event.name;
            }
        }
        return names;
    }

    QList<Caught> caught;
};

} // namespace access_test
