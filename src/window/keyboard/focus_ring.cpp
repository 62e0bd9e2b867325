#include "keyboard/focus_ring.h"

#include "controls/focus_mark.h"

#include <QApplication>
#include <QPainter>

namespace widgets {

FocusRing::FocusRing(QWidget* window, Owner owner) : QFocusFrame(window), window_(window), owner_(std::move(owner))
{
    hide();
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { follow(now); });
}

void FocusRing::follow(QWidget* focused)
{
    QWidget* control = focused != nullptr && focused->window() == window_ ? owner_(focused) : nullptr;
    if (control != nullptr && window_->testAttribute(Qt::WA_KeyboardFocusChange)) {
        setWidget(control);
    } else {
        setWidget(nullptr);
    }
}

// Round the control, in the margin the frame keeps about it, and inside
// the panel that holds it.
void FocusRing::paintEvent(QPaintEvent*)
{
    if (widget() == nullptr || parentWidget() == nullptr) {
        return;
    }
    const QRect panel(mapFromParent(QPoint(0, 0)), parentWidget()->size());
    QPainter painter(this);
    DrawFocusRing(painter, rect() & panel);
}

} // namespace widgets
