#include "platform/paint_box.h"

#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace platform {

namespace {
int Pixel(qreal coordinate)
{
    return int(std::floor(coordinate));
}
} // namespace

PaintBox::PaintBox(QWidget* parent) : QWidget(parent)
{
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
}

void PaintBox::setImage(const QImage* image)
{
    image_ = image;
    update();
}

void PaintBox::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const QRect area = event->rect();
    if (image_ == nullptr || !image_->rect().contains(area)) {
        painter.fillRect(area, Qt::white);
    }
    if (image_ != nullptr && !image_->isNull()) {
        painter.drawImage(area.topLeft(), *image_, area);
    }
}

void PaintBox::mousePressEvent(QMouseEvent* event)
{
    emit mouseDown(event->button(), Pixel(event->position().x()), Pixel(event->position().y()));
}

// A quick second press arrives as a double click; the old toolkit reported
// it as a press as well, and points placed in quick succession need it.
void PaintBox::mouseDoubleClickEvent(QMouseEvent* event)
{
    mousePressEvent(event);
}

void PaintBox::mouseMoveEvent(QMouseEvent* event)
{
    emit mouseMove(Pixel(event->position().x()), Pixel(event->position().y()));
}

void PaintBox::mouseReleaseEvent(QMouseEvent* event)
{
    emit mouseUp(event->button(), Pixel(event->position().x()), Pixel(event->position().y()));
}

} // namespace platform
