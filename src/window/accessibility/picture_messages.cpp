#include "accessibility/picture_messages.h"

#include <QStringList>

#include <algorithm>
#include <vector>

namespace widgets {

namespace {
using Kind = PictureItem::Kind;

std::vector<const PictureItem*> OfKind(const PictureContents& contents, Kind kind)
{
    std::vector<const PictureItem*> found;
    for (const PictureItem& item : contents.items) {
        if (item.kind == kind) {
            found.push_back(&item);
        }
    }
    return found;
}

const PictureItem* Labelled(const std::vector<const PictureItem*>& items, const QString& label)
{
    const auto found = std::find_if(items.begin(), items.end(),
                                    [&label](const PictureItem* item) { return item->label == label; });
    return found != items.end() ? *found : nullptr;
}

const PictureItem* Centre(const PictureContents& contents, const QString& label)
{
    return Labelled(OfKind(contents, Kind::Centre), label);
}

// The index of the one point deleted from `before` to give `now`, the
// others keeping their places and order; -1 where `now` came otherwise.
int DeletedPoint(const std::vector<const PictureItem*>& before, const std::vector<const PictureItem*>& now)
{
    if (now.size() + 1 != before.size()) {
        return -1;
    }
    size_t gone = 0;
    while (gone < now.size() && now[gone]->place == before[gone]->place) {
        ++gone;
    }
    for (size_t i = gone; i < now.size(); ++i) {
        if (now[i]->place != before[i + 1]->place) {
            return -1;
        }
    }
    return int(gone);
}

bool Dropped(const PictureContents& before, const PictureContents& now, int key)
{
    return before.held == key && now.held != key;
}

// The points: deleted, set, and moved without being carried by the mouse.
void DescribePoints(const PictureContents& before, const PictureContents& now, bool byKey, QStringList& parts)
{
    const std::vector<const PictureItem*> was = OfKind(before, Kind::Point);
    const std::vector<const PictureItem*> is = OfKind(now, Kind::Point);
    const int deleted = DeletedPoint(was, is);
    if (deleted >= 0) {
        parts << was[size_t(deleted)]->label + QStringLiteral(" gelöscht");
        for (size_t i = size_t(deleted); i < is.size(); ++i) {
            parts << was[i + 1]->label + QStringLiteral(" heißt jetzt ") + is[i]->label;
        }
        return;
    }
    for (const PictureItem* point : was) {
        if (Labelled(is, point->label) == nullptr) {
            parts << point->label + QStringLiteral(" gelöscht");
        }
    }
    for (const PictureItem* point : is) {
        const PictureItem* earlier = Labelled(was, point->label);
        if (earlier == nullptr) {
            parts << point->label + QStringLiteral(" gesetzt ") + point->place + now.withImage(*point).mid(point->name.size());
        } else if (earlier->place != point->place && !Dropped(before, now, point->key)
                   && (point->key != now.held || byKey)) {
            parts << now.withImage(*point);
        }
    }
}

// T comes and goes with the second reflection.
void DescribeSecondCentre(const PictureContents& before, const PictureContents& now, QStringList& parts)
{
    const PictureItem* was = Centre(before, QStringLiteral("T"));
    const PictureItem* is = Centre(now, QStringLiteral("T"));
    if (is != nullptr && was == nullptr) {
        QStringList images;
        for (const PictureItem* image : OfKind(now, Kind::SecondImage)) {
            images << image->name;
        }
        parts << QStringLiteral("T gezeigt ") + is->place
                     + (images.isEmpty() ? QString() : QStringLiteral(", Bildpunkte ") + images.join(QStringLiteral(", ")));
    } else if (is == nullptr && was != nullptr) {
        parts << QStringLiteral("T ausgeblendet");
    }
}

// S and T typed anew into the table; the animation moves S untold.
void DescribeTypedCentres(const PictureContents& before, const PictureContents& now, QStringList& parts)
{
    if (now.edits == before.edits) {
        return;
    }
    for (const PictureItem* centre : OfKind(now, Kind::Centre)) {
        const PictureItem* earlier = before.item(centre->key);
        if (earlier != nullptr && earlier->place != centre->place && centre->key != now.held) {
            parts << centre->name;
        }
    }
}

// The point or centre held before and now has a new place.
bool CarriedMoved(const PictureContents& before, const PictureContents& now)
{
    const PictureItem* carried = now.held >= 0 && now.held == before.held ? now.item(now.held) : nullptr;
    const PictureItem* earlier = carried != nullptr ? before.item(carried->key) : nullptr;
    return earlier != nullptr && earlier->place != carried->place;
}

// A point or centre picked up, carried by the keys, put down.
void DescribeCarrying(const PictureContents& before, const PictureContents& now, bool byKey, QStringList& parts)
{
    if (before.held >= 0 && before.held != now.held) {
        if (const PictureItem* dropped = now.item(before.held)) {
            parts << dropped->label + QStringLiteral(" abgelegt ") + dropped->place
                         + now.withImage(*dropped).mid(dropped->name.size());
        }
    }
    if (now.held >= 0 && now.held != before.held && byKey) {
        if (const PictureItem* picked = now.item(now.held)) {
            parts << picked->label + QStringLiteral(" aufgenommen");
        }
    }
    if (byKey && CarriedMoved(before, now) && now.item(now.held)->kind == Kind::Centre) {
        parts << now.item(now.held)->name;
    }
}
} // namespace

const PictureItem* PictureContents::item(int key) const
{
    const auto found = std::find_if(items.begin(), items.end(), [key](const PictureItem& item) { return item.key == key; });
    return found != items.end() ? &*found : nullptr;
}

QString PictureContents::withImage(const PictureItem& point) const
{
    QStringList images;
    for (const PictureItem& image : items) {
        if (image.key == point.imageKey || image.key == point.secondImageKey) {
            images << image.name;
        }
    }
    if (images.isEmpty()) {
        return point.name;
    }
    return point.name + (images.size() == 1 ? QStringLiteral(", Bildpunkt ") : QStringLiteral(", Bildpunkte "))
         + images.join(QStringLiteral(", "));
}

QString PictureContents::pointer() const
{
    const PictureItem* on = item(under);
    return QStringLiteral("Zeiger ") + pointerPlace + (on != nullptr ? QStringLiteral(" auf ") + withImage(*on) : QString());
}

QString DescribeChange(const PictureContents& before, const PictureContents& now)
{
    const bool byKey = now.keyPresses != before.keyPresses;
    QStringList parts;
    DescribePoints(before, now, byKey, parts);
    DescribeSecondCentre(before, now, parts);
    DescribeTypedCentres(before, now, parts);
    DescribeCarrying(before, now, byKey, parts);
    if (now.notices != before.notices) {
        parts << now.notice;
    }
    // After a key the pointer's place, unless the point it carries told it;
    // a key that changed nothing tells where the pointer still stands.
    const bool pointerMoved = now.pointerPlace != before.pointerPlace;
    if (byKey && !CarriedMoved(before, now) && (pointerMoved || parts.isEmpty())) {
        parts << now.pointer();
    }
    return parts.join(QStringLiteral(". "));
}

} // namespace widgets
