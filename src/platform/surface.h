#pragma once

#include "platform/damage.h"

#include <QImage>

#include <cstdint>

namespace platform::raster {

// Direct access to the pixels of a 32-bit image, noting each write in the
// damage record when there is one. Callers clip before writing.
class Surface {
public:
    Surface(QImage& image, Damage* damage)
        : bits_(image.isNull() ? nullptr : reinterpret_cast<QRgb*>(image.bits())),
          stride_(image.bytesPerLine() / 4), width_(image.width()), height_(image.height()), damage_(damage)
    {
    }
    bool isNull() const { return bits_ == nullptr; }
    int width() const { return width_; }
    int height() const { return height_; }

    // Pixels first..last (inclusive) of row y, noted as written.
    QRgb* span(int y, int first, int last)
    {
        note(y, first, last);
        return pixel(first, y);
    }
    // A pixel that the caller notes as written itself.
    QRgb* pixel(int x, int y) { return bits_ + y * stride_ + x; }
    void note(int y, int first, int last)
    {
        if (damage_ != nullptr) {
            damage_->add(y, first, last);
        }
    }
    void plot(int x, int y, QRgb colour) { *span(y, x, x) = colour; }
    void plotClipped(int64_t x, int64_t y, QRgb colour)
    {
        if (x >= 0 && y >= 0 && x < width_ && y < height_) {
            plot(int(x), int(y), colour);
        }
    }

private:
    QRgb* bits_;
    qsizetype stride_;
    int width_;
    int height_;
    Damage* damage_;
};

} // namespace platform::raster
