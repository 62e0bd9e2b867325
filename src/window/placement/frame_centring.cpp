#include "placement/frame_centring.h"

#include "placement/design_size.h"
#include "platform/window_system.h"

#include <QTimer>
#include <QWidget>

#include <optional>

namespace widgets {

namespace {
// Window managers put up the frame within milliseconds of the window's
// mapping; the frame's widths are looked at this often, for this long.
constexpr int LookIntervalMs = 5;
constexpr int LookForMs = 2000;

// Moves the client area where the frame is centred, if it is not there.
void Centre(QWidget* window, const QRect& deviceArea, const QMargins& frame)
{
    const platform::WindowSystem& system = platform::CurrentWindowSystem();
    if (system.IsMaximised(window)) {
        return;
    }
    const std::optional<QPoint> place = system.DeviceClientPlace(window);
    const QPoint centred = CentredClientPosition(deviceArea, system.DeviceClientSize(window), frame);
    if (place && *place != centred) {
        system.MoveClientTo(window, centred);
    }
}
} // namespace

void CentreFrameOnceKnown(QWidget* window, const QRect& deviceArea)
{
    if (!platform::CurrentWindowSystem().DeviceClientPlace(window)) {
        return;
    }
    auto* look = new QTimer(window);
    look->setInterval(LookIntervalMs);
    int looksLeft = LookForMs / LookIntervalMs;
    std::optional<QMargins> centredFor;
    // Some window managers give the frame's widths in steps (fluxbox says
    // none at first), so the frame is centred again at each new width.
    QObject::connect(look, &QTimer::timeout, window, [=]() mutable {
        if (window->testAttribute(Qt::WA_Mapped)) {
            const std::optional<QMargins> frame = platform::CurrentWindowSystem().FrameExtents(window);
            if (frame && frame != centredFor) {
                centredFor = frame;
                Centre(window, deviceArea, *frame);
            }
        }
        if (--looksLeft <= 0) {
            look->stop();
            look->deleteLater();
        }
    });
    look->start();
}

} // namespace widgets
