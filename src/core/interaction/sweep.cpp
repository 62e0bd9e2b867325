#include "interaction/sweep.h"

namespace interaction {

namespace {
constexpr int32_t BandMargin = 2;

// One coordinate stepped and tested against its band [low, high]; the two
// tests are independent, so a band narrower than nothing inverts twice.
void StepCoordinate(int32_t& coordinate, bool& forward, int32_t stepWidth, int32_t low, int32_t high)
{
    coordinate += forward ? stepWidth : -stepWidth;
    if (coordinate < low) {
        forward = !forward;
    }
    if (coordinate > high) {
        forward = !forward;
    }
}
} // namespace

SweepState SweepStep(SweepState state, int32_t stepWidth, SweepAxis axis, SweepArea area)
{
    if (axis == SweepAxis::Horizontal) {
        StepCoordinate(state.centre.x, state.moveForward, stepWidth, BandMargin - area.shiftX,
                       area.width - BandMargin - area.shiftX);
    } else {
        StepCoordinate(state.centre.y, state.moveForward, stepWidth, BandMargin, area.height - BandMargin);
    }
    return state;
}

} // namespace interaction
