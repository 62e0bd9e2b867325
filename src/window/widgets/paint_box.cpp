#include "widgets/paint_box.h"

#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace widgets {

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

// The image may hold more device pixels than the box has pixels (a screen
// that scales); only the changed tiles of the region are copied.
void PaintBox::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const double ratio = image_ != nullptr ? image_->devicePixelRatio() : 1.0;
    const QRectF shown = image_ != nullptr ? QRectF(QPointF(), image_->size() / ratio) : QRectF();
    for (const QRect& area : event->region()) {
        if (!shown.contains(area)) {
            painter.fillRect(area, Qt::white);
        }
        if (image_ == nullptr || image_->isNull()) {
            continue;
        }
        if (ratio == 1.0) {
            painter.drawImage(area.topLeft(), *image_, area);
        } else {
            const QRectF source(area.x() * ratio, area.y() * ratio, area.width() * ratio, area.height() * ratio);
            painter.drawImage(QRectF(area), *image_, source);
        }
    }
    if (image_ != nullptr && !image_->isNull() && ratio != devicePixelRatioF()) {
        // The window moved to a screen that scales otherwise: the picture
        // is shown stretched until it is drawn again for this screen.
        emit ratioChanged();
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

} // namespace widgets
