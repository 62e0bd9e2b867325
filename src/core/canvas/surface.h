#pragma once

#include "canvas/tile_set.h"

#include <QImage>

#include <cstdint>

namespace canvas::raster {

// Direct access to the pixels of a 32-bit image, marking the tiles of what
// is written when the writer keeps a tile set. Callers clip before writing.
class Surface {
public:
    Surface(QImage& image, TileSet* written)
        : bits_(image.isNull() ? nullptr : reinterpret_cast<QRgb*>(image.bits())),
          stride_(image.bytesPerLine() / 4), width_(image.width()), height_(image.height()), written_(written)
    {
    }
    bool isNull() const { return bits_ == nullptr; }
    int width() const { return width_; }
    int height() const { return height_; }

    // Pixels first..last (inclusive) of row y, about to be written.
    QRgb* span(int y, int first, int last)
    {
        if (written_ != nullptr) {
            written_->mark(y, first, last);
        }
        return bits_ + y * stride_ + first;
    }
    void plot(int x, int y, QRgb colour) { *span(y, x, x) = colour; }

    // For walks that step through the pixels themselves: a pixel inside the
    // image, the distance between rows, and the tiles to mark (may be
    // null).
    QRgb* pixel(int x, int y) const { return bits_ + y * stride_ + x; }
    qsizetype stride() const { return stride_; }
    TileSet* written() const { return written_; }
    // Asks the processor for a pixel inside the image that is needed soon.
    void prefetch(int x, int y) const { __builtin_prefetch(bits_ + y * stride_ + x, 1); }

private:
    QRgb* bits_;
    qsizetype stride_;
    int width_;
    int height_;
    TileSet* written_;
};

} // namespace canvas::raster
