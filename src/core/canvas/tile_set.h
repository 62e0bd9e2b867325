#pragma once

#include <QImage>
#include <QRect>
#include <QSize>

#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

namespace canvas {

class TileSet;

// The pixels of an image's tiles as they were before a drawing first wrote
// into them, so that they can be put back: for a background under a figure
// of thin lines, a fraction of a copy of the whole image. A background's
// rows repeat (white, a grid line, white with the dots where the lines
// cross), so each tile keeps each of its distinct rows once.
class KeptTiles {
public:
    static constexpr int Side = 32; // TileSet::TileSide

    // Nothing kept, for tiles of `image`, which must outlive the keeping.
    void reset(const QImage& image);
    // Keeps the tile (column, row) as the image holds it now, once.
    void keep(int column, int row);
    // Writes every kept tile back into the image it was kept from (or one
    // of the same size).
    void putBack(QImage& image) const;
    // Rows of tile pixels kept since the last reset, each distinct row of a
    // tile once.
    int rowCount() const { return rowsUsed_; }

private:
    static constexpr int RowsPerChunk = 512;
    struct Tile {
        int column;
        int row;
        int firstRow;                 // its rows in the kept rows from here
        std::array<uint8_t, Side> rowOf; // per pixel row, which of them
    };
    const QRgb* keptRow(int index) const;
    QRgb* newRow();

    const QImage* image_ = nullptr;
    int columns_ = 0;
    std::vector<uint8_t> kept_; // per tile: whether it is kept
    std::vector<Tile> tiles_;
    // Chunks of rows rather than one array: growing never copies what is
    // kept, nor holds it twice. Kept from one reset to the next.
    std::vector<std::unique_ptr<QRgb[]>> chunks_;
    int rowsUsed_ = 0;
};

// Which 32 x 32 tiles of an image were written. A drawing's lines are thin
// and far apart, so the tiles they touch hold far fewer pixels than the box
// around them; only those need to reach the screen.
class TileSet {
public:
    static constexpr int TileShift = 5;
    static constexpr int TileSide = 1 << TileShift;
    static_assert(TileSide == KeptTiles::Side);

    // No tile marked, over an image of this size (image pixels).
    void reset(QSize image)
    {
        columns_ = (image.width() + TileSide - 1) >> TileShift;
        rows_ = (image.height() + TileSide - 1) >> TileShift;
        marked_.assign(size_t(columns_) * size_t(rows_), 0);
    }

    // From now on, each tile marked for the first time is first kept there
    // (null: nowhere).
    void keepBeforeMarking(KeptTiles* keeper) { keeper_ = keeper; }

    // Marks the tiles of the pixels first..last of row y, which lie in the
    // image, before they are written.
    void mark(int y, int first, int last)
    {
        uint8_t* row = marked_.data() + size_t(y >> TileShift) * size_t(columns_);
        const int firstTile = first >> TileShift;
        const int lastTile = last >> TileShift;
        if (keeper_ != nullptr) {
            for (int tile = firstTile; tile <= lastTile; ++tile) {
                if (row[tile] == 0) {
                    row[tile] = 1;
                    keeper_->keep(tile, y >> TileShift);
                }
            }
            return;
        }
        // Mostly one tile, or two side by side: no library call for those.
        row[firstTile] = 1;
        row[lastTile] = 1;
        if (lastTile - firstTile > 1) {
            std::memset(row + firstTile + 1, 1, size_t(lastTile - firstTile - 1));
        }
    }

    // Marks every tile that `other`, over an image of the same size, marks.
    void add(const TileSet& other)
    {
        if (other.marked_.size() != marked_.size()) {
            return;
        }
        for (size_t k = 0; k < marked_.size(); ++k) {
            marked_[k] |= other.marked_[k];
        }
    }

    bool empty() const { return marked_.empty(); }

    // The marked tiles as rectangles (image pixels, not cut to the image),
    // neighbours along a row of tiles joined into one.
    std::vector<QRect> rects() const
    {
        std::vector<QRect> joined;
        for (int row = 0; row < rows_; ++row) {
            const uint8_t* tiles = marked_.data() + size_t(row) * size_t(columns_);
            for (int column = 0; column < columns_; ++column) {
                if (tiles[column] == 0) {
                    continue;
                }
                int end = column;
                while (end + 1 < columns_ && tiles[end + 1] != 0) {
                    ++end;
                }
                joined.emplace_back(column << TileShift, row << TileShift, (end - column + 1) << TileShift, TileSide);
                column = end;
            }
        }
        return joined;
    }

private:
    int columns_ = 0;
    int rows_ = 0;
    std::vector<uint8_t> marked_;
    KeptTiles* keeper_ = nullptr;
};

} // namespace canvas
