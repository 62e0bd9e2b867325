#include "accessibility/toggle_accessible.h"

#include "platform/atspi_roles.h"

#include <QAbstractButton>

namespace widgets {

ToggleButtonAccessible::ToggleButtonAccessible(QAbstractButton* button)
    : QAccessibleWidget(button, platform::ToggleButtonRole())
{
}

QAbstractButton* ToggleButtonAccessible::button() const
{
    return static_cast<QAbstractButton*>(widget());
}

QAccessible::State ToggleButtonAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.checkable = true;
    state.checked = button()->isChecked();
    state.pressed = button()->isChecked();
    return state;
}

QStringList ToggleButtonAccessible::actionNames() const
{
    return {toggleAction(), pressAction()};
}

void ToggleButtonAccessible::doAction(const QString& actionName)
{
    if (actionName == toggleAction() || actionName == pressAction()) {
        button()->click();
    }
}

} // namespace widgets
