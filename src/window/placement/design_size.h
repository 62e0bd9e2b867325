#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QTimer>

#include <functional>
#include <optional>

class QWidget;

namespace widgets {

// What the window system has done to a window with a fixed border, in
// plain values: sizes of the client area in the window's pixels unless
// named device pixels.
struct SizeSituation {
    QSize window;            // the client size as Qt has it
    QSize deviceWindow;      // the client size as the window system has it (device pixels)
    double ratio = 1.0;      // device pixels per window pixel
    QSize laidOut;           // the size the contents are laid out at now
    bool maximised = false;  // in both directions, as the window manager has it
    bool buttonHeld = false; // a pointer button is down: a frame drag may be under way
    int unansweredAsks = 0;  // requests for the design size since the size last changed
    // A size that the window system says it keeps for the window (a tile of
    // the screen, under Wayland), in the window's pixels.
    std::optional<QSize> kept = std::nullopt;
};

// What comes next for the window's size.
enum class SizeStep {
    Settled,          // nothing to ask for
    WaitForRelease,   // ask once the button is released: window managers give the size back then
    AskForDesignSize, // ask the window system for the design size
    TakeKeptSize,     // take the size the window system keeps, which the minimum size holds off
};

struct SizeDecision {
    QSize layout; // the size to lay the contents out at
    SizeStep next;
    friend bool operator==(const SizeDecision&, const SizeDecision&) = default;
};

// Requests for the design size that a window manager may leave unanswered
// before the size it gives is taken as one it keeps (quick tiling, say).
inline constexpr int AsksBeforeKept = 3;

// Only a maximised window, or one whose window manager keeps a size
// however often the design size is asked back or says that it keeps it, is
// laid out at its own size; at any other size the contents stay where they
// are laid out while the design size is asked back, after a drag once the
// button is released.
SizeDecision DecideSize(const SizeSituation& situation, QSize design);

// Where the client area's top-left corner goes (screen pixels) so that the
// outer frame, title bar and borders included, is centred on `area`.
QPoint CentredClientPosition(const QRect& area, QSize clientSize, const QMargins& frame);

// The scale a window of `design` client pixels opens at, given the
// desktop's scale and, in device pixels, the frame the window manager puts
// around it and the work area of its screen: the desktop's scale where the
// whole frame fits, else the largest quarter step below it that fits, but
// not less than 1. At a scale of 1 or less nothing is fitted.
double FittingScale(double desktop, QSize design, const QMargins& frame, QSize area);

// Holds a top-level window to its design size unless it is maximised or
// its window manager keeps another size, and brings it back to where it
// stood at that size. Window managers offer resizing on every window they
// may maximise, so the size cannot be refused beforehand; it is undone
// afterwards instead.
class DesignSizeKeeper {
public:
    // `layOut` lays the contents out at a size the keeper decides on
    // between the window's events (a size the window manager keeps).
    DesignSizeKeeper(QWidget* window, QSize designSize, std::function<void(QSize)> layOut);

    // The size to lay the window's contents out at now, for the window's
    // resize event. Whether the window is maximised is read from the window
    // system, because a window manager may send the new size before Qt hears
    // of the new state. A size that is not the design size of an unmaximised
    // window is asked back on the next turn of the event loop, or once a
    // held pointer button is released.
    QSize Resized();

    // The same for the window's state change event. It asks for no size: a
    // state that the program or Qt's own frame requested may not have been
    // granted yet, and a Wayland compositor refuses a window that takes a
    // size of its own before it has confirmed the state.
    QSize StateChanged();

    // For the window's move event: the place of a window at its design size
    // is where a size asked back returns it to.
    void Moved();

private:
    SizeSituation Situation() const;
    void Apply(const SizeDecision& decision);
    void TakeNextStep();
    void RememberPlace(const SizeSituation& situation, const SizeDecision& decision);
    std::optional<QPoint> DevicePlace() const;

    QWidget* window_;
    QSize designSize_;
    std::function<void(QSize)> layOut_;
    QSize laidOut_;
    QSize lastSize_;
    int unansweredAsks_ = 0;
    bool minimumLowered_ = false; // to take a kept size below the design size
    std::optional<QPoint> designPlace_; // device pixels
    QTimer next_;
};

} // namespace widgets
