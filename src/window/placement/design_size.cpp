#include "placement/design_size.h"

#include "platform/device_pixels.h"
#include "platform/window_system.h"

#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <utility>

namespace widgets {

namespace {
// The first request goes out on the next turn of the event loop; a window
// manager that answers at all answers well within the pause between two.
constexpr int AskIntervalMs = 100;
// How often a held button is looked at while a drag may be under way.
constexpr int ReleasePollMs = 50;

bool AtDesignSize(const SizeSituation& situation, QSize design)
{
    // Where the screen scales by a fraction, a window a device pixel off
    // its design size may still have the design size in the window's pixels.
    return situation.window == design && situation.deviceWindow == platform::DeviceSize(design, situation.ratio);
}
} // namespace

SizeDecision DecideSize(const SizeSituation& situation, QSize design)
{
    if (situation.maximised) {
        return {situation.window, SizeStep::Settled};
    }
    if (situation.kept) {
        return {*situation.kept, situation.window == *situation.kept ? SizeStep::Settled : SizeStep::TakeKeptSize};
    }
    if (AtDesignSize(situation, design)) {
        return {design, SizeStep::Settled};
    }
    if (situation.buttonHeld) {
        return {situation.laidOut, SizeStep::WaitForRelease};
    }
    if (situation.unansweredAsks < AsksBeforeKept) {
        return {situation.laidOut, SizeStep::AskForDesignSize};
    }
    return {situation.window, SizeStep::Settled};
}

QPoint CentredClientPosition(const QRect& area, QSize clientSize, const QMargins& frame)
{
    const QSize outer = clientSize.grownBy(frame);
    return area.topLeft() + QPoint((area.width() - outer.width()) / 2 + frame.left(),
                                   (area.height() - outer.height()) / 2 + frame.top());
}

double FittingScale(double desktop, QSize design, const QMargins& frame, QSize area)
{
    const auto fits = [&](double scale) {
        const QSize outer = platform::DeviceSize(design, scale).grownBy(frame);
        return outer.width() <= area.width() && outer.height() <= area.height();
    };
    if (desktop <= 1.0 || fits(desktop)) {
        return desktop;
    }
    constexpr double Step = 0.25;
    double scale = std::ceil(desktop / Step) * Step - Step;
    while (scale > 1.0 && !fits(scale)) {
        scale -= Step;
    }
    return std::max(scale, 1.0);
}

DesignSizeKeeper::DesignSizeKeeper(QWidget* window, QSize designSize, std::function<void(QSize)> layOut)
    : window_(window), designSize_(designSize), layOut_(std::move(layOut)), laidOut_(designSize),
      lastSize_(designSize)
{
    // Window managers refuse a smaller size themselves, and the tiling ones
    // then find no half of the screen that the window fits into.
    window->setMinimumSize(designSize);
    next_.setSingleShot(true);
    QObject::connect(&next_, &QTimer::timeout, window, [this] { TakeNextStep(); });
}

SizeSituation DesignSizeKeeper::Situation() const
{
    const platform::WindowSystem& system = platform::CurrentWindowSystem();
    SizeSituation situation{window_->size(), system.DeviceClientSize(window_), window_->devicePixelRatioF(), laidOut_,
                            system.IsMaximised(window_), false, unansweredAsks_, system.KeptSize(window_)};
    // The pointer is asked about only where the button decides anything:
    // at another size than the design size of an unmaximised window.
    situation.buttonHeld = !situation.maximised && !AtDesignSize(situation, designSize_) && system.PointerButtonHeld();
    return situation;
}

QSize DesignSizeKeeper::Resized()
{
    if (window_->size() != lastSize_) {
        lastSize_ = window_->size();
        unansweredAsks_ = 0;
    }
    const SizeSituation situation = Situation();
    if (!situation.kept && minimumLowered_) {
        // A kept size has been left: the minimum holds drags off again.
        minimumLowered_ = false;
        window_->setMinimumSize(designSize_);
    }
    const SizeDecision decision = DecideSize(situation, designSize_);
    laidOut_ = decision.layout;
    RememberPlace(situation, decision);
    if (decision.next == SizeStep::Settled) {
        next_.stop();
    } else {
        next_.start(0);
    }
    return laidOut_;
}

QSize DesignSizeKeeper::StateChanged()
{
    laidOut_ = DecideSize(Situation(), designSize_).layout;
    return laidOut_;
}

void DesignSizeKeeper::Moved()
{
    // Only a place at the design size is remembered; at any other size the
    // window system is not asked on each step of a drag.
    if (window_->size() != designSize_) {
        return;
    }
    const SizeSituation situation = Situation();
    RememberPlace(situation, DecideSize(situation, designSize_));
}

void DesignSizeKeeper::RememberPlace(const SizeSituation& situation, const SizeDecision& decision)
{
    if (decision.next == SizeStep::Settled && decision.layout == designSize_ && situation.window == designSize_
        && !situation.maximised) {
        designPlace_ = DevicePlace();
    }
}

std::optional<QPoint> DesignSizeKeeper::DevicePlace() const
{
    // Before the window is on the screen its native window may still be
    // where it was made; Qt's own record already has the place it will
    // take.
    if (window_->testAttribute(Qt::WA_Mapped)) {
        if (const std::optional<QPoint> place = platform::CurrentWindowSystem().DeviceClientPlace(window_)) {
            return place;
        }
    }
    if (window_->screen() == nullptr) {
        return std::nullopt;
    }
    return platform::DevicePoint(window_->geometry().topLeft(), window_->screen()->geometry().topLeft(),
                       window_->devicePixelRatioF());
}

void DesignSizeKeeper::Apply(const SizeDecision& decision)
{
    if (decision.layout != laidOut_) {
        laidOut_ = decision.layout;
        layOut_(laidOut_);
    }
}

void DesignSizeKeeper::TakeNextStep()
{
    // Decided again: the window may have been maximised or given back its
    // size meanwhile.
    const SizeDecision decision = DecideSize(Situation(), designSize_);
    Apply(decision);
    switch (decision.next) {
    case SizeStep::Settled:
        return;
    case SizeStep::WaitForRelease:
        next_.start(ReleasePollMs);
        return;
    case SizeStep::TakeKeptSize:
        // A Wayland compositor's tile may be smaller than the design size,
        // which Qt does not go below while it is the window's minimum.
        minimumLowered_ = true;
        window_->setMinimumSize(decision.layout.boundedTo(designSize_));
        window_->resize(decision.layout);
        return;
    case SizeStep::AskForDesignSize:
        ++unansweredAsks_;
        platform::CurrentWindowSystem().RequestUnmaximisedSize(window_, designSize_, designPlace_);
        next_.start(AskIntervalMs);
        return;
    }
}

} // namespace widgets
