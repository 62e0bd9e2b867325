/*
 * Frames the control that has the focus, as long as the keyboard was what moved it there. The
 * application's focusChanged signal drives follow, which has the owner function name the control
 * to frame. QFocusFrame then keeps to that control, and paintEvent draws the ring.
 */
#include "widgets/focus_ring.h"

#include "widgets/focus_mark.h"

#include <QApplication>
#include <QPainter>

namespace widgets {

void DrawFocusRing(QPainter& painter, const QRect& rect)
{
    const int w = FocusRingWidth;
    painter.fillRect(QRect(rect.left(), rect.top(), rect.width(), w), FocusMarkColour);
    // QRect::bottom() is top + height - 1, hence the + 1 here and at the right edge.
    painter.fillRect(QRect(rect.left(), rect.bottom() - w + 1, rect.width(), w), FocusMarkColour);
    // The side strips leave out the corners: at a width of 2, a rect 20 high gets sides of 16.
    painter.fillRect(QRect(rect.left(), rect.top() + w, w, rect.height() - 2 * w), FocusMarkColour);
    painter.fillRect(QRect(rect.right() - w + 1, rect.top() + w, w, rect.height() - 2 * w), FocusMarkColour);
}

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
