/*
 * Keeps a child control's drawing out of the device pixels that its parent's edge runs through.
 * Each draw call of the style sets up a CutClip, hands the work to the base style and drops the
 * clip on return. CutClip takes its rectangle from WholeDevicePixelsShown, which moves just the
 * cut edges inwards, and leaves the painter untouched when it gets none.
 */
#include "controls/cut_controls_style.h"

#include <QPainter>
#include <QWidget>

#include <cmath>

namespace widgets {

namespace {

// Sets the clip for painting `widget` while it lives.
class CutClip {
public:
    CutClip(QPainter* painter, const QWidget* widget)
    {
        // Only painting onto the widget itself: a style may draw into a
        // pixmap of its own first.
        if (painter == nullptr || widget == nullptr || painter->device() != widget || widget->isWindow()) {
            return;
        }
        // A widget that is not a window has a parent, so the test above also keeps this pointer
        // from being null.
        const QWidget* parent = widget->parentWidget();
        const std::optional<QRectF> shown = WholeDevicePixelsShown(
            widget->geometry(), parent->size(), parent->mapTo(widget->window(), QPoint(0, 0)),
            widget->devicePixelRatioF());
        if (shown) {
            // Set only together with save(), so that the destructor's restore() has its match.
            painter_ = painter;
            painter->save();
            painter->setClipRect(*shown, Qt::IntersectClip);
        }
    }
    ~CutClip()
    {
        if (painter_ != nullptr) {
            painter_->restore();
        }
    }
    CutClip(const CutClip&) = delete;
    CutClip& operator=(const CutClip&) = delete;

private:
    QPainter* painter_ = nullptr;
};

// One edge of the part shown, in the window's pixels: where the parent cuts
// the widget, moved inwards onto the next device pixel's edge.
double Edge(int shown, int own, double ratio, bool upper)
{
    // An edge the parent leaves alone stays exact, even where it falls inside a device pixel.
    if (shown == own) {
        return shown;
    }
    // At ratio 1.25 a bottom edge cut at 25 lies at device 31.25; floor gives 31, which is 24.8 in
    // the window's pixels.
    const double device = shown * ratio;
    return (upper ? std::floor(device) : std::ceil(device)) / ratio;
}

} // namespace

std::optional<QRectF> WholeDevicePixelsShown(const QRect& geometry, const QSize& parent, const QPoint& origin,
                                             double ratio)
{
    const QRect shown = geometry & QRect(QPoint(0, 0), parent);
    if (ratio == std::floor(ratio) || shown == geometry || shown.isEmpty()) {
        return std::nullopt;
    }
    // In the window's pixels, ends exclusive.
    const QRect own = geometry.translated(origin);
    // QRect's right() and bottom() name the last pixel inside, hence the + 1 below.
    const QRect part = shown.translated(origin);
    const QRectF whole(QPointF(Edge(part.left(), own.left(), ratio, false), Edge(part.top(), own.top(), ratio, false)),
                       QPointF(Edge(part.right() + 1, own.right() + 1, ratio, true),
                               Edge(part.bottom() + 1, own.bottom() + 1, ratio, true)));
    // Back to the widget's own pixels, in which its painter draws.
    return whole.translated(-own.topLeft());
}

CutControlsStyle::CutControlsStyle(QStyle* base) : QProxyStyle(base) {}

void CutControlsStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                     const QWidget* widget) const
{
    // Named, so that it lives until the base style has drawn; a temporary would end at once.
    const CutClip clip(painter, widget);
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void CutControlsStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                                   const QWidget* widget) const
{
    const CutClip clip(painter, widget);
    QProxyStyle::drawControl(element, option, painter, widget);
}

void CutControlsStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                          QPainter* painter, const QWidget* widget) const
{
    const CutClip clip(painter, widget);
    QProxyStyle::drawComplexControl(control, option, painter, widget);
}

} // namespace widgets
