#pragma once

#include "geometry/coordinates.h"

#include <cstdint>
#include <optional>

// One finger's way across the drawing area, from coming down to lifting or
// being cancelled, as plain values: the window feeds it the finger's steps
// and the time, and does what each step answers. Positions are paint-box
// pixels, times milliseconds on any steady clock.
namespace interaction {

// The entry a finger came down within reach of (touch_rules.h).
struct TouchTarget {
    int entry = 0;
    geometry::PaintPoint drawnAt; // where the entry is drawn
    bool deletable = false;       // a point A to H, which a hold deletes
};

struct TouchAction {
    enum class Kind {
        None,
        PickUp,   // `entry` is taken; the picture does not change yet
        Carry,    // the entry taken is drawn at `at` now
        PutDown,  // the carry ends where the entry is
        AddPoint, // a tap on empty ground: a point at `at`, as a click adds it
        Delete,   // a hold on `entry` deletes it, as the right button does
    };
    Kind kind = Kind::None;
    int entry = -1;
    geometry::PaintPoint at;
    friend bool operator==(const TouchAction&, const TouchAction&) = default;
};

class TouchGesture {
public:
    // The finger came down at `at`; `target` is the entry within its reach.
    TouchAction down(geometry::PaintPoint at, int64_t ms, std::optional<TouchTarget> target);
    // The finger moved to `at`. A carried entry stays put until the finger
    // leaves the slop, and then keeps under it at the offset where it was
    // touched.
    TouchAction move(geometry::PaintPoint at);
    // The finger lifted (give its last place to move first).
    TouchAction up();
    // The system took the touch away: a carry ends as a release would.
    TouchAction cancel();
    // Another finger came down: a tap becomes nothing (two fingers pinch or
    // swipe); a carry goes on and the other finger is ignored.
    void otherFinger();
    // Time passed: a hold still on a deletable point deletes it once its
    // time is up and its sign has been shown at an earlier tick, so that a
    // late tick never deletes unannounced.
    TouchAction tick(int64_t ms);

    // The hold that may still delete: its point's drawing position, and how
    // far its ring has closed at `ms` (nothing while the ring does not show).
    bool holding() const;
    geometry::PaintPoint holdCentre() const { return target_.drawnAt; }
    std::optional<double> holdSign(int64_t ms) const;
    bool active() const { return phase_ != Phase::Idle; }

private:
    enum class Phase {
        Idle,
        Tap,   // came down on empty ground
        Carry, // holds an entry
        Spent, // nothing more to do until the finger lifts
    };
    Phase phase_ = Phase::Idle;
    geometry::PaintPoint downAt_;
    int64_t downMs_ = 0;
    TouchTarget target_;
    bool leftSlop_ = false;
    bool signShown_ = false;
};

} // namespace interaction
