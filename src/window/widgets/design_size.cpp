#include "widgets/design_size.h"

#include "widgets/window_frame.h"

#include <QWidget>

#include <algorithm>
#include <cmath>

namespace widgets {

namespace {
// Window managers ignore a client's size request while the user drags the
// frame, and send nothing when the drag ends; the request is repeated for
// ten seconds after the last change of size.
constexpr int RetryIntervalMs = 100;
constexpr int RetryAttempts = 100;
} // namespace

SizeDecision DecideSize(QSize windowSize, bool maximised, QSize designSize)
{
    if (maximised) {
        return {windowSize, false};
    }
    return {designSize, windowSize != designSize};
}

QPoint CentredClientPosition(const QRect& area, QSize clientSize, const QMargins& frame)
{
    const QSize outer = clientSize.grownBy(frame);
    return area.topLeft() + QPoint((area.width() - outer.width()) / 2 + frame.left(),
                                   (area.height() - outer.height()) / 2 + frame.top());
}

QSize DeviceSize(QSize size, double ratio)
{
    return size * ratio;
}

double FittingScale(double desktop, QSize design, const QMargins& frame, QSize area)
{
    const auto fits = [&](double scale) {
        const QSize outer = DeviceSize(design, scale).grownBy(frame);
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

DesignSizeKeeper::DesignSizeKeeper(QWidget* window, QSize designSize) : window_(window), designSize_(designSize)
{
    // Window managers refuse a smaller size themselves, and the tiling ones
    // then find no half of the screen that the window fits into.
    window->setMinimumSize(designSize);
    retry_.setSingleShot(true);
    QObject::connect(&retry_, &QTimer::timeout, window, [this] { AskForDesignSize(); });
}

bool DesignSizeKeeper::OffDesignSize(bool maximised) const
{
    const QSize deviceDesign = DeviceSize(designSize_, window_->devicePixelRatioF());
    return DecideSize(window_->size(), maximised, designSize_).restoreDesignSize
        || DecideSize(DeviceClientSize(window_), maximised, deviceDesign).restoreDesignSize;
}

QSize DesignSizeKeeper::Resized()
{
    const bool maximised = IsMaximised(window_);
    if (OffDesignSize(maximised)) {
        attemptsLeft_ = RetryAttempts;
        retry_.start(0);
    } else {
        attemptsLeft_ = 0;
        retry_.stop();
    }
    return DecideSize(window_->size(), maximised, designSize_).layout;
}

QSize DesignSizeKeeper::StateChanged()
{
    return DecideSize(window_->size(), IsMaximised(window_), designSize_).layout;
}

void DesignSizeKeeper::AskForDesignSize()
{
    // Asked again: the window may have been maximised meanwhile.
    if (attemptsLeft_ <= 0 || !OffDesignSize(IsMaximised(window_))) {
        return;
    }
    --attemptsLeft_;
    RequestUnmaximisedSize(window_, designSize_);
    retry_.start(RetryIntervalMs);
}

} // namespace widgets
