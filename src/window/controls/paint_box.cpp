#include "controls/paint_box.h"

#include "controls/focus_mark.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace widgets {

namespace {
int Pixel(qreal coordinate)
{
    return int(std::floor(coordinate));
}

// The letters that name points: S, T and A to H.
bool NamesPoint(int key)
{
    return key == Qt::Key_S || key == Qt::Key_T || (key >= Qt::Key_A && key <= Qt::Key_H);
}

// Arms from 3 to 9 pixels out, one pixel wide, with a white pixel on either
// side, so that the cross-hair shows on the picture's dark lines as well;
// the pointed-at pixel and its neighbours stay visible.
void DrawCrossHair(QPainter& painter, QPoint at)
{
    const int x = at.x();
    const int y = at.y();
    for (const QRect& halo : {QRect(x - 10, y - 1, 8, 3), QRect(x + 3, y - 1, 8, 3), QRect(x - 1, y - 10, 3, 8),
                              QRect(x - 1, y + 3, 3, 8)}) {
        painter.fillRect(halo, Qt::white);
    }
    for (const QRect& arm : {QRect(x - 9, y, 7, 1), QRect(x + 3, y, 7, 1), QRect(x, y - 9, 1, 7),
                             QRect(x, y + 3, 1, 7)}) {
        painter.fillRect(arm, FocusMarkColour);
    }
}
} // namespace

PaintBox::PaintBox(QWidget* parent)
    : QWidget(parent)
{
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::TabFocus);
}

void PaintBox::setImage(const QImage* image)
{
    image_ = image;
    update();
}

QRect PaintBox::CrossHairBounds(QPoint at)
{
    return QRect(at.x() - 10, at.y() - 10, 21, 21);
}

void PaintBox::setHoldSign(const touch::HoldSign& sign)
{
    if (holdSign_ == sign) {
        return;
    }
    clearHoldSign();
    holdSign_ = sign;
    update(touch::HoldSignBounds(sign.centre));
}

void PaintBox::clearHoldSign()
{
    if (holdSign_) {
        update(touch::HoldSignBounds(holdSign_->centre));
        holdSign_.reset();
    }
}

// The image may hold more device pixels than the box has pixels (a screen
// that scales); only the changed tiles of the region are copied. The focus
// marks and the sign of a held finger go over the copy and never into the
// image, so that the picture without them is the image alone.
void PaintBox::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    copyImage(painter, event->region());
    if (holdSign_) {
        touch::DrawHoldSign(painter, *holdSign_);
    }
    if (hasFocus()) {
        drawFocusMarks(painter);
    }
    const double ratio = image_ != nullptr ? image_->devicePixelRatio() : 1.0;
    if (image_ != nullptr && !image_->isNull() && ratio != devicePixelRatioF()) {
        // The window moved to a screen that scales otherwise: the picture
        // is shown stretched until it is drawn again for this screen.
        emit ratioChanged();
    }
}

namespace {
// The device pixels of `area` (paint-box pixels) one to one, at a whole
// ratio: drawn through a scaling painter, Qt would first stretch each piece
// into a buffer of its own, as large as the piece.
void CopyDevicePixels(QPainter& painter, const QImage& image, double ratio, const QRect& area)
{
    // The same pixels without a ratio of their own, not copied.
    const QImage pixels(image.constBits(), image.width(), image.height(), image.bytesPerLine(), image.format());
    const QRect source(area.topLeft() * int(ratio), area.size() * int(ratio));
    painter.save();
    painter.setWorldTransform(QTransform::fromScale(1.0 / ratio, 1.0 / ratio), true);
    painter.drawImage(source.topLeft(), pixels, source);
    painter.restore();
}
} // namespace

void PaintBox::copyImage(QPainter& painter, const QRegion& region)
{
    const double ratio = image_ != nullptr ? image_->devicePixelRatio() : 1.0;
    const QRectF shown = image_ != nullptr ? QRectF(QPointF(), image_->size() / ratio) : QRectF();
    for (const QRect& area : region) {
        if (!shown.contains(area)) {
            painter.fillRect(area, Qt::white);
        }
        if (image_ == nullptr || image_->isNull()) {
            continue;
        }
        if (ratio == 1.0) {
            painter.drawImage(area.topLeft(), *image_, area);
        } else if (ratio == std::floor(ratio)) {
            CopyDevicePixels(painter, *image_, ratio, area);
        } else {
            const QRectF source(area.x() * ratio, area.y() * ratio, area.width() * ratio, area.height() * ratio);
            painter.drawImage(QRectF(area), *image_, source);
        }
    }
}

// A ring along the edge of the box, and the cross-hair.
void PaintBox::drawFocusMarks(QPainter& painter)
{
    DrawFocusRing(painter, rect());
    DrawCrossHair(painter, pointer_);
}

void PaintBox::updateFocusMarks()
{
    const int w = FocusRingWidth;
    QRegion marks(CrossHairBounds(pointer_));
    marks += QRect(0, 0, width(), w);
    marks += QRect(0, height() - w, width(), w);
    marks += QRect(0, 0, w, height());
    marks += QRect(width() - w, 0, w, height());
    update(marks);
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

QPoint PaintBox::inside(QPoint at) const
{
    return {std::clamp(at.x(), 0, std::max(0, width() - 1)), std::clamp(at.y(), 0, std::max(0, height() - 1))};
}

void PaintBox::moveKeyboardPointer(QPoint at)
{
    update(CrossHairBounds(pointer_));
    pointer_ = inside(at);
    pointerPlaced_ = true;
    update(CrossHairBounds(pointer_));
    emit accessibleContentsChanged();
    emit mouseMove(pointer_.x(), pointer_.y());
}

bool PaintBox::stepPointer(int key, Qt::KeyboardModifiers modifiers)
{
    const int step = modifiers.testFlag(Qt::ControlModifier) ? ShortStep
                   : modifiers.testFlag(Qt::ShiftModifier)   ? LongStep
                                                             : Step;
    switch (key) {
    case Qt::Key_Left: moveKeyboardPointer(pointer_ + QPoint(-step, 0)); return true;
    case Qt::Key_Right: moveKeyboardPointer(pointer_ + QPoint(step, 0)); return true;
    case Qt::Key_Up: moveKeyboardPointer(pointer_ + QPoint(0, -step)); return true;
    case Qt::Key_Down: moveKeyboardPointer(pointer_ + QPoint(0, step)); return true;
    default: return false;
    }
}

// Space and Delete act once per press: a held key repeats, a button does not.
// Every key the box takes is told to screen readers, also one that changes
// nothing (the pointer at the edge), so that each press is answered.
void PaintBox::keyPressEvent(QKeyEvent* event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    const bool plain = (modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) == 0;
    ++keyPresses_;
    if (stepPointer(event->key(), modifiers)) {
        emit accessibleContentsChanged();
        return;
    }
    if (plain && event->key() == Qt::Key_Space) {
        if (!event->isAutoRepeat()) {
            emit spacePressed(pointer_.x(), pointer_.y());
        }
    } else if (plain && event->key() == Qt::Key_Delete) {
        if (!event->isAutoRepeat()) {
            emit deletePressed(pointer_.x(), pointer_.y());
        }
    } else if (plain && event->key() == Qt::Key_Escape) {
        // Answered, so that a learner who hoped to drop or cancel hears how.
        emit escapePressed();
    } else if (plain && NamesPoint(event->key())) {
        emit letterTyped(QChar(event->key()));
    } else {
        --keyPresses_;
        QWidget::keyPressEvent(event);
        return;
    }
    emit accessibleContentsChanged();
}

void PaintBox::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    updateFocusMarks();
}

void PaintBox::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    updateFocusMarks();
    emit keyboardLeft();
}

// The pointer starts in the middle of the box and keeps inside it.
void PaintBox::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    pointer_ = inside(pointerPlaced_ ? pointer_ : rect().center());
}

} // namespace widgets
