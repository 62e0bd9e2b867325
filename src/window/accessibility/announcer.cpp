/*
 * Stores a message, then sends a show event for the strip's last accessible child. That child, a
 * Notification made through MakeNotification, keeps no text and reads lastMessage() whenever
 * asked. The message must therefore be stored before the event goes out.
 */
#include "accessibility/announcer.h"

#include "accessibility/accessible_events.h"
#include "accessibility/accessible_item.h"
#include "controls/panel.h"

#include <QAccessible>
#include <QPointer>

namespace widgets {

namespace {
// The last message, where the strip lies. It shows while it holds one.
class Notification : public AccessibleItem {
public:
    Notification(QAccessibleInterface* strip, const Announcer* announcer)
        : AccessibleItem(strip), announcer_(announcer)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name && announcer_ ? announcer_->lastMessage() : QString();
    }
    QRect rect() const override { return parent_->rect(); }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.readOnly = true;
        state.invisible = !announcer_ || announcer_->lastMessage().isEmpty() || parent_->state().invisible;
        return state;
    }

private:
    // Turns null once the announcer is destroyed; the name is then empty and the state invisible.
    QPointer<const Announcer> announcer_;
};
} // namespace

// PanelAccessible finds the announcer only as a direct child of its panel.
Announcer::Announcer(Panel* strip) : QObject(strip), strip_(strip) {}

Announcer* Announcer::Of(const QWidget* widget)
{
    const QWidget* window = widget != nullptr ? widget->window() : nullptr;
    return window != nullptr ? window->findChild<Announcer*>() : nullptr;
}

AccessibleItem* Announcer::MakeNotification(QAccessibleInterface* strip, const Announcer* announcer)
{
    return new Notification(strip, announcer);
}

void Announcer::say(const QString& message)
{
    // A message dropped here leaves last_ unchanged, so the notification keeps the earlier text.
    if (message.isEmpty() || !AccessibleEventsWanted()) {
        return;
    }
    last_ = message;
    QAccessibleInterface* strip = QAccessible::queryAccessibleInterface(strip_);
    // PanelAccessible lists the notification last: with a caption and two listed widgets,
    // childCount() is 4 and this takes child 3.
    QAccessibleInterface* notification = strip != nullptr ? strip->child(strip->childCount() - 1) : nullptr;
    if (notification == nullptr || notification->role() != QAccessible::Notification) {
        return;
    }
    QAccessibleEvent shown(notification, QAccessible::ObjectShow);
    SendAccessibleEvent(shown);
}

} // namespace widgets
