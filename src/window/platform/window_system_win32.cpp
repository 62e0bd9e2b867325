#include "platform/window_system.h"

#include "platform/device_pixels.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <cstdio>

#include <dwmapi.h>
#include <windows.h>

// Windows: the border is the window's style, as the lesson's own platform
// gives it: a single fixed border (no sizing frame), a title bar with the
// system menu, the close and the maximise button, no minimise button. The
// program is aware of each monitor's scale (Qt's default), so every place
// and size Windows reports is in device pixels.
namespace platform {

namespace {
HWND Handle(const QWidget* window)
{
    return reinterpret_cast<HWND>(window->internalWinId());
}

// The frame Windows puts around a client area of the window's style at the
// scale of the window's monitor.
RECT StyleFrame(HWND hwnd, QSize client = QSize())
{
    RECT rect{0, 0, client.width(), client.height()};
    AdjustWindowRectExForDpi(&rect, DWORD(GetWindowLongPtrW(hwnd, GWL_STYLE)), FALSE,
                             DWORD(GetWindowLongPtrW(hwnd, GWL_EXSTYLE)), GetDpiForWindow(hwnd));
    return rect;
}

QPoint ClientOrigin(HWND hwnd)
{
    POINT origin{0, 0};
    ClientToScreen(hwnd, &origin);
    return {int(origin.x), int(origin.y)};
}

void MoveAndSize(HWND hwnd, QPoint clientPlace, QSize clientSize)
{
    const RECT outer = StyleFrame(hwnd, clientSize);
    SetWindowPos(hwnd, nullptr, clientPlace.x() + outer.left, clientPlace.y() + outer.top, outer.right - outer.left,
                 outer.bottom - outer.top, SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOOWNERZORDER);
}

class Win32 final : public WindowSystem {
public:
    void RequestFixedBorderWithMaximize(QWidget* window) const override;
    std::optional<QMargins> AskFrameExtents(QWidget* window) const override;
    std::optional<QMargins> FrameExtents(const QWidget* window) const override;
    std::optional<QPoint> DeviceClientPlace(const QWidget* window) const override;
    void MoveClientTo(QWidget* window, QPoint devicePlace) const override;
    bool PointerButtonHeld() const override;
    bool IsMaximised(const QWidget* window) const override;
    QSize DeviceClientSize(const QWidget* window) const override;
    void RequestUnmaximisedSize(QWidget* window, QSize size, std::optional<QPoint> devicePlace) const override;
    QRect DeviceWorkArea(const QScreen& screen, double ratio) const override;
    bool FitsScaleToWorkArea() const override { return true; }
};

void Win32::RequestFixedBorderWithMaximize(QWidget* window) const
{
    const auto hwnd = reinterpret_cast<HWND>(window->winId());
    const LONG_PTR style = GetWindowLongPtrW(hwnd, GWL_STYLE);
    const LONG_PTR fixed =
        (style & ~LONG_PTR(WS_THICKFRAME | WS_MINIMIZEBOX)) | WS_CAPTION | WS_SYSMENU | WS_MAXIMIZEBOX;
    if (fixed == style || IsZoomed(hwnd)) {
        return;
    }
    RECT client;
    GetClientRect(hwnd, &client);
    const QPoint place = ClientOrigin(hwnd);
    SetWindowLongPtrW(hwnd, GWL_STYLE, fixed);
    // The thinner frame would otherwise give the client area its width.
    MoveAndSize(hwnd, place, QSize(client.right, client.bottom));
    SetWindowPos(hwnd, nullptr, 0, 0, 0, 0,
                 SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOOWNERZORDER);
}

std::optional<QMargins> Win32::AskFrameExtents(QWidget* window) const
{
    const RECT frame = StyleFrame(reinterpret_cast<HWND>(window->winId()));
    return QMargins(-frame.left, -frame.top, frame.right, frame.bottom);
}

std::optional<QMargins> Win32::FrameExtents(const QWidget* window) const
{
    const HWND hwnd = Handle(window);
    if (hwnd == nullptr) {
        return std::nullopt;
    }
    // What the desktop draws of the frame, which from Windows 10 on is
    // narrower than the window's rectangle.
    RECT outer;
    if (FAILED(DwmGetWindowAttribute(hwnd, DWMWA_EXTENDED_FRAME_BOUNDS, &outer, sizeof outer))) {
        GetWindowRect(hwnd, &outer);
    }
    RECT client;
    GetClientRect(hwnd, &client);
    const QPoint origin = ClientOrigin(hwnd);
    return QMargins(origin.x() - outer.left, origin.y() - outer.top, outer.right - (origin.x() + client.right),
                    outer.bottom - (origin.y() + client.bottom));
}

std::optional<QPoint> Win32::DeviceClientPlace(const QWidget* window) const
{
    const HWND hwnd = Handle(window);
    return hwnd != nullptr ? std::optional(ClientOrigin(hwnd)) : std::nullopt;
}

void Win32::MoveClientTo(QWidget* window, QPoint devicePlace) const
{
    if (const HWND hwnd = Handle(window)) {
        RECT outer;
        GetWindowRect(hwnd, &outer);
        const QPoint offset = ClientOrigin(hwnd) - QPoint(outer.left, outer.top);
        SetWindowPos(hwnd, nullptr, devicePlace.x() - offset.x(), devicePlace.y() - offset.y(), 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOOWNERZORDER);
    }
}

bool Win32::PointerButtonHeld() const
{
    // The buttons as they are now, also while Windows drags the frame in a
    // loop of its own and Qt hears of no button at all.
    for (const int button : {VK_LBUTTON, VK_RBUTTON, VK_MBUTTON, VK_XBUTTON1, VK_XBUTTON2}) {
        if ((GetAsyncKeyState(button) & 0x8000) != 0) {
            return true;
        }
    }
    return false;
}

bool Win32::IsMaximised(const QWidget* window) const
{
    const HWND hwnd = Handle(window);
    return hwnd != nullptr ? IsZoomed(hwnd) != FALSE : window->isMaximized();
}

QSize Win32::DeviceClientSize(const QWidget* window) const
{
    const HWND hwnd = Handle(window);
    if (hwnd == nullptr) {
        return WindowSystem::DeviceClientSize(window);
    }
    RECT client;
    GetClientRect(hwnd, &client);
    return {int(client.right), int(client.bottom)};
}

void Win32::RequestUnmaximisedSize(QWidget* window, QSize size, std::optional<QPoint> devicePlace) const
{
    const HWND hwnd = Handle(window);
    if (hwnd == nullptr) {
        window->resize(size);
        return;
    }
    // Past the state that holds the size, then the size, at the place asked
    // for or where the client area is.
    if (IsZoomed(hwnd)) {
        ShowWindow(hwnd, SW_RESTORE);
    }
    MoveAndSize(hwnd, devicePlace.value_or(ClientOrigin(hwnd)), DeviceSize(size, window->devicePixelRatioF()));
}

QRect Win32::DeviceWorkArea(const QScreen& screen, double ratio) const
{
    // Qt keeps a screen's top-left corner in device pixels: the monitor's own.
    const QPoint corner = screen.geometry().topLeft();
    MONITORINFO info{};
    info.cbSize = sizeof info;
    if (!GetMonitorInfoW(MonitorFromPoint(POINT{corner.x(), corner.y()}, MONITOR_DEFAULTTONEAREST), &info)) {
        return WindowSystem::DeviceWorkArea(screen, ratio);
    }
    const RECT& work = info.rcWork;
    return {QPoint(work.left, work.top), QSize(work.right - work.left, work.bottom - work.top)};
}
} // namespace

const WindowSystem& Win32WindowSystem()
{
    static const Win32 system;
    return system;
}

void PrepareWin32Process(int argc)
{
    // A window program has no console. Started from one with arguments
    // (--version, --help, a mistake), it answers there, where its output
    // does not go elsewhere already; without, it stays apart from it.
    const bool outputLost = GetFileType(GetStdHandle(STD_OUTPUT_HANDLE)) == FILE_TYPE_UNKNOWN;
    const bool errorsLost = GetFileType(GetStdHandle(STD_ERROR_HANDLE)) == FILE_TYPE_UNKNOWN;
    if (argc > 1 && (outputLost || errorsLost) && AttachConsole(ATTACH_PARENT_PROCESS)) {
        if (outputLost) {
            std::freopen("CONOUT$", "w", stdout);
        }
        if (errorsLost) {
            std::freopen("CONOUT$", "w", stderr);
        }
    }
    // Qt's own FreeType engine, which draws the compiled-in typeface with
    // the very pixels of the Linux build; DirectWrite and GDI would draw it
    // with Windows' own rules for hinting and smoothing. Asked for unless a
    // platform is named already.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "windows:fontengine=freetype");
    }
}

} // namespace platform
