#pragma once

#include "platform/tile_set.h"

#include <QRect>
#include <QRgb>
#include <QtGlobal>

#include <algorithm>
#include <climits>

#include <vector>

namespace platform {

// The pixels an image held before they were written, kept in the order of
// writing, so that the image can be put back exactly as it was. Putting
// back reads one compact list instead of a second full-size image.
class UndoLog {
public:
    // Nothing kept, over an image of this size; the storage stays for the
    // next use.
    void clear(QSize image)
    {
        runs_.clear();
        saved_.clear();
        tiles_.reset(image);
        left_ = top_ = INT_MAX;
        right_ = bottom_ = INT_MIN;
    }

    // Notes the pixels first..last of row y, inside the image, as written
    // over, for tiles().
    void touch(int y, int first, int last)
    {
        if (!tiles_.empty()) {
            tiles_.mark(y, first, last);
        }
    }

    // The tiles of every pixel kept.
    const TileSet& tiles() const { return tiles_; }

    // Notes the box left..right, top..bottom (inclusive) as written over,
    // for bounds().
    void cover(int left, int top, int right, int bottom)
    {
        left_ = std::min(left_, left);
        right_ = std::max(right_, right);
        top_ = std::min(top_, top);
        bottom_ = std::max(bottom_, bottom);
    }

    // The smallest rectangle (image pixels) around every pixel kept; empty
    // when nothing was kept.
    QRect bounds() const
    {
        return left_ > right_ ? QRect() : QRect(QPoint(left_, top_), QPoint(right_, bottom_));
    }

    // Keeps `length` pixels of the image starting at `offset` (pixels from
    // the start of its data) before they are written.
    void save(const QRgb* image, qsizetype offset, int length)
    {
        if (!runs_.empty() && runs_.back().offset + runs_.back().length == offset) {
            runs_.back().length += length; // most writes continue the last run
        } else {
            runs_.push_back({offset, length});
        }
        if (length <= 2) { // mostly a pixel or two: no library call
            for (int i = 0; i < length; ++i) {
                saved_.push_back(image[offset + i]);
            }
        } else {
            saved_.insert(saved_.end(), image + offset, image + offset + length);
        }
    }

    // Writes every kept pixel back, the latest first, so that a pixel
    // written twice ends with what it held before the first write.
    void restore(QRgb* image) const
    {
        auto saved = saved_.end();
        for (auto run = runs_.rbegin(); run != runs_.rend(); ++run) {
            saved -= run->length;
            for (int i = 0; i < run->length; ++i) {
                image[run->offset + i] = saved[i];
            }
        }
    }

    bool isEmpty() const { return runs_.empty(); }

private:
    struct Run {
        qsizetype offset;
        int length;
    };
    std::vector<Run> runs_;
    std::vector<QRgb> saved_;
    TileSet tiles_;
    int left_ = INT_MAX;
    int top_ = INT_MAX;
    int right_ = INT_MIN;
    int bottom_ = INT_MIN;
};

} // namespace platform
