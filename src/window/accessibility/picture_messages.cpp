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

// What a step changed of an item's place: the one coordinate that moved,
// or both.
QString Step(const PictureItem& was, const PictureItem& is)
{
    if (was.x == is.x && was.y != is.y) {
        return is.y;
    }
    if (was.y == is.y && was.x != is.x) {
        return is.x;
    }
    return is.place;
}

// A carried point's step, and its images' steps after it, short enough to
// be heard on every arrow: "x 3, A Strich x minus 3".
QString StepWithImages(const PictureContents& before, const PictureContents& now, const PictureItem& point)
{
    const PictureItem* was = before.item(point.key);
    QString step = Step(*was, point);
    for (int key : {point.imageKey, point.secondImageKey}) {
        const PictureItem* image = now.item(key);
        const PictureItem* earlier = before.item(key);
        if (image != nullptr && earlier != nullptr) {
            step += QStringLiteral(", ") + image->label + QLatin1Char(' ') + Step(*earlier, *image);
        }
    }
    return step;
}

// The points: deleted, set, and moved without being carried by the mouse.
void DescribePoints(const PictureContents& before, const PictureContents& now, bool byKey, bool fromHistory,
                    QStringList& parts)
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
            // An undone delete brings a point back; it is not set anew.
            parts << point->label + (fromHistory ? QStringLiteral(" wieder da bei ") : QStringLiteral(" gesetzt bei "))
                         + point->place
                         + now.withImage(*point).mid(point->name.size());
        } else if (earlier->place != point->place && !Dropped(before, now, point->key)) {
            if (point->key != now.held) {
                parts << now.withImage(*point);
            } else if (byKey) {
                parts << StepWithImages(before, now, *point);
            }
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
        parts << QStringLiteral("T gezeigt bei ") + is->place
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
            parts << centre->name + now.imagesOf(*centre);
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
            parts << dropped->label + QStringLiteral(" abgelegt bei ") + dropped->place
                         + (dropped->kind == Kind::Centre ? now.imagesOf(*dropped)
                                                          : now.withImage(*dropped).mid(dropped->name.size()));
        }
    }
    if (now.held >= 0 && now.held != before.held && byKey) {
        if (const PictureItem* picked = now.item(now.held)) {
            parts << picked->label + QStringLiteral(" aufgenommen");
        }
    }
    if (byKey && CarriedMoved(before, now) && now.item(now.held)->kind == Kind::Centre) {
        parts << Step(*before.item(now.held), *now.item(now.held));
    }
}
// Where a key took the pointer, no longer than the place needs: an arrow
// moves one coordinate and says that one ("x 0,72"), and the point it lands
// on; a letter names the point it jumps to, with its image. A letter puts
// the pointer on the point's very place, which an arrow seldom hits.
QString PointerStep(const PictureContents& before, const PictureContents& now)
{
    const PictureItem* on = now.item(now.under);
    const bool xMoved = before.pointerX != now.pointerX;
    const bool yMoved = before.pointerY != now.pointerY;
    if (on != nullptr && (xMoved || yMoved) && on->place == now.pointerPlace) {
        return now.withImage(*on);
    }
    if (xMoved != yMoved) {
        return (xMoved ? now.pointerX : now.pointerY) + (on != nullptr ? QStringLiteral(", auf ") + on->label : QString());
    }
    if (on != nullptr && xMoved) {
        return now.withImage(*on);
    }
    return xMoved ? now.pointerPlace : now.pointer();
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

QString PictureContents::imagesOf(const PictureItem& centre) const
{
    const Kind kind = centre.label == QLatin1String("S") ? Kind::Image : Kind::SecondImage;
    QStringList images;
    for (const PictureItem& image : items) {
        if (image.kind == kind) {
            images << image.name;
        }
    }
    if (images.isEmpty()) {
        return QString();
    }
    return (images.size() == 1 ? QStringLiteral(", Bildpunkt ") : QStringLiteral(", Bildpunkte "))
         + images.join(QStringLiteral(", "));
}

QString PictureContents::pointer() const
{
    const PictureItem* on = item(under);
    return on != nullptr ? QStringLiteral("Zeiger auf ") + withImage(*on) : QStringLiteral("Zeiger bei ") + pointerPlace;
}

QString PictureContents::overview() const
{
    QStringList centres;
    QStringList points;
    for (const PictureItem& item : items) {
        if (item.kind == Kind::Centre) {
            centres << item.name;
        } else if (item.kind == Kind::Point) {
            points << item.label;
        }
    }
    QString count = QStringLiteral("noch kein Punkt");
    if (points.size() == 1) {
        count = QStringLiteral("ein Punkt, ") + points.first();
    } else if (points.size() > 1) {
        count = QStringLiteral("%1 Punkte, %2 bis %3").arg(points.size()).arg(points.first(), points.last());
    }
    return centres.join(QStringLiteral(", ")) + QStringLiteral(", ") + count + QStringLiteral(". ") + pointer()
         + QStringLiteral(". F1 nennt die Tasten");
}

QString DescribeChange(const PictureContents& before, const PictureContents& now)
{
    const bool caused = now.causes != before.causes && !now.cause.isEmpty();
    if (caused && now.causeAlone) {
        return now.cause;
    }
    const bool byKey = now.keyPresses != before.keyPresses;
    QStringList parts;
    DescribePoints(before, now, byKey, caused, parts);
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
        parts << PointerStep(before, now);
    }
    if (now.thens != before.thens && !now.then.isEmpty()) {
        parts << now.then;
    }
    QString told = parts.join(QStringLiteral(". "));
    if (caused) {
        told = now.cause + QStringLiteral(": ") + (told.isEmpty() ? QStringLiteral("nichts geändert") : told);
    }
    return told;
}

} // namespace widgets
