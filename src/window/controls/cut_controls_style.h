#pragma once

#include <QProxyStyle>
#include <QRectF>

#include <optional>

namespace widgets {

// Draws every control as its base style does, with one difference where
// the screen scales by a fraction: a panel cuts a child control off at a
// line that may fall inside a device pixel, and Qt paints that pixel for
// the control, so the control's drawing beyond the cut (the top edge of a
// check box below the panel, say) would show in it. Here such a control
// draws only into the device pixels wholly inside the cut, as it does at
// whole ratios.
class CutControlsStyle : public QProxyStyle {
    Q_OBJECT

public:
    // Takes ownership of `base`.
    explicit CutControlsStyle(QStyle* base);

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget = nullptr) const override;
};

// The part of a child widget inside its parent, in the widget's pixels,
// without the device pixels a cut by the parent runs through; nothing
// where the parent does not cut the widget or every cut lies between
// device pixels. `ratio` is the device pixel ratio, `origin` the parent's
// top-left corner in the window's pixels (whose top-left corner lies on a
// device pixel's).
std::optional<QRectF> WholeDevicePixelsShown(const QRect& geometry, const QSize& parent, const QPoint& origin,
                                             double ratio);

} // namespace widgets
