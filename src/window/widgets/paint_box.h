#pragma once

#include "widgets/align.h"

#include <QImage>
#include <QWidget>

namespace widgets {

// The drawing area. It shows an image that the program renders elsewhere:
// the paint event only copies that image, top-left at (0, 0). Mouse events
// are reported in paint-box pixels; while a button is held the box keeps
// receiving the pointer, also outside its bounds.
class PaintBox : public QWidget, public ReportsResize {
    Q_OBJECT

public:
    explicit PaintBox(QWidget* parent = nullptr);

    // The image to show; it must outlive the paint box or be reset.
    void setImage(const QImage* image);

    void reportResize() override { emit resized(); }

signals:
    void mouseDown(Qt::MouseButton button, int x, int y);
    void mouseMove(int x, int y);
    void mouseUp(Qt::MouseButton button, int x, int y);
    // The size changed; the old toolkit would repaint the box now.
    void resized();
    // The image shown was drawn for another device pixel ratio than the
    // box's screen has now.
    void ratioChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    const QImage* image_ = nullptr;
};

} // namespace widgets
