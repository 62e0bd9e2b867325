#pragma once

#include <cstdint>

// The two pixel spaces of the picture, as two types, so that a missing or a
// doubled shift is a compile error rather than a figure drawn 50 pixels off.
namespace geometry {

// A point in stored pixels: what the point table holds, paint-box x minus
// the horizontal shift of the rendering, paint-box y.
struct StoredPoint {
    int32_t x = 0;
    int32_t y = 0;
    friend bool operator==(const StoredPoint&, const StoredPoint&) = default;
};

// A point in paint-box pixels: what is drawn and what the mouse reports.
struct PaintPoint {
    int32_t x = 0;
    int32_t y = 0;
    friend bool operator==(const PaintPoint&, const PaintPoint&) = default;
};

// Where a stored point is drawn when the y axis is shifted by shiftX.
constexpr PaintPoint ToPaint(StoredPoint p, int32_t shiftX)
{
    return {p.x + shiftX, p.y};
}

// The stored point drawn at a paint-box position.
constexpr StoredPoint ToStored(PaintPoint p, int32_t shiftX)
{
    return {p.x - shiftX, p.y};
}

} // namespace geometry
