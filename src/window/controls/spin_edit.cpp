/*
 * Narrows QSpinBox to arrow stepping by locking the text and overriding stepBy.
 */
#include "controls/spin_edit.h"

#include <QLineEdit>

#include <algorithm>

namespace widgets {

SpinEdit::SpinEdit(int minimum, int maximum, int value, QWidget* parent) : QSpinBox(parent)
{
    setRange(minimum, maximum);
    setSingleStep(1);
    setValue(value);
    setFrame(false);
    setButtonSymbols(QAbstractSpinBox::UpDownArrows);
    lineEdit()->setReadOnly(true);
    // Connected after setValue, so the starting value emits no `changed`.
    connect(this, &QSpinBox::valueChanged, this, [this] { emit changed(); });
}

void SpinEdit::stepBy(int steps)
{
    // Only the sign survives: 10 becomes 1, -10 becomes -1.
    QSpinBox::stepBy(std::clamp(steps, -1, 1));
}

} // namespace widgets
