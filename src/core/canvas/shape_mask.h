#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace canvas {

// Which pixels of a shape the pen and the brush colour, worked out once per
// size and stamped wherever the shape is drawn.
struct ShapeMask {
    enum Cell : uint8_t { Outside = 0, Inside = 1, Outline = 2 };
    int width = 0;
    int height = 0;
    std::vector<uint8_t> cells; // row by row

    Cell at(int x, int y) const { return Cell(cells[std::size_t(y) * std::size_t(width) + std::size_t(x)]); }
};

// The largest side of an ellipse's box that the integer walk can take.
constexpr int MaxEllipseSide = 32767;

// The ellipse filling a width x height box (both 1 to MaxEllipseSide), as
// the old toolkit's canvas draws it: a one-pixel outline through the pixels
// nearest the ellipse through the centres of the box's outermost pixels,
// and the pixels between a row's outermost outline pixels inside. A 9 x 9
// circle has caps of three pixels with two-pixel steps beside them; a box
// one or two pixels across is all outline, and a 1 x 1 box is empty. The
// mask returned stays valid until the next call. User-interface thread only.
const ShapeMask& EllipseMask(int width, int height);

} // namespace canvas
