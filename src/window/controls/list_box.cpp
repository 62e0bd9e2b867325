#include "controls/list_box.h"

#include <QResizeEvent>
#include <QStyledItemDelegate>

#include <algorithm>

namespace widgets {

namespace {
class FixedHeightDelegate : public QStyledItemDelegate {
public:
    explicit FixedHeightDelegate(ListBox* box) : QStyledItemDelegate(box), box_(box) {}

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        return {QStyledItemDelegate::sizeHint(option, index).width(), box_->itemHeight()};
    }

private:
    const ListBox* box_;
};
} // namespace

ListBox::ListBox(QWidget* parent) : QListWidget(parent)
{
    setItemDelegate(new FixedHeightDelegate(this));
    setUniformItemSizes(true);
}

void ListBox::setItemHeight(int pixels)
{
    itemHeight_ = std::max(1, pixels);
    doItemsLayout();
    keepWholeItems();
}

void ListBox::setIntegralHeight(bool on)
{
    integralHeight_ = on;
    keepWholeItems();
}

void ListBox::keepWholeItems()
{
    const int whole = wholeItemsHeight(height());
    if (whole != height()) {
        resize(width(), whole);
    }
}

// The frame stays whole; the rows inside it are cut to whole items.
int ListBox::wholeItemsHeight(int height) const
{
    if (!integralHeight_) {
        return height;
    }
    const int frame = 2 * frameWidth();
    const int inside = std::max(0, height - frame);
    return frame + inside / itemHeight_ * itemHeight_;
}

// A scroll area hears of the resize of its viewport here, which follows
// every change of the box's own size.
void ListBox::resizeEvent(QResizeEvent* event)
{
    QListWidget::resizeEvent(event);
    keepWholeItems();
}

} // namespace widgets
