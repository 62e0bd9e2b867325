#include "canvas/tile_set.h"

#include <algorithm>

namespace canvas {

namespace {
// Distinct rows of a tile a new row is compared with, the latest first: a
// background's tile has a few, text may have many, which are then kept as
// they come rather than searched.
constexpr int RowsCompared = 4;
} // namespace

void KeptTiles::reset(const QImage& image)
{
    image_ = &image;
    columns_ = (image.width() + Side - 1) / Side;
    const int rows = (image.height() + Side - 1) / Side;
    kept_.assign(size_t(columns_) * size_t(rows), 0);
    tiles_.clear();
    rowsUsed_ = 0;
}

const QRgb* KeptTiles::keptRow(int index) const
{
    return chunks_[size_t(index / RowsPerChunk)].get() + size_t(index % RowsPerChunk) * Side;
}

QRgb* KeptTiles::newRow()
{
    if (size_t(rowsUsed_ / RowsPerChunk) >= chunks_.size()) {
        // Left uninitialised, as every row is written before it is read; a
        // plain new[] because the browser's libc++ lacks
        // make_unique_for_overwrite.
        chunks_.push_back(std::unique_ptr<QRgb[]>(new QRgb[size_t(RowsPerChunk) * Side]));
    }
    QRgb* row = chunks_[size_t(rowsUsed_ / RowsPerChunk)].get() + size_t(rowsUsed_ % RowsPerChunk) * Side;
    ++rowsUsed_;
    return row;
}

void KeptTiles::keep(int column, int row)
{
    uint8_t& kept = kept_[size_t(row) * size_t(columns_) + size_t(column)];
    if (kept != 0) {
        return;
    }
    kept = 1;
    Tile tile{column, row, rowsUsed_, {}};
    const int left = column * Side;
    const size_t bytes = size_t(std::min(Side, image_->width() - left)) * 4;
    const int top = row * Side;
    const int bottom = std::min(top + Side, image_->height());
    int distinct = 0;
    for (int y = top; y < bottom; ++y) {
        const QRgb* pixels = reinterpret_cast<const QRgb*>(image_->constScanLine(y)) + left;
        int same = -1;
        for (int k = distinct - 1; k >= std::max(0, distinct - RowsCompared); --k) {
            if (std::memcmp(keptRow(tile.firstRow + k), pixels, bytes) == 0) {
                same = k;
                break;
            }
        }
        if (same < 0) {
            std::memcpy(newRow(), pixels, bytes);
            same = distinct++;
        }
        tile.rowOf[size_t(y - top)] = uint8_t(same);
    }
    tiles_.push_back(tile);
}

void KeptTiles::putBack(QImage& image) const
{
    for (const Tile& tile : tiles_) {
        const int left = tile.column * Side;
        const size_t bytes = size_t(std::min(Side, image.width() - left)) * 4;
        const int top = tile.row * Side;
        const int bottom = std::min(top + Side, image.height());
        for (int y = top; y < bottom; ++y) {
            std::memcpy(reinterpret_cast<QRgb*>(image.scanLine(y)) + left,
                        keptRow(tile.firstRow + tile.rowOf[size_t(y - top)]), bytes);
        }
    }
}

} // namespace canvas
