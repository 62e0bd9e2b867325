#pragma once

#include <QPoint>

#include <cstdint>
#include <vector>

// Where the grid lines and the ticks of the axes fall, as plain numbers.
namespace geometry {

// The first grid position: Origin moved down in steps of 50 until it is no
// longer above 0, so that grid lines fall on both axes.
int32_t GridPhase(int32_t origin);

// How many items a run draws when item k needs step * k <= room for every
// k after the first: at least one, whatever the room.
int32_t RunLength(int32_t step, int32_t room);

// Positions start + step * k, k = 1, 2, ..., of a run whose positions stay
// up to `limit`; the first is always there.
std::vector<int32_t> GridLines(int32_t start, int32_t step, int32_t limit);

// One tick of an axis: its mark (a line whose end pixel is not drawn), and
// its number written at `textAt`, top-left of the text cell.
struct Tick {
    QPoint markFrom;
    QPoint markTo;
    QPoint textAt;
    int32_t number = 0; // signed: the runs left and down carry a minus
    friend bool operator==(const Tick&, const Tick&) = default;
};

// The four runs of ticks, right, left, up, down, in drawing order. The
// right run is bounded from Origin, the down run by the panel's height.
// Sizes of P12, Origin and AxisX in paint-box pixels.
std::vector<Tick> AxisTicks(int32_t panelWidth, int32_t panelHeight, int32_t origin, int32_t axisX);

} // namespace geometry
