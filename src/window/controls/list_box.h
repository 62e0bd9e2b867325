#pragma once

#include <QListWidget>

namespace widgets {

// A list box in the manner of the old toolkit's: every item is as high as
// the box says, and with the integral height on, the box keeps its height to
// whole items, so that no item shows cut off at the bottom.
class ListBox : public QListWidget {
    Q_OBJECT

public:
    explicit ListBox(QWidget* parent = nullptr);

    // Pixels.
    int itemHeight() const { return itemHeight_; }
    void setItemHeight(int pixels);

    bool integralHeight() const { return integralHeight_; }
    void setIntegralHeight(bool on);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    int wholeItemsHeight(int height) const;
    void keepWholeItems();

    int itemHeight_ = 13;
    bool integralHeight_ = false;
};

} // namespace widgets
