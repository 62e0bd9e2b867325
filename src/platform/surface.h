#pragma once

#include "platform/undo_log.h"

#include <QImage>

#include <algorithm>

namespace platform::raster {

// Direct access to the pixels of a 32-bit image, keeping what each pixel
// held in the undo log, when there is one, before it is written. Callers
// clip before writing.
class Surface {
public:
    Surface(QImage& image, UndoLog* undo)
        : bits_(image.isNull() ? nullptr : reinterpret_cast<QRgb*>(image.bits())),
          stride_(image.bytesPerLine() / 4), width_(image.width()), height_(image.height()), undo_(undo)
    {
    }
    bool isNull() const { return bits_ == nullptr; }
    int width() const { return width_; }
    int height() const { return height_; }

    // Announces that what follows writes only inside the box (inclusive,
    // clipped to the image), so that the undo log's bounds need not be kept
    // pixel by pixel; lines write one pixel per span.
    void cover(int left, int top, int right, int bottom)
    {
        if (undo_ != nullptr) {
            undo_->cover(std::max(left, 0), std::max(top, 0), std::min(right, width_ - 1),
                         std::min(bottom, height_ - 1));
        }
        covered_ = true;
    }

    // Pixels first..last (inclusive) of row y, about to be written.
    QRgb* span(int y, int first, int last)
    {
        const qsizetype offset = y * stride_ + first;
        if (undo_ != nullptr) {
            undo_->save(bits_, offset, last - first + 1);
            undo_->touch(y, first, last);
            if (!covered_) {
                undo_->cover(first, y, last, y);
            }
        }
        return bits_ + offset;
    }
    void plot(int x, int y, QRgb colour) { *span(y, x, x) = colour; }
    // Asks the processor for a pixel inside the image that is needed soon.
    void prefetch(int x, int y) const { __builtin_prefetch(bits_ + y * stride_ + x, 1); }

private:
    QRgb* bits_;
    qsizetype stride_;
    int width_;
    int height_;
    UndoLog* undo_;
    bool covered_ = false;
};

} // namespace platform::raster
