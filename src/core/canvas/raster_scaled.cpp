// Thick lines, for pictures drawn at a device pixel ratio other than 1,
// where one canvas unit covers more than one device pixel.
#include "canvas/raster.h"
#include "canvas/surface.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace canvas::raster {

namespace {

// The steps of the walk whose band of pixels across the line can meet the
// image: the major coordinate inside, the minor one within `width` of it.
// Worked out in reals and widened by a step, since each band is clipped
// across the line anyway; a line far outside the image costs no walk.
struct Steps {
    int64_t first;
    int64_t last;
};

Steps StepsNear(int64_t majorStart, int majorSign, int64_t majorLength, int64_t majorLimit, double minorStart,
                double minorPerStep, int64_t minorLimit, int width)
{
    // Exactly the steps whose major coordinate lies in the image.
    int64_t first = majorSign > 0 ? -majorStart : majorStart - (majorLimit - 1);
    int64_t last = majorSign > 0 ? majorLimit - 1 - majorStart : majorStart;
    first = std::max<int64_t>(first, 0);
    last = std::min<int64_t>(last, majorLength - 1);
    if (minorPerStep == 0.0 && (minorStart + width <= 0 || minorStart >= double(minorLimit))) {
        return {0, -1};
    }
    if (minorPerStep != 0.0) {
        // Roughly those whose band can reach the image across the line.
        const double a = (-double(width) - minorStart) / minorPerStep;
        const double b = (double(minorLimit) - minorStart) / minorPerStep;
        first = std::max<int64_t>(first, int64_t(std::floor(std::min(a, b))) - 1);
        last = std::min<int64_t>(last, int64_t(std::ceil(std::max(a, b))) + 1);
    }
    return {first, last};
}

// Where the walk stands across the line: the offset from the start and the
// remainder of the division that gives it.
struct Walk {
    int64_t offset;
    int64_t rest;
    int64_t twoA;
    int64_t twoB;
    void advance()
    {
        rest += twoB;
        if (rest >= twoA) {
            rest -= twoA;
            ++offset;
        }
    }
};

// A solid band whose every pixel lies inside the image, walked with a
// pointer; a tile is marked when the band enters it.
void SolidBand(Surface& surface, Walk at, Steps steps, bool xMajor, int64_t majorStart, int majorSign,
               int64_t minorStart, int minorSign, int width, QRgb colour)
{
    const int64_t along = majorStart + majorSign * steps.first;
    const int64_t across = minorStart + minorSign * at.offset;
    int x = int(xMajor ? along : across);
    int y = int(xMajor ? across : along);
    const qsizetype stride = surface.stride();
    const qsizetype alongStep = xMajor ? majorSign : majorSign * stride;
    const qsizetype acrossStep = xMajor ? minorSign * stride : minorSign;
    const qsizetype bandStep = xMajor ? stride : 1;
    const int dxAlong = xMajor ? majorSign : 0;
    const int dyAlong = xMajor ? 0 : majorSign;
    const int dxAcross = xMajor ? 0 : minorSign;
    const int dyAcross = xMajor ? minorSign : 0;
    const int bandX = xMajor ? 0 : width - 1; // from the band's first pixel to its last
    const int bandY = xMajor ? width - 1 : 0;
    QRgb* p = surface.pixel(x, y);
    TileSet* tiles = surface.written();
    const auto tileOf = [](int px, int py) { return ((py >> TileSet::TileShift) << 16) | (px >> TileSet::TileShift); };
    int firstTile = -1; // of the band's first and last pixel at the last mark
    int lastTile = -1;
    for (int64_t i = steps.first; i <= steps.last; ++i) {
        // Marked before the write: a tile set may keep a tile's pixels as
        // they were before anything wrote into it.
        if (tiles != nullptr) {
            const int first = tileOf(x, y);
            const int last = tileOf(x + bandX, y + bandY);
            if (first != firstTile || last != lastTile) {
                firstTile = first;
                lastTile = last;
                tiles->mark(y, x, x);
                tiles->mark(y + bandY, x + bandX, x + bandX);
            }
        }
        for (int k = 0; k < width; ++k) {
            p[k * bandStep] = colour;
        }
        p += alongStep;
        x += dxAlong;
        y += dyAlong;
        const int64_t offset = at.offset;
        at.advance();
        if (at.offset != offset) {
            p += acrossStep;
            x += dxAcross;
            y += dyAcross;
        }
    }
}

} // namespace

void ThickLine(Target target, int x1, int y1, int x2, int y2, int width, const LinePen& pen, int64_t patternSteps)
{
    Surface surface(target.image, target.written);
    if (surface.isNull() || (x1 == x2 && y1 == y2) || width < 1) {
        return;
    }
    const int64_t dx = int64_t(x2) - x1;
    const int64_t dy = int64_t(y2) - y1;
    const bool xMajor = std::llabs(dx) >= std::llabs(dy);
    const int64_t a = std::llabs(xMajor ? dx : dy);
    const int64_t b = std::llabs(xMajor ? dy : dx);
    const int majorSign = (xMajor ? dx : dy) < 0 ? -1 : 1;
    const int minorSign = (xMajor ? dy : dx) < 0 ? -1 : 1;
    const int64_t majorStart = xMajor ? x1 : y1;
    const int64_t minorStart = xMajor ? y1 : x1;
    const int minorLimit = xMajor ? surface.height() : surface.width();
    const Steps steps = StepsNear(majorStart, majorSign, a, xMajor ? surface.width() : surface.height(),
                                  double(minorStart), double(minorSign) * double(b) / double(a), minorLimit, width);
    if (steps.last < steps.first) {
        return;
    }
    // The nearest pixel across the line, an exact tie to the smaller
    // coordinate as thin lines take it: offset(i) = (2ib + a - 1) div 2a
    // going towards larger coordinates, (2ib + a) div 2a towards smaller
    // ones, followed step by step with its remainder.
    const int64_t twoA = 2 * a;
    const int64_t numerator = 2 * steps.first * b + a - (minorSign > 0 ? 1 : 0);
    const Walk walk{numerator / twoA, numerator % twoA, twoA, 2 * b};
    const int64_t lastNumerator = 2 * steps.last * b + a - (minorSign > 0 ? 1 : 0);
    const int64_t firstAcross = minorStart + minorSign * walk.offset;
    const int64_t lastAcross = minorStart + minorSign * (lastNumerator / twoA);
    const bool bandInside = std::min(firstAcross, lastAcross) >= 0 && std::max(firstAcross, lastAcross) + width <= minorLimit;
    if (!pen.dotted && bandInside) {
        SolidBand(surface, walk, steps, xMajor, majorStart, majorSign, minorStart, minorSign, width, pen.colour);
        return;
    }
    Walk at = walk;
    for (int64_t i = steps.first; i <= steps.last; ++i, at.advance()) {
        const std::optional<QRgb> colour =
            pen.dotted ? PenColourAt(pen, patternSteps > 0 ? i * patternSteps / a : i) : pen.colour;
        const int64_t along = majorStart + majorSign * i;
        // The band across the line, clipped to the image.
        const int64_t from = std::max<int64_t>(minorStart + minorSign * at.offset, 0);
        const int64_t to = std::min<int64_t>(minorStart + minorSign * at.offset + width - 1, minorLimit - 1);
        if (!colour || from > to) {
            continue;
        }
        if (xMajor) {
            for (int64_t row = from; row <= to; ++row) {
                surface.plot(int(along), int(row), *colour);
            }
        } else {
            std::fill_n(surface.span(int(along), int(from), int(to)), to - from + 1, *colour);
        }
    }
}

} // namespace canvas::raster
