#include "canvas/tile_set.h"

#include <algorithm>

namespace canvas {

namespace {
constexpr int Side = TileSet::TileSide;
constexpr int TilePixels = Side * Side;
} // namespace

namespace {
// Slots below NotKept name a tile of one colour, kept as that colour alone.
constexpr int NotKept = -1;
int UniformSlot(size_t colour)
{
    return NotKept - 1 - int(colour);
}
size_t UniformColour(int slot)
{
    return size_t(NotKept - 1 - slot);
}

// Whether every pixel of the rows top..bottom-1, columns left..left+width-1
// has the colour of the first.
bool OneColour(const QImage& image, int left, int width, int top, int bottom)
{
    const QRgb first = reinterpret_cast<const QRgb*>(image.constScanLine(top))[left];
    for (int y = top; y < bottom; ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(image.constScanLine(y)) + left;
        if (std::any_of(row, row + width, [first](QRgb pixel) { return pixel != first; })) {
            return false;
        }
    }
    return true;
}
} // namespace

void KeptTiles::reset(const QImage& image)
{
    image_ = &image;
    columns_ = (image.width() + Side - 1) / Side;
    const int rows = (image.height() + Side - 1) / Side;
    slots_.assign(size_t(columns_) * size_t(rows), NotKept);
    colours_.clear();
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
    if (slot != NotKept) {
        return;
    }
    const int left = column * Side;
    const int width = std::min(Side, image_->width() - left);
    const int top = row * Side;
    const int bottom = std::min(top + Side, image_->height());
    // Most of a background is white, or one colour between grid lines.
    if (OneColour(*image_, left, width, top, bottom)) {
        slot = UniformSlot(colours_.size());
        colours_.push_back(reinterpret_cast<const QRgb*>(image_->constScanLine(top))[left]);
        return;
    }
    slot = used_++;
    if (size_t(slot / TilesPerChunk) >= chunks_.size()) {
        chunks_.push_back(std::make_unique_for_overwrite<QRgb[]>(size_t(TilesPerChunk) * TilePixels));
    }
    QRgb* to = tilePixels(slot);
    for (int y = top; y < bottom; ++y, to += Side) {
        std::memcpy(to, reinterpret_cast<const QRgb*>(image_->constScanLine(y)) + left, size_t(width) * 4);
    }
}

void KeptTiles::putBack(QImage& image) const
{
    const int rows = int(slots_.size()) / std::max(columns_, 1);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns_; ++column) {
            const int slot = slots_[size_t(row) * size_t(columns_) + size_t(column)];
            if (slot == NotKept) {
                continue;
            }
            const int left = column * Side;
            const int width = std::min(Side, image.width() - left);
            const int bottom = std::min(row * Side + Side, image.height());
            if (slot < NotKept) {
                const QRgb colour = colours_[UniformColour(slot)];
                for (int y = row * Side; y < bottom; ++y) {
                    std::fill_n(reinterpret_cast<QRgb*>(image.scanLine(y)) + left, width, colour);
                }
                continue;
            }
            const QRgb* from = tilePixels(slot);
            for (int y = row * Side; y < bottom; ++y, from += Side) {
                std::memcpy(reinterpret_cast<QRgb*>(image.scanLine(y)) + left, from, size_t(width) * 4);
            }
        }
    }
}

} // namespace canvas
