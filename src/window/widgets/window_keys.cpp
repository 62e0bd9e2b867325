#include "widgets/window_keys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QTextEdit>

namespace widgets {

WindowKeys::WindowKeys(QWidget* window, Handler handler) : QObject(window), window_(window), handler_(std::move(handler))
{
    QCoreApplication::instance()->installEventFilter(this);
}

std::optional<WindowKeys::Action> WindowKeys::ActionOf(const QKeyEvent& event)
{
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    const bool control = modifiers == Qt::ControlModifier;
    const bool controlShift = modifiers == (Qt::ControlModifier | Qt::ShiftModifier);
    switch (event.key()) {
    case Qt::Key_Z:
        return control ? std::optional(Action::Undo) : controlShift ? std::optional(Action::Redo) : std::nullopt;
    case Qt::Key_Y: return control ? std::optional(Action::Redo) : std::nullopt;
    case Qt::Key_C: return control ? std::optional(Action::Copy) : std::nullopt;
    default: return std::nullopt;
    }
}

// A field being typed into undoes and redoes its typing, and only then
// the figure: a cell editor that Tab opened on the next cell has nothing
// to undo, and Ctrl+Z there takes back the value just entered.
bool WindowKeys::LeftToTextField(const QWidget* focus, Action action)
{
    const auto* line = qobject_cast<const QLineEdit*>(focus);
    const auto* plain = qobject_cast<const QPlainTextEdit*>(focus);
    const auto* rich = qobject_cast<const QTextEdit*>(focus);
    if (line == nullptr && plain == nullptr && rich == nullptr) {
        return false;
    }
    const bool editable = line != nullptr ? !line->isReadOnly() : plain != nullptr ? !plain->isReadOnly()
                                                                                     : !rich->isReadOnly();
    const QTextDocument* document = plain != nullptr ? plain->document() : rich != nullptr ? rich->document() : nullptr;
    switch (action) {
    case Action::Undo:
        return editable && (line != nullptr ? line->isUndoAvailable() : document->isUndoAvailable());
    case Action::Redo:
        return editable && (line != nullptr ? line->isRedoAvailable() : document->isRedoAvailable());
    case Action::Copy:
        return editable
            || (line != nullptr ? line->hasSelectedText()
                                : (plain != nullptr ? plain->textCursor() : rich->textCursor()).hasSelection());
    }
    return false;
}

// A key press goes to the focused widget first, and on to its parents
// while none takes it; the first of them decides. A text field that keeps
// the key is decided on by the focus, also where the field lets the key
// pass on to the widgets around it.
bool WindowKeys::eventFilter(QObject* receiver, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || !receiver->isWidgetType()) {
        return false;
    }
    const auto* widget = static_cast<QWidget*>(receiver);
    if (widget->window() != window_) {
        return false;
    }
    const std::optional<Action> action = ActionOf(*static_cast<QKeyEvent*>(event));
    if (!action || LeftToTextField(QApplication::focusWidget(), *action)) {
        return false;
    }
    event->accept();
    handler_(*action);
    return true;
}

} // namespace widgets
