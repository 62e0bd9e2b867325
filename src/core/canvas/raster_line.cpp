// Lines, walked with Bresenham's integer steps and clipped before the walk,
// so that a line reaching far outside the image costs only its visible part.
#include "canvas/raster.h"
#include "canvas/surface.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace canvas::raster {

namespace {

// Rounds up a / b for b > 0.
int64_t CeilDiv(int64_t a, int64_t b)
{
    const int64_t q = a / b;
    return (a % b != 0 && a > 0) ? q + 1 : q;
}

struct Range {
    int64_t first;
    int64_t last; // inclusive; empty when last < first
};

Range Intersect(Range a, Range b)
{
    return {std::max(a.first, b.first), std::min(a.last, b.last)};
}

// The steps i at which start + sign * i lies in [0, limit).
Range StepsInside(int64_t start, int sign, int64_t limit)
{
    if (sign >= 0) {
        return {-start, limit - 1 - start};
    }
    return {start - (limit - 1), start};
}

// A line walked along its longer (major) axis. Step i moves i pixels along
// it and round(i * minorLength / majorLength) pixels along the other. As on
// the old toolkit's canvas, an exact half-pixel tie goes to the smaller
// minor coordinate (up for a shallow line, left for a steep one) whichever
// way the line runs.
struct Walk {
    bool xMajor;
    int64_t majorStart, minorStart;
    int majorSign, minorSign;
    int64_t majorLength, minorLength;

    // What the tie rule adds to the walk's starting error term, so that the
    // walk itself costs nothing more: rounding half up moves a tie away from
    // the start, to the smaller coordinate where the minor one falls; where
    // it grows, round half down instead. Worked out where needed rather
    // than kept, which would take a register from the walk.
    int64_t tieBias() const { return minorSign > 0 ? -1 : 0; }
};

Walk WalkFor(int x1, int y1, int x2, int y2)
{
    const int64_t dx = int64_t(x2) - x1;
    const int64_t dy = int64_t(y2) - y1;
    const bool xMajor = std::llabs(dx) >= std::llabs(dy);
    const int64_t major = xMajor ? dx : dy;
    const int64_t minor = xMajor ? dy : dx;
    return {xMajor,
            xMajor ? x1 : y1,
            xMajor ? y1 : x1,
            major < 0 ? -1 : 1,
            minor < 0 ? -1 : 1,
            std::llabs(major),
            std::llabs(minor)};
}

// The steps whose pixel lies inside a width x height image.
Range VisibleSteps(const Walk& walk, int width, int height)
{
    const int64_t majorLimit = walk.xMajor ? width : height;
    const int64_t minorLimit = walk.xMajor ? height : width;
    const Range steps = Intersect({0, walk.majorLength - 1}, StepsInside(walk.majorStart, walk.majorSign, majorLimit));
    const Range offsets = StepsInside(walk.minorStart, walk.minorSign, minorLimit);
    if (walk.minorLength == 0) {
        return (offsets.first <= 0 && 0 <= offsets.last) ? steps : Range{0, -1};
    }
    // The offset at step i is floor((2 i b + a + bias) / 2a).
    const int64_t a = walk.majorLength;
    const int64_t twoB = 2 * walk.minorLength;
    const Range byMinor{CeilDiv((2 * offsets.first - 1) * a - walk.tieBias(), twoB),
                        CeilDiv((2 * offsets.last + 1) * a - walk.tieBias(), twoB) - 1};
    return Intersect(steps, byMinor);
}

void SolidRow(Surface& surface, const Walk& walk, Range steps, QRgb colour)
{
    int64_t from = walk.majorStart + walk.majorSign * steps.first;
    int64_t to = walk.majorStart + walk.majorSign * steps.last;
    if (from > to) {
        std::swap(from, to);
    }
    QRgb* pixels = surface.span(int(walk.minorStart), int(from), int(to));
    std::fill(pixels, pixels + (to - from + 1), colour);
}

// Where Bresenham's walk stands at a step: the minor offset and the error
// term, found directly so that the walk can start at the first visible step.
struct Position {
    int64_t minor;
    int64_t rest;
};

Position PositionAt(const Walk& walk, int64_t step)
{
    const int64_t twoA = 2 * walk.majorLength;
    const int64_t numerator = step * 2 * walk.minorLength + walk.majorLength + walk.tieBias();
    return {numerator / twoA, numerator % twoA};
}

// Rows ahead of a steep line's walk asked for early: each of its steps
// writes a pixel on a new row.
constexpr int64_t PrefetchRows = 8;

// The hot path of the picture: a solid thin line.
void SolidLine(Surface& surface, const Walk& walk, Range steps, QRgb colour)
{
    const int64_t twoA = 2 * walk.majorLength;
    const int64_t twoB = 2 * walk.minorLength;
    Position at = PositionAt(walk, steps.first);
    int major = int(walk.majorStart + walk.majorSign * steps.first);
    int minor = int(walk.minorStart + walk.minorSign * at.minor);
    // One comparison a step: the last step that asks ahead, none for a
    // shallow line, whose next pixels lie on the same row.
    const int64_t prefetchUntil = walk.xMajor ? steps.first - 1 : steps.last - PrefetchRows;
    for (int64_t i = steps.first; i <= steps.last; ++i) {
        if (i <= prefetchUntil) {
            surface.prefetch(minor, int(major + walk.majorSign * PrefetchRows));
        }
        walk.xMajor ? surface.plot(major, minor, colour) : surface.plot(minor, major, colour);
        at.rest += twoB;
        if (at.rest >= twoA) {
            at.rest -= twoA;
            minor += walk.minorSign;
        }
        major += walk.majorSign;
    }
}

// A dotted line: the pattern counts from the line's start, also where the
// start lies outside the image.
void PatternedLine(Surface& surface, const Walk& walk, Range steps, const LinePen& pen)
{
    const int64_t twoA = 2 * walk.majorLength;
    const int64_t twoB = 2 * walk.minorLength;
    Position at = PositionAt(walk, steps.first);
    for (int64_t i = steps.first; i <= steps.last; ++i) {
        if (const auto colour = PenColourAt(pen, i)) {
            const int major = int(walk.majorStart + walk.majorSign * i);
            const int other = int(walk.minorStart + walk.minorSign * at.minor);
            walk.xMajor ? surface.plot(major, other, *colour) : surface.plot(other, major, *colour);
        }
        at.rest += twoB;
        if (at.rest >= twoA) {
            at.rest -= twoA;
            ++at.minor;
        }
    }
}

} // namespace

void Line(Target target, int x1, int y1, int x2, int y2, const LinePen& pen)
{
    Surface surface(target.image, target.written);
    if (surface.isNull() || (x1 == x2 && y1 == y2)) {
        return;
    }
    // Every pixel of the line lies in the box of its ends.
    const Walk walk = WalkFor(x1, y1, x2, y2);
    const Range steps = VisibleSteps(walk, surface.width(), surface.height());
    if (steps.last < steps.first) {
        return;
    }
    if (walk.xMajor && walk.minorLength == 0 && !pen.dotted) {
        SolidRow(surface, walk, steps, pen.colour);
        return;
    }
    if (pen.dotted) {
        PatternedLine(surface, walk, steps, pen);
    } else {
        SolidLine(surface, walk, steps, pen.colour);
    }
}

} // namespace canvas::raster
