#include "canvas/tile_set.h"

#include <algorithm>

namespace canvas {

namespace {
constexpr int Side = TileSet::TileSide;
constexpr int TilePixels = Side * Side;
} // namespace

void KeptTiles::reset(const QImage& image)
{
    image_ = &image;
    columns_ = (image.width() + Side - 1) / Side;
    const int rows = (image.height() + Side - 1) / Side;
    slots_.assign(size_t(columns_) * size_t(rows), -1);
    used_ = 0;
}

const QRgb* KeptTiles::tilePixels(int slot) const
{
    return chunks_[size_t(slot / TilesPerChunk)].get() + size_t(slot % TilesPerChunk) * TilePixels;
}

QRgb* KeptTiles::tilePixels(int slot)
{
    return chunks_[size_t(slot / TilesPerChunk)].get() + size_t(slot % TilesPerChunk) * TilePixels;
}

void KeptTiles::keep(int column, int row)
{
    int& slot = slots_[size_t(row) * size_t(columns_) + size_t(column)];
    if (slot >= 0) {
        return;
    }
    slot = used_++;
    if (size_t(slot / TilesPerChunk) >= chunks_.size()) {
        chunks_.push_back(std::make_unique_for_overwrite<QRgb[]>(size_t(TilesPerChunk) * TilePixels));
    }
    QRgb* to = tilePixels(slot);
    const int left = column * Side;
    const int width = std::min(Side, image_->width() - left);
    const int top = row * Side;
    const int bottom = std::min(top + Side, image_->height());
    for (int y = top; y < bottom; ++y, to += Side) {
        std::memcpy(to, reinterpret_cast<const QRgb*>(image_->constScanLine(y)) + left, size_t(width) * 4);
    }
}

void KeptTiles::putBack(QImage& image) const
{
    if (used_ == 0) {
        return;
    }
    const int rows = int(slots_.size()) / std::max(columns_, 1);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns_; ++column) {
            const int slot = slots_[size_t(row) * size_t(columns_) + size_t(column)];
            if (slot < 0) {
                continue;
            }
            const QRgb* from = tilePixels(slot);
            const int left = column * Side;
            const int width = std::min(Side, image.width() - left);
            const int bottom = std::min(row * Side + Side, image.height());
            for (int y = row * Side; y < bottom; ++y, from += Side) {
                std::memcpy(reinterpret_cast<QRgb*>(image.scanLine(y)) + left, from, size_t(width) * 4);
            }
        }
    }
}

} // namespace canvas
