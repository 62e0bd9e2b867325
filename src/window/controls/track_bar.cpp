/*
 * Keeps its own range and position beside QSlider's and judges changes against them. The program's
 * setters for these go through applyParams, while the user's moves arrive in takeUserValue. Both
 * store position_ before emitting `changed`, so a handler reads the new value.
 */
#include "controls/track_bar.h"

#include <QSignalBlocker>

#include <algorithm>

namespace widgets {

TrackBar::TrackBar(QWidget* parent) : QSlider(Qt::Horizontal, parent)
{
    setPageStep(5);
    setSingleStep(1);
    setTickPosition(QSlider::TicksBelow);
    {
        const QSignalBlocker block(this);
        setRange(min_, max_);
        setValue(position_);
        setTickInterval(frequency_);
    }
    connect(this, &QSlider::valueChanged, this, &TrackBar::takeUserValue);
}

void TrackBar::setMin(int value)
{
    if (value <= max_) {
        applyParams(position_, value, max_);
    }
}

void TrackBar::setMax(int value)
{
    if (value >= min_) {
        applyParams(position_, min_, value);
    }
}

void TrackBar::setPosition(int value)
{
    applyParams(value, min_, max_);
}

void TrackBar::setFrequency(int value)
{
    frequency_ = value;
    // frequency() still returns a negative value as given; only the tick interval stops at 0.
    setTickInterval(std::max(0, value));
}

void TrackBar::applyParams(int position, int min, int max)
{
    // std::clamp needs min <= max, which setMin and setMax check first. At position 8, setMax(5)
    // gives 5.
    position = std::clamp(position, min, max);
    min_ = min;
    max_ = max;
    const bool moved = position != position_;
    position_ = position;
    {
        // Listeners to valueChanged hear nothing of program moves; `changed` reports them.
        const QSignalBlocker block(this);
        setRange(min_, max_);
        setValue(position_);
    }
    if (moved) {
        emit changed();
    }
}

void TrackBar::takeUserValue(int value)
{
    if (value != position_) {
        position_ = value;
        emit changed();
    }
}

} // namespace widgets
