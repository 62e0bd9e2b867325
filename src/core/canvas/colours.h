#pragma once

#include <QRgb>

// The colours of the picture, as opaque 32-bit pixels.
namespace canvas::colour {

constexpr QRgb Black = 0xFF000000;
constexpr QRgb White = 0xFFFFFFFF;
constexpr QRgb Red = 0xFFFF0000;
constexpr QRgb Green = 0xFF008000;  // dark green
constexpr QRgb Blue = 0xFF0000FF;
constexpr QRgb Yellow = 0xFFFFFF00;
constexpr QRgb Silver = 0xFFC0C0C0;
constexpr QRgb PaleCyan = 0xFFC0FFFF;  // the fine grid
constexpr QRgb LightCyan = 0xFF80FFFF; // every fifth fine line

} // namespace canvas::colour
