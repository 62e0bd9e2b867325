#pragma once

#include "geometry/frame.h"
#include "geometry/point_table.h"

#include <QString>

#include <cstdint>

// The state that the lesson's handlers share. The window holds the one
// record; its fields start with their values at program load.
struct SharedState {
    SharedState() = default;
    SharedState(const SharedState&) = delete;
    SharedState& operator=(const SharedState&) = delete;

    int32_t TopicNumber = 0; // section number of the lesson in the script

    // One storage cell with two roles that never overlap. The script is
    // read only while the window configures itself; the pointer handlers
    // write the cell at a press that picks a point and read it only until
    // the button comes up. A resize during a drag rewrites it through the
    // script, so a move checks the index before it uses it.
    int32_t& ScriptPos() { return scriptPosOrHitIndex_; } // next script line to read
    int32_t ScriptPos() const { return scriptPosOrHitIndex_; }
    int32_t& HitIndex() { return scriptPosOrHitIndex_; } // table index picked by the last press
    int32_t HitIndex() const { return scriptPosOrHitIndex_; }

    QString LastTitle;        // title the control column was last configured for
    bool Configuring = false; // the window is configuring itself
    bool DrawReady = true;    // D1 is idle: false only while drawGuideGridOn runs
    bool GridOn = false;      // coarse grid shown
    bool FineGridOn = false;  // fine grid shown
    bool AxesOn = false;      // axes shown
    bool SimulationOn = false;
    bool MoveForward = true;  // the animated coordinate of S grows
    int32_t StepWidth = 0;    // stored pixels per animation step
    bool Dragging = false;    // a left press picked a point and no button came up yet
    // Last known positions of the sliders TB1 to TB8 (there is no fifth).
    int32_t TrackValue1 = 0;
    int32_t TrackValue2 = 0;
    int32_t TrackValue3 = 0;
    int32_t TrackValue4 = 0;
    int32_t TrackValue6 = 0;
    int32_t TrackValue7 = 0;
    int32_t TrackValue8 = 0;

    geometry::PointTable PointTable{};
    int32_t PointCount = 0;
    double ScaleFactor = 0.0; // smaller paint-box side over 400
    int32_t ShiftX = 0;       // paint-box pixels, from the last rendering

    // Stored pixel of world 0 on both axes.
    int32_t Origin() const { return geometry::OriginFor(ScaleFactor); }

private:
    int32_t scriptPosOrHitIndex_ = 0;
};
