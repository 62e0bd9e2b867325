#pragma once

#include <QTimer>
#include <QWidget>

namespace widgets {

// A pair of arrow buttons, upper and lower, in one small control. Pressing a
// part emits its signal once, then again at a steady pace while it is held.
// The handler asks `heldPart()` which part it was, so one handler serves both.
class SpinButton : public QWidget {
    Q_OBJECT

public:
    enum class Part { None, Top, Bottom };

    explicit SpinButton(QWidget* parent = nullptr);

    Part heldPart() const { return held_; }

    // One press and release of a part, as a click of the user would make it.
    void click(Part part);

    static constexpr int RepeatDelayMs = 400;
    static constexpr int RepeatIntervalMs = 100;

signals:
    void topClick();
    void bottomClick();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void fire();
    void repeat();
    Part partAt(int y) const;

    Part held_ = Part::None;
    QTimer repeatTimer_;
};

} // namespace widgets
