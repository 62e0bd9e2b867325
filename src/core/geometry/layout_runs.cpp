/*
 * Computes grid and tick positions without drawing. RunLength decides how many steps fit and
 * yields at least one. GridLines and AxisTicks then count k from 1, so the starting position
 * itself gets no line or tick.
 */
#include "geometry/layout_runs.h"

#include "geometry/frame.h"

#include <algorithm>

namespace geometry {

namespace {

constexpr int32_t TickStep = PixelsPerUnit;

int32_t FloorDiv(int32_t a, int32_t b)
{
    // Division truncates towards zero, so for positive b a negative quotient with a remainder is
    // one too high: -70 / 50 gives -1 and becomes -2.
    const int32_t q = a / b;
    return (a % b != 0 && a < 0) ? q - 1 : q;
}

} // namespace

int32_t GridPhase(int32_t origin)
{
    if (origin <= 0) {
        return origin;
    }
    return origin - PixelsPerUnit * ((origin + PixelsPerUnit - 1) / PixelsPerUnit);
}

int32_t RunLength(int32_t step, int32_t room)
{
    return std::max(1, FloorDiv(room, step));
}

std::vector<int32_t> GridLines(int32_t start, int32_t step, int32_t limit)
{
    std::vector<int32_t> lines;
    const int32_t count = RunLength(step, limit - start);
    lines.reserve(size_t(count));
    for (int32_t k = 1; k <= count; ++k) {
        lines.push_back(start + step * k);
    }
    return lines;
}

std::vector<Tick> AxisTicks(int32_t panelWidth, int32_t panelHeight, int32_t origin, int32_t axisX)
{
    std::vector<Tick> ticks;
    const auto across = [&](int32_t x, int32_t number) {
        // The mark's end pixel is not drawn, so -2 to +3 paints five pixels centred on the axis.
        ticks.push_back({{x, origin - 2}, {x, origin + 3}, {x, origin + 2}, number});
    };
    const auto along = [&](int32_t y, int32_t number, int32_t textLeft) {
        ticks.push_back({{axisX - 2, y}, {axisX + 3, y}, {axisX - textLeft, y}, number});
    };
    for (int32_t k = 1, n = RunLength(TickStep, panelWidth - origin - 70); k <= n; ++k) {
        across(axisX + TickStep * k, k);
    }
    for (int32_t k = 1, n = RunLength(TickStep, axisX); k <= n; ++k) {
        across(axisX - TickStep * k, -k);
    }
    for (int32_t k = 1, n = RunLength(TickStep, origin); k <= n; ++k) {
        along(origin - TickStep * k, k, 18);
    }
    for (int32_t k = 1, n = RunLength(TickStep, panelHeight - origin); k <= n; ++k) {
        along(origin + TickStep * k, -k, 24);
    }
    return ticks;
}

} // namespace geometry
