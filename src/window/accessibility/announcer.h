#pragma once

#include <QObject>
#include <QString>

class QAccessibleInterface;

namespace widgets {

class AccessibleItem;
class Panel;

// The one way the window tells a screen reader, in words, what a key or a
// click did: "A gesetzt (2 | 3)", "Stopp". Every message goes out as a
// notification in a status bar, the strip at the bottom of the window.
//
// Why a notification: Qt 6.4's AT-SPI bridge sends a name or description
// change with the object in place of the new text, and Orca 43 cannot speak
// that; nor does Orca 43 speak text inserted into an object that is not
// edited by typing, and it knows no announcement event. What it does speak,
// whatever has the focus, is a notification that becomes showing (Qt's
// ObjectShow event), and inside a status bar without the word
// "notification" before it; it also keeps it in its list of notifications,
// where the learner can hear it again.
class Announcer : public QObject {
    Q_OBJECT

public:
    // Makes `strip` the status bar that carries the messages.
    explicit Announcer(Panel* strip);

    // The announcer of the window `widget` lies in, if it has one.
    static Announcer* Of(const QWidget* widget);

    // Tells a listening reader `message`, at once; nothing for an empty one.
    void say(const QString& message);
    // The last message told.
    const QString& lastMessage() const { return last_; }

    // The notification as screen readers see it, a child of the strip's
    // interface.
    static AccessibleItem* MakeNotification(QAccessibleInterface* strip, const Announcer* announcer);

private:
    Panel* strip_;
    QString last_;
};

} // namespace widgets
