#include "platform/window_system.h"

#include "platform/device_pixels.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

// What Qt alone can do: the offscreen platform's and that of any window
// system without a file of its own. Where Qt has no word for a request, the
// window system is not asked.
namespace platform {

void WindowSystem::RequestFixedBorderWithMaximize(QWidget* /*window*/) const {}

void WindowSystem::SetUnpaintedColour(QWidget* /*window*/, QRgb /*colour*/) const {}

std::optional<QMargins> WindowSystem::AskFrameExtents(QWidget* /*window*/) const
{
    return std::nullopt;
}

std::optional<QMargins> WindowSystem::FrameExtents(const QWidget* /*window*/) const
{
    return std::nullopt;
}

std::optional<QPoint> WindowSystem::DeviceClientPlace(const QWidget* /*window*/) const
{
    return std::nullopt;
}

void WindowSystem::MoveClientTo(QWidget* /*window*/, QPoint /*devicePlace*/) const {}

bool WindowSystem::PointerButtonHeld() const
{
    return QGuiApplication::mouseButtons() != Qt::NoButton;
}

std::optional<QSize> WindowSystem::KeptSize(const QWidget* /*window*/) const
{
    return std::nullopt;
}

bool WindowSystem::IsMaximised(const QWidget* window) const
{
    return window->isMaximized();
}

QSize WindowSystem::DeviceClientSize(const QWidget* window) const
{
    return DeviceSize(window->size(), window->devicePixelRatioF());
}

void WindowSystem::RequestUnmaximisedSize(QWidget* window, QSize size, std::optional<QPoint> /*devicePlace*/) const
{
    window->resize(size);
}

QRect WindowSystem::DeviceWorkArea(const QScreen& screen, double ratio) const
{
    const QRect area = screen.availableGeometry();
    return {DevicePoint(area.topLeft(), screen.geometry().topLeft(), ratio), DeviceSize(area.size(), ratio)};
}

bool WindowSystem::FitsScaleToWorkArea() const
{
    return false;
}

void WindowSystem::ReturnAtOnceFromMinimised(QWidget* /*window*/) const {}

bool WindowSystem::HasOwnAccessibilityTree() const
{
    return false;
}

void WindowSystem::Announce(const QString& /*message*/) const {}

void WindowSystem::ShowInDocument(QWidget* /*widget*/) const {}

const WindowSystem& GenericWindowSystem()
{
    static const WindowSystem generic;
    return generic;
}

} // namespace platform
