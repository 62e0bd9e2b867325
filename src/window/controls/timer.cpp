/*
 * Wraps a QTimer so that one setter both starts and stops it.
 */
#include "controls/timer.h"

namespace widgets {

Timer::Timer(QObject* parent) : QObject(parent)
{
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &Timer::tick);
}

void Timer::setInterval(int milliseconds)
{
    // Negative values count as 0, so -5 stops the timer.
    interval_ = milliseconds > 0 ? milliseconds : 0;
    if (interval_ == 0) {
        timer_.stop();
    } else {
        timer_.start(interval_);
    }
}

} // namespace widgets
