#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform {

// Which pixels of a shape the pen and the brush colour, worked out once per
// size and stamped wherever the shape is drawn.
struct ShapeMask {
    enum Cell : uint8_t { Outside = 0, Inside = 1, Outline = 2 };
    int width = 0;
    int height = 0;
    std::vector<uint8_t> cells; // row by row

    Cell at(int x, int y) const { return Cell(cells[std::size_t(y) * std::size_t(width) + std::size_t(x)]); }
};

// The ellipse filling a width x height box (both at least 1): the pixels
// whose centres lie within the ellipse through the centres of the box's
// outermost pixels, widened by 0.22 pixels. The widening gives a 9-pixel
// circle caps of three pixels and fills a 2-pixel box. Its
// outline is one pixel wide: the pixels of the shape next to a pixel
// outside it. The reference stays valid until the next call.
// User-interface thread only.
const ShapeMask& EllipseMask(int width, int height);

} // namespace platform
