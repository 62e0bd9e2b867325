#pragma once

#include "controls/align.h"
#include "controls/hold_sign.h"

#include <QImage>
#include <QPoint>
#include <QWidget>

#include <optional>

namespace widgets {

// The drawing area. It shows an image that the program renders elsewhere:
// the paint event only copies that image, top-left at (0, 0). Mouse events
// are reported in paint-box pixels; while a button is held the box keeps
// receiving the pointer, also outside its bounds.
//
// The keyboard reaches the box by Tab (never by a click, so the picture
// stays as it is for the mouse). While it has the focus it shows a keyboard
// pointer, a small cross-hair drawn over the copied image, that the arrow
// keys move inside the box: 10 pixels, 50 with Shift, 1 with Ctrl. A move
// is reported as the mouse's moves are; Delete reports a right click at the
// cross-hair; Space, and the letters that name points, are reported for the
// window to act on with the mouse's own handlers.
class PaintBox : public QWidget, public ReportsResize {
    Q_OBJECT

public:
    explicit PaintBox(QWidget* parent = nullptr);

    // The image to show; it must outlive the paint box or be reset.
    void setImage(const QImage* image);

    void reportResize() override { emit resized(); }

    // The keyboard pointer, paint-box pixels, always inside the box.
    QPoint keyboardPointer() const { return pointer_; }
    // Puts the keyboard pointer at `at`, or as near as the box allows, and
    // reports the move as the mouse would.
    void moveKeyboardPointer(QPoint at);

    static constexpr int Step = 10;
    static constexpr int LongStep = 50; // with Shift
    static constexpr int ShortStep = 1; // with Ctrl

    // Where the cross-hair is drawn round `at`, for repainting.
    static QRect CrossHairBounds(QPoint at);

    // The sign of a finger held on a point (hold_sign.h), drawn over
    // the image as the focus marks are, or none.
    void setHoldSign(const touch::HoldSign& sign);
    void clearHoldSign();
    std::optional<touch::HoldSign> holdSign() const { return holdSign_; }

    // Keys the box has taken as the keyboard pointer's so far, which screen
    // readers are told of (accessibility/picture_accessible.h).
    int keyPresses() const { return keyPresses_; }

signals:
    // What screen readers hear of the picture may have changed: the box
    // raises it when its keyboard pointer moves or takes a key, the program
    // that draws the picture when it has drawn it anew. The box knows
    // nothing of what readers hear; whoever tells them listens.
    void accessibleContentsChanged();
    void mouseDown(Qt::MouseButton button, int x, int y);
    void mouseMove(int x, int y);
    void mouseUp(Qt::MouseButton button, int x, int y);
    // Space at the keyboard pointer: the left button for the keyboard.
    void spacePressed(int x, int y);
    // Delete at the keyboard pointer: the right button for the keyboard.
    void deletePressed(int x, int y);
    // Esc, which the drawing area gives no task.
    void escapePressed();
    // S, T or A to H typed: put the pointer on that point.
    void letterTyped(QChar letter);
    // The box lost the keyboard focus.
    void keyboardLeft();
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
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void copyImage(QPainter& painter, const QRegion& region);
    void drawFocusMarks(QPainter& painter);
    void updateFocusMarks();
    bool stepPointer(int key, Qt::KeyboardModifiers modifiers);
    QPoint inside(QPoint at) const;

    const QImage* image_ = nullptr;
    QPoint pointer_;
    std::optional<touch::HoldSign> holdSign_;
    bool pointerPlaced_ = false; // moved by a key since the start
    int keyPresses_ = 0;         // keys taken, for what screen readers are told
};

} // namespace widgets
