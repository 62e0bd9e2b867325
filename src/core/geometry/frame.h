#pragma once

#include <cstdint>

// The frame between stored pixels and world units. Stored pixels are
// paint-box pixels with the horizontal shift taken off x; 50 of them make one
// world unit, world y points up, and world (0, 0) lies at stored (Origin,
// Origin).
namespace geometry {

constexpr int PixelsPerUnit = 50;
constexpr int32_t ClampLimit = 100000;

// A real number as a pixel: clamped to +-100000, then rounded to the nearest
// integer with ties to the even neighbour (2.5 -> 2, 3.5 -> 4).
int32_t ClampRound(double value);

// n design pixels at the given scale factor, in stored pixels.
int32_t ScaleToPixels(int32_t n, double scaleFactor);

// The smaller of the paint box's width and height over 400.
double ScaleFactorFor(int paintWidth, int paintHeight);

// Stored pixel of world 0 on both axes: 200 design pixels scaled.
int32_t OriginFor(double scaleFactor);

// The horizontal shift (paint-box pixels, a non-negative multiple of 50)
// that moves the y axis towards the middle of the drawing panel.
int32_t ShiftFor(int panelWidth, int32_t origin);

// World units of a stored coordinate (both taken as reals).
double StoredToWorldX(double x, int32_t origin);
double StoredToWorldY(double y, int32_t origin);

// Stored pixels of a world coordinate, clamped to +-100000.
int32_t WorldToStoredX(double u, int32_t origin);
int32_t WorldToStoredY(double v, int32_t origin);

} // namespace geometry
