#include "accessibility/picture_accessible.h"

#include "accessibility/accessible_events.h"
#include "accessibility/announcer.h"
#include "accessibility/picture_messages.h"
#include "controls/paint_box.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace widgets {

namespace {
// Half the side of a point's marker, pixels.
constexpr int MarkerReach = 4;

std::optional<PictureItem> ItemOfKey(const PictureContents& contents, int key)
{
    const auto item = std::find_if(contents.items.begin(), contents.items.end(),
                                   [key](const PictureItem& candidate) { return candidate.key == key; });
    return item != contents.items.end() ? std::optional(*item) : std::nullopt;
}

// Where a point's marker is drawn, paint-box pixels.
QRect Marker(const PictureItem& item)
{
    return QRect(item.at - QPoint(MarkerReach, MarkerReach), QSize(2 * MarkerReach + 1, 2 * MarkerReach + 1));
}

// A point of the picture.
class PictureItemAccessible : public AccessibleItem {
public:
    PictureItemAccessible(const PictureAccessible* picture, int key)
        : AccessibleItem(const_cast<PictureAccessible*>(picture)), picture_(picture), key_(key)
    {
    }

    int key() const { return key_; }

    QString text(QAccessible::Text t) const override
    {
        const std::optional<PictureItem> item = ItemOfKey(picture_->contents(), key_);
        return t == QAccessible::Name && item ? item->name : QString();
    }
    QRect rect() const override
    {
        const std::optional<PictureItem> item = ItemOfKey(picture_->contents(), key_);
        return item ? Marker(*item).translated(picture_->box()->mapToGlobal(QPoint(0, 0))) : QRect();
    }
    QAccessible::Role role() const override { return QAccessible::Graphic; }
    // A point out of the box (dragged beyond its edge, under the table) is
    // drawn but not seen.
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.readOnly = true;
        const std::optional<PictureItem> item = ItemOfKey(picture_->contents(), key_);
        state.invisible = !item || !picture_->box()->isVisible();
        state.offscreen = item && !picture_->box()->rect().intersects(Marker(*item));
        return state;
    }

private:
    const PictureAccessible* picture_;
    int key_;
};
} // namespace

PictureAccessible::PictureAccessible(PaintBox* box) : QAccessibleWidget(box, QAccessible::Canvas) {}

PaintBox* PictureAccessible::box() const
{
    return static_cast<PaintBox*>(widget());
}

PictureContents PictureAccessible::contents() const
{
    return PictureContentsOf(box());
}

QString PictureAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Description) {
        return contents().overview();
    }
    return QAccessibleWidget::text(t);
}

int PictureAccessible::childCount() const
{
    return int(contents().items.size());
}

QAccessibleInterface* PictureAccessible::childOfKey(int key) const
{
    return items_.get(key, [this, key] { return new PictureItemAccessible(this, key); });
}

QAccessibleInterface* PictureAccessible::child(int index) const
{
    const PictureContents now = contents();
    return index >= 0 && index < int(now.items.size()) ? childOfKey(now.items[size_t(index)].key) : nullptr;
}

int PictureAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    const auto* item = dynamic_cast<const PictureItemAccessible*>(child);
    if (item == nullptr) {
        return -1;
    }
    const PictureContents now = contents();
    for (size_t i = 0; i < now.items.size(); ++i) {
        if (now.items[i].key == item->key()) {
            return int(i);
        }
    }
    return -1;
}

// The topmost thing at a screen position: the one drawn last. A reader that
// follows the mouse asks as it moves, so the markers come from one reading
// of the contents, not from each child, which would read them all anew.
QAccessibleInterface* PictureAccessible::childAt(int x, int y) const
{
    const QPoint origin = box()->mapToGlobal(QPoint(0, 0));
    const PictureContents now = contents();
    const PictureItem* top = nullptr;
    for (const PictureItem& item : now.items) {
        if (Marker(item).translated(origin).contains(x, y) && (top == nullptr || item.layer >= top->layer)) {
            top = &item;
        }
    }
    return top == nullptr ? nullptr : childOfKey(top->key);
}

PictureAnnouncer::PictureAnnouncer(PaintBox* box, PictureSource source, HeldSource held)
    : QObject(box), box_(box), source_(std::move(source)), held_(std::move(held)),
      throttle_(new AccessibleThrottle([this] { announce(); }, this))
{
    connect(box, &PaintBox::accessibleContentsChanged, this, &PictureAnnouncer::noteHeld);
    connect(box, &PaintBox::accessibleContentsChanged, throttle_, &AccessibleThrottle::changed);
    throttle_->changed();
}

// A carry may begin and end between two reports (a quick drag, or a
// browser that runs the touches before the report's timer): the put-down is
// still told, so the carry is noted as it goes. Asked only while the last
// report saw nothing carried, as the first step of a carry.
void PictureAnnouncer::noteHeld()
{
    if (!toldOnce_ || told_.held >= 0 || heldUntold_ >= 0 || !AccessibleEventsWanted()) {
        return;
    }
    // At every change of the picture (each tick of the sweep): only the
    // carried point's key, not the whole description.
    heldUntold_ = held_();
}

const PictureAnnouncer* PictureAnnouncer::Of(const PaintBox* box)
{
    return box->findChild<const PictureAnnouncer*>(QString(), Qt::FindDirectChildrenOnly);
}

PictureContents PictureAnnouncer::contents() const
{
    PictureContents contents = source_ ? source_() : PictureContents();
    contents.keyPresses = box_->keyPresses();
    return contents;
}

PictureContents PictureContentsOf(const PaintBox* box)
{
    if (const PictureAnnouncer* announcer = PictureAnnouncer::Of(box)) {
        return announcer->contents();
    }
    PictureContents contents;
    contents.keyPresses = box->keyPresses();
    return contents;
}

void PictureAnnouncer::announce()
{
    auto* picture = dynamic_cast<PictureAccessible*>(QAccessible::queryAccessibleInterface(box_));
    if (picture == nullptr) {
        return;
    }
    PictureContents now = contents();
    for (const PictureItem& item : told_.items) {
        if (!ItemOfKey(now, item.key)) {
            QAccessibleEvent gone(picture->childOfKey(item.key), QAccessible::ObjectDestroyed);
            SendAccessibleEvent(gone);
        }
    }
    for (const PictureItem& item : now.items) {
        const std::optional<PictureItem> before = ItemOfKey(told_, item.key);
        if (!before || before->name != item.name) {
            QAccessibleEvent event(picture->childOfKey(item.key),
                                   before ? QAccessible::NameChanged : QAccessible::ObjectCreated);
            SendAccessibleEvent(event);
        }
    }
    // No description change for the pointer: Qt 6.4's bridge would send the
    // canvas instead of the text, which Orca 43 fails on. The words go
    // through the announcer.
    if (heldUntold_ >= 0 && told_.held < 0 && now.held != heldUntold_) {
        told_.held = heldUntold_;
    }
    heldUntold_ = -1;
    const QString message = toldOnce_ ? DescribeChange(told_, now) : QString();
    told_ = std::move(now);
    toldOnce_ = true;
    if (Announcer* announcer = Announcer::Of(box_)) {
        announcer->say(message);
    }
}

} // namespace widgets
