#pragma once

#include <QObject>

#include <functional>
#include <optional>

class QKeyEvent;
class QWidget;

namespace widgets {

// The keys that act on a whole window wherever its focus is: Ctrl+Z,
// Ctrl+Y and Ctrl+Shift+Z, Ctrl+C, and F1 for the keys of the place. Widgets would take some of them for
// themselves (a table copies its current cell, and a key typed into it
// opens its cell editor), so the keys are caught for the application
// before any widget of the window sees them. A text field that the user
// types into keeps Ctrl+C, Ctrl+Z while it has typing to undo, and the redo
// keys while it has typing to undo or redo; a text with a selection keeps
// Ctrl+C.
class WindowKeys : public QObject {
public:
    enum class Action { Undo, Redo, Copy, Help };
    using Handler = std::function<void(Action)>;

    // Acts on the key presses meant for `window` and its children from now
    // on, until the object is gone; a child of the window.
    WindowKeys(QWidget* window, Handler handler);

    // The action a key press stands for, if any.
    static std::optional<Action> ActionOf(const QKeyEvent& event);
    // True where `focus` is a text field that does the action itself.
    static bool LeftToTextField(const QWidget* focus, Action action);

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override;

private:
    QWidget* window_;
    Handler handler_;
};

} // namespace widgets
