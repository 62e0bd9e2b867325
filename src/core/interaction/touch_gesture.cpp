/*
 * Turns one finger's steps into actions by a phase that down() sets: Tap on empty ground, Carry on
 * an entry. Spent swallows whatever follows until up() or cancel() returns to Idle. target_ is not
 * cleared by a tap, so the actions read it only in Carry.
 */
#include "interaction/touch_gesture.h"

#include "interaction/touch_rules.h"

namespace interaction {

using Kind = TouchAction::Kind;

TouchAction TouchGesture::down(geometry::PaintPoint at, int64_t ms, std::optional<TouchTarget> target)
{
    downAt_ = at;
    downMs_ = ms;
    leftSlop_ = false;
    signShown_ = false;
    if (!target) {
        phase_ = Phase::Tap;
        return {};
    }
    phase_ = Phase::Carry;
    target_ = *target;
    return {Kind::PickUp, target_.entry, target_.drawnAt};
}

TouchAction TouchGesture::move(geometry::PaintPoint at)
{
    if (!leftSlop_ && WithinSlop(downAt_, at)) {
        return {};
    }
    // Stays set until the next down(), so a finger that returns to its start still carries and can
    // no longer delete by holding.
    leftSlop_ = true;
    if (phase_ == Phase::Tap) {
        phase_ = Phase::Spent;
        return {};
    }
    if (phase_ != Phase::Carry) {
        return {};
    }
    // Down at (100, 100) on an entry drawn at (104, 98), then moved to (120, 100), draws it at
    // (124, 98).
    const geometry::PaintPoint drawn{at.x + target_.drawnAt.x - downAt_.x, at.y + target_.drawnAt.y - downAt_.y};
    return {Kind::Carry, target_.entry, drawn};
}

TouchAction TouchGesture::up()
{
    const Phase ended = phase_;
    phase_ = Phase::Idle;
    if (ended == Phase::Tap) {
        return {Kind::AddPoint, -1, downAt_};
    }
    if (ended == Phase::Carry) {
        return {Kind::PutDown, target_.entry, {}};
    }
    return {};
}

TouchAction TouchGesture::cancel()
{
    const Phase ended = phase_;
    phase_ = Phase::Idle;
    if (ended == Phase::Carry) {
        return {Kind::PutDown, target_.entry, {}};
    }
    return {};
}

void TouchGesture::otherFinger()
{
    if (phase_ == Phase::Tap) {
        phase_ = Phase::Spent;
    }
}

bool TouchGesture::holding() const
{
    return phase_ == Phase::Carry && target_.deletable && !leftSlop_;
}

std::optional<double> TouchGesture::holdSign(int64_t ms) const
{
    if (!holding()) {
        return std::nullopt;
    }
    return HoldSignClosed(ms - downMs_);
}

TouchAction TouchGesture::tick(int64_t ms)
{
    if (!holding()) {
        return {};
    }
    // signShown_ is tested before it is updated below: a first tick at 600 ms only marks the sign
    // as shown, and the next one deletes.
    if (signShown_ && ms - downMs_ >= HoldToDeleteMs) {
        phase_ = Phase::Spent;
        return {Kind::Delete, target_.entry, target_.drawnAt};
    }
    signShown_ = signShown_ || holdSign(ms).has_value();
    return {};
}

} // namespace interaction
