#include "keyboard/window_keys.h"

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
    case Qt::Key_F1: return modifiers == Qt::NoModifier ? std::optional(Action::Help) : std::nullopt;
    default: return std::nullopt;
    }
}

namespace {
// What a text field with the focus has to do with the keys.
struct TextField {
    bool editable = false;
    bool canUndo = false;
    bool canRedo = false;
    bool selected = false;
};

template <class TextEdit>
TextField OfTextEdit(const TextEdit* edit)
{
    return {!edit->isReadOnly(), edit->document()->isUndoAvailable(), edit->document()->isRedoAvailable(),
            edit->textCursor().hasSelection()};
}

std::optional<TextField> TextFieldOf(const QWidget* focus)
{
    if (const auto* line = qobject_cast<const QLineEdit*>(focus)) {
        return TextField{!line->isReadOnly(), line->isUndoAvailable(), line->isRedoAvailable(),
                         line->hasSelectedText()};
    }
    if (const auto* plain = qobject_cast<const QPlainTextEdit*>(focus)) {
        return OfTextEdit(plain);
    }
    if (const auto* rich = qobject_cast<const QTextEdit*>(focus)) {
        return OfTextEdit(rich);
    }
    return std::nullopt;
}
} // namespace

// A field being typed into undoes its typing, and only then the figure: a
// cell editor that Tab opened on the next cell has nothing to undo, and
// Ctrl+Z there takes back the value just entered. A field that holds typing
// keeps the redo keys too, also with nothing to redo: a step of the figure
// redone would write the cell anew and throw the typing away.
bool WindowKeys::LeftToTextField(const QWidget* focus, Action action)
{
    const std::optional<TextField> field = TextFieldOf(focus);
    if (!field) {
        return false;
    }
    switch (action) {
    case Action::Undo: return field->editable && field->canUndo;
    case Action::Redo: return field->editable && (field->canUndo || field->canRedo);
    case Action::Copy: return field->editable || field->selected;
    case Action::Help: return false;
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
