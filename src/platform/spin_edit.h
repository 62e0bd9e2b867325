#pragma once

#include <QSpinBox>

namespace platform {

// A spin edit for whole numbers that changes only with its arrows (and the
// arrow keys): the number cannot be typed. `changed` is emitted whenever
// the value changes.
class SpinEdit : public QSpinBox {
    Q_OBJECT

public:
    SpinEdit(int minimum, int maximum, int value, QWidget* parent = nullptr);

    int value() const { return QSpinBox::value(); }

signals:
    // OnChange of the old toolkit.
    void changed();
};

} // namespace platform
