#pragma once

#include <QFocusFrame>

#include <functional>

namespace widgets {

// The ring round the control that has the keyboard focus, drawn in the
// focus mark's colour (controls/focus_mark.h) just outside the control, where the
// style's own marks are faint. It shows once the learner has moved the
// focus with the keyboard, as the style's marks do, and stays inside the
// control's panel, which may cut the control off at an edge.
class FocusRing : public QFocusFrame {
    Q_OBJECT

public:
    // The control that the ring goes round when `focused` has the focus
    // (the grid when its cell editor has it), or nullptr for none: a widget
    // that marks its focus itself, or one outside the window.
    using Owner = std::function<QWidget*(QWidget* focused)>;

    FocusRing(QWidget* window, Owner owner);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void follow(QWidget* focused);

    QWidget* window_;
    Owner owner_;
};

} // namespace widgets
