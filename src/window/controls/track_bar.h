#pragma once

#include <QSlider>

namespace widgets {

// A horizontal slider with the old toolkit's range rules, which differ from
// QSlider's: a maximum below the current minimum and a minimum above the
// current maximum are ignored (QSlider would move the other bound), the
// position is kept inside the range, and `changed` is emitted exactly when
// the position really changes, whether the user or the program moved it.
class TrackBar : public QSlider {
    Q_OBJECT

public:
    explicit TrackBar(QWidget* parent = nullptr);

    int min() const { return min_; }
    int max() const { return max_; }
    int position() const { return position_; }
    int frequency() const { return frequency_; }

    void setMin(int value);
    void setMax(int value);
    void setPosition(int value);
    void setFrequency(int value);

signals:
    // OnChange of the old toolkit.
    void changed();

private:
    void applyParams(int position, int min, int max);
    void takeUserValue(int value);

    int min_ = 0;
    int max_ = 10;
    int position_ = 0;
    int frequency_ = 1;
};

} // namespace widgets
