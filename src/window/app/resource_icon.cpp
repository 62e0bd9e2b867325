/*
 * Serves an icon from PNG pictures stored one per side length. A request is matched to a stored
 * side and limited to a size no larger than asked; then the picture is read and, where needed,
 * scaled to it. Painting takes the same path through pixmap, with the size first converted to
 * device pixels. No decoded picture stays in the object, so each pixmap request reads again.
 */
#include "app/resource_icon.h"

#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>

#include <algorithm>

ResourceIconEngine::ResourceIconEngine(QString pattern, std::vector<int> sizes)
    : pattern_(std::move(pattern)), sizes_(std::move(sizes))
{
    // The binary search in sideFor needs ascending order, whatever order the caller gave.
    std::sort(sizes_.begin(), sizes_.end());
}

int ResourceIconEngine::sideFor(const QSize& size) const
{
    if (sizes_.empty()) {
        return 0;
    }
    const int wanted = std::max(size.width(), size.height());
    const auto fitting = std::lower_bound(sizes_.begin(), sizes_.end(), wanted);
    // With sides 16, 32 and 48, a request of 24 x 20 wants 24 and gets 32; one of 64 runs past the
    // end and gets 48.
    return fitting == sizes_.end() ? sizes_.back() : *fitting;
}

QSize ResourceIconEngine::actualSize(const QSize& size, QIcon::Mode, QIcon::State)
{
    // Never larger than asked, as Qt's own icons: a larger picture is scaled down.
    const int side = std::min({sideFor(size), size.width(), size.height()});
    return side > 0 ? QSize(side, side) : QSize();
}

QPixmap ResourceIconEngine::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state)
{
    const QSize actual = actualSize(size, mode, state);
    if (actual.isEmpty()) {
        return {};
    }
    // Read as what it is: guessing the format would load every image
    // plugin of the machine to ask it.
    QImageReader reader(pattern_.arg(sideFor(size)), "png");
    reader.setAutoDetectImageFormat(false);
    QImage picture = reader.read();
    if (picture.isNull()) {
        return {};
    }
    if (picture.size() != actual) {
        picture = picture.scaled(actual, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    return QPixmap::fromImage(std::move(picture));
}

void ResourceIconEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state)
{
    const qreal ratio = painter->device() != nullptr ? painter->device()->devicePixelRatioF() : 1.0;
    // At ratio 2 a 16 x 16 rectangle asks for 32 pixels; the ratio set on the picture then brings
    // its shown size back to 16.
    QPixmap picture = pixmap(rect.size() * ratio, mode, state);
    picture.setDevicePixelRatio(ratio);
    const QSize shown = picture.deviceIndependentSize().toSize();
    painter->drawPixmap(QRect(rect.center() - QPoint(shown.width() / 2, shown.height() / 2), shown), picture);
}

QList<QSize> ResourceIconEngine::availableSizes(QIcon::Mode, QIcon::State)
{
    QList<QSize> sizes;
    for (const int side : sizes_) {
        sizes.append(QSize(side, side));
    }
    return sizes;
}

QIconEngine* ResourceIconEngine::clone() const
{
    return new ResourceIconEngine(*this);
}

QString ResourceIconEngine::key() const
{
    return QStringLiteral("ResourceIconEngine");
}
