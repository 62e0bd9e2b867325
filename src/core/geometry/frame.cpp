/*
 * Derives a scale factor from the paint box and an origin from that factor, then converts between
 * world units and stored pixels around this origin.
 */
#include "geometry/frame.h"

#include <cmath>

namespace geometry {

int32_t ClampRound(double value)
{
    // NaN fails both comparisons below and would reach the integer cast, where its conversion is
    // undefined.
    if (std::isnan(value)) {
        return 0;
    }
    if (value < -ClampLimit) {
        return -ClampLimit;
    }
    if (value > ClampLimit) {
        return ClampLimit;
    }
    // nearbyint rounds in the default mode, to nearest with ties to even.
    return int32_t(std::nearbyint(value));
}

int32_t ScaleToPixels(int32_t n, double scaleFactor)
{
    return ClampRound(double(n) * scaleFactor);
}

double ScaleFactorFor(int paintWidth, int paintHeight)
{
    double factor = paintWidth / 400.0;
    const double h = paintHeight / 400.0;
    if (h < factor) {
        factor = h;
    }
    return factor;
}

int32_t OriginFor(double scaleFactor)
{
    return ScaleToPixels(200, scaleFactor);
}

int32_t ShiftFor(int panelWidth, int32_t origin)
{
    const int32_t half = panelWidth / 2;
    // Integer division drops the remainder: panel 1000 and origin 210 give 290 / 50 = 5, so 250. A
    // whole number of units keeps AxisX on the grid that starts from Origin.
    return ((half - origin) / PixelsPerUnit) * PixelsPerUnit;
}

double StoredToWorldX(double x, int32_t origin)
{
    return (x - origin) / PixelsPerUnit;
}

double StoredToWorldY(double y, int32_t origin)
{
    return (origin - y) / PixelsPerUnit;
}

int32_t WorldToStoredX(double u, int32_t origin)
{
    return ClampRound(origin + PixelsPerUnit * u);
}

int32_t WorldToStoredY(double v, int32_t origin)
{
    return ClampRound(origin - PixelsPerUnit * v);
}

} // namespace geometry
