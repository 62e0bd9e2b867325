#include "widgets/design_size.h"

#include "widgets/window_frame.h"

#include <QWidget>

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

DesignSizeKeeper::DesignSizeKeeper(QWidget* window, QSize designSize) : window_(window), designSize_(designSize)
{
    // Window managers refuse a smaller size themselves, and the tiling ones
    // then find no half of the screen that the window fits into.
    window->setMinimumSize(designSize);
    retry_.setSingleShot(true);
    QObject::connect(&retry_, &QTimer::timeout, window, [this] { AskForDesignSize(); });
}

QSize DesignSizeKeeper::Resized()
{
    const SizeDecision decision = DecideSize(window_->size(), IsMaximised(window_), designSize_);
    if (decision.restoreDesignSize) {
        attemptsLeft_ = RetryAttempts;
        retry_.start(0);
    } else {
        attemptsLeft_ = 0;
        retry_.stop();
    }
    return decision.layout;
}

QSize DesignSizeKeeper::StateChanged()
{
    return DecideSize(window_->size(), IsMaximised(window_), designSize_).layout;
}

void DesignSizeKeeper::AskForDesignSize()
{
    // Asked again: the window may have been maximised meanwhile.
    if (attemptsLeft_ <= 0 || !DecideSize(window_->size(), IsMaximised(window_), designSize_).restoreDesignSize) {
        return;
    }
    --attemptsLeft_;
    RequestUnmaximisedSize(window_, designSize_);
    retry_.start(RetryIntervalMs);
}

} // namespace widgets
