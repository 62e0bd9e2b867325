#pragma once

#include <QObject>
#include <QTimer>

namespace widgets {

// A timer in the manner of the old toolkit: interval 0 means stopped, and
// setting any other interval (re)starts it with that delay. Ticks are
// scheduled to the millisecond.
class Timer : public QObject {
    Q_OBJECT

public:
    explicit Timer(QObject* parent = nullptr);

    // Milliseconds; 0 stops the timer.
    void setInterval(int milliseconds);
    int interval() const { return interval_; }
    bool isActive() const { return timer_.isActive(); }

signals:
    // OnTimer of the old toolkit.
    void tick();

private:
    QTimer timer_;
    int interval_ = 0;
};

} // namespace widgets
