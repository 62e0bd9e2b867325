/*
 * Keeps the Tab stop and the arrow keys of a panel's radio buttons in step with what the panel
 * shows. The constructor filters the events of the panel and its buttons; a toggle, a move or a
 * resize then leads to keepOneTabStop(), a key press to arrow(). Both look the buttons up afresh,
 * but only those present at construction are filtered.
 */
#include "keyboard/radio_group_keys.h"

#include "keyboard/keyboard_reach.h"

#include <QEvent>
#include <QKeyEvent>
#include <QRadioButton>

#include <algorithm>
#include <optional>

namespace widgets {

namespace {
// Empty means no arrow key and false means backward, so the optional must be tested before its
// value.
std::optional<bool> ArrowForward(int key)
{
    switch (key) {
    case Qt::Key_Up:
    case Qt::Key_Left:
        return false;
    case Qt::Key_Down:
    case Qt::Key_Right:
        return true;
    default:
        return std::nullopt;
    }
}

// isVisible() is also false while a parent is hidden; no button qualifies then, and
// keepOneTabStop() leaves them all at ClickFocus.
bool Selectable(const QRadioButton* radio)
{
    return radio->isVisible() && radio->isEnabled() && ShowsWhole(radio);
}

QList<QRadioButton*> Group(QWidget* panel)
{
    return panel->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly);
}
} // namespace

RadioGroupKeys::RadioGroupKeys(QWidget* panel) : QObject(panel), panel_(panel)
{
    panel->installEventFilter(this);
    for (QRadioButton* radio : Group(panel)) {
        radio->installEventFilter(this);
        connect(radio, &QRadioButton::toggled, this, &RadioGroupKeys::keepOneTabStop);
    }
    keepOneTabStop();
}

// The selected button takes Tab, or the first shown one while none is
// selected or the selected one is cut off; the others only clicks.
void RadioGroupKeys::keepOneTabStop()
{
    const QList<QRadioButton*> group = Group(panel_);
    auto stop = std::find_if(group.begin(), group.end(),
                             [](const QRadioButton* radio) { return radio->isChecked() && Selectable(radio); });
    if (stop == group.end()) {
        stop = std::find_if(group.begin(), group.end(), Selectable);
    }
    for (auto radio = group.begin(); radio != group.end(); ++radio) {
        (*radio)->setFocusPolicy(radio == stop ? Qt::StrongFocus : Qt::ClickFocus);
    }
}

bool RadioGroupKeys::eventFilter(QObject* watched, QEvent* event)
{
    // The panel's new size may cut buttons off or uncover them. The event itself still goes on to
    // the panel.
    if (watched == panel_) {
        if (event->type() == QEvent::Resize) {
            keepOneTabStop();
        }
        return false;
    }
    switch (event->type()) {
    case QEvent::KeyPress:
        return arrow(watched, static_cast<QKeyEvent*>(event)->key());
    case QEvent::Move:
    case QEvent::Resize:
        keepOneTabStop();
        return false;
    default:
        return false;
    }
}

// The button that had the focus moves it on; a selected one hands the
// selection on with it, as Qt does.
bool RadioGroupKeys::arrow(QObject* watched, int key)
{
    const std::optional<bool> forward = ArrowForward(key);
    auto* from = qobject_cast<QRadioButton*>(watched);
    if (!forward || from == nullptr) {
        return false;
    }
    // Reversing lets one forward search serve both directions: from C in A, B, C, Up searches C,
    // B, A and starts at B.
    QList<QRadioButton*> group = Group(panel_);
    if (!*forward) {
        std::reverse(group.begin(), group.end());
    }
    const auto after = std::find(group.begin(), group.end(), from);
    const auto next = std::find_if(after == group.end() ? group.end() : after + 1, group.end(), Selectable);
    if (next != group.end()) {
        // click() emits toggled, so keepOneTabStop() has moved the Tab stop before the focus
        // follows.
        if (from->isChecked()) {
            (*next)->click();
        }
        (*next)->setFocus(*forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    }
    // Taken even where no button follows, or Qt's own arrow handling would run.
    return true;
}

} // namespace widgets
