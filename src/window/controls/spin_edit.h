#pragma once

#include <QSpinBox>

namespace widgets {

// A spin edit for whole numbers that changes only with its arrows (and the
// arrow keys): the number cannot be typed, and every step is one, also for
// the page keys and the mouse wheel. `changed` is emitted whenever the value
// changes.
class SpinEdit : public QSpinBox {
    Q_OBJECT

public:
    SpinEdit(int minimum, int maximum, int value, QWidget* parent = nullptr);

    int value() const { return QSpinBox::value(); }

    // Qt steps 10 for a page key and for a fast or modified turn of the
    // wheel; the old control stepped one at a time.
    void stepBy(int steps) override;

signals:
    // OnChange of the old toolkit.
    void changed();
};

} // namespace widgets
