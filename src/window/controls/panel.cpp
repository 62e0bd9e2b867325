/*
 * Paints a filled area with a one-line caption and watches its child widgets. childEvent puts the
 * panel on each added widget as an event filter, and eventFilter then lays out the aligned
 * children again when one of them is shown or hidden.
 */
#include "controls/panel.h"

#include <QChildEvent>
#include <QPainter>

namespace widgets {

Panel::Panel(QWidget* parent) : QWidget(parent)
{
    // Qt does not clear the background first, so paintEvent has to fill the whole area.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Panel::setColor(const QColor& color)
{
    color_ = color;
    update();
}

void Panel::setCaption(const QString& caption)
{
    caption_ = caption;
    update();
}

void Panel::setCaptionLeft(bool left)
{
    captionLeft_ = left;
    update();
}

void Panel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), color_);
    if (caption_.isEmpty()) {
        return;
    }
    painter.setFont(font());
    painter.setPen(palette().color(QPalette::WindowText));
    const Qt::Alignment horizontal = captionLeft_ ? Qt::AlignLeft : Qt::AlignHCenter;
    painter.drawText(rect(), int(horizontal | Qt::AlignVCenter) | Qt::TextSingleLine, caption_);
}

void Panel::childEvent(QChildEvent* event)
{
    if (event->added() && event->child()->isWidgetType()) {
        event->child()->installEventFilter(this);
    }
    QWidget::childEvent(event);
}

bool Panel::eventFilter(QObject* watched, QEvent* event)
{
    const bool toggled = event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent;
    // The filter stays on a child that moves to another parent; such a child no longer counts
    // here.
    if (toggled && watched->parent() == this) {
        auto* child = static_cast<QWidget*>(watched);
        if (AlignOf(child) != Align::None) {
            RealignChildren(this);
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace widgets
