#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QTimer>

class QWidget;

namespace widgets {

// What a window with a fixed border does with the size the window system
// gave it (all sizes client pixels). Only a maximised window is laid out at
// its own size; any other size (a frame drag, a tiling key, a client's
// request) keeps the contents at the design size and asks for that size back.
struct SizeDecision {
    QSize layout;             // the size to lay the contents out at
    bool restoreDesignSize;   // the window should be brought back to it
    friend bool operator==(const SizeDecision&, const SizeDecision&) = default;
};

SizeDecision DecideSize(QSize windowSize, bool maximised, QSize designSize);

// Where the client area's top-left corner goes (screen pixels) so that the
// outer frame, title bar and borders included, is centred on `area`.
QPoint CentredClientPosition(const QRect& area, QSize clientSize, const QMargins& frame);

// Device pixels of a size in the window's pixels at a device pixel ratio,
// rounded as Qt rounds a window's size.
QSize DeviceSize(QSize size, double ratio);

// The scale a window of `design` client pixels opens at, given the
// desktop's scale and, in device pixels, the frame the window manager puts
// around it and the work area of its screen: the desktop's scale where the
// whole frame fits, else the largest quarter step below it that fits, but
// not less than 1. At a scale of 1 or less nothing is fitted.
double FittingScale(double desktop, QSize design, const QMargins& frame, QSize area);

// Holds a top-level window to its design size unless it is maximised.
// Window managers offer resizing on every window they may maximise, so the
// size cannot be refused beforehand; it is undone afterwards instead.
class DesignSizeKeeper {
public:
    DesignSizeKeeper(QWidget* window, QSize designSize);

    // The size to lay the window's contents out at now, for the window's
    // resize event. Whether the window is maximised is read from the window
    // system, because a window manager may send the new size before Qt hears
    // of the new state. A size that is not the design size of an unmaximised
    // window is asked back on the next turn of the event loop, and again
    // while a window manager that is still dragging the frame ignores that.
    QSize Resized();

    // The same for the window's state change event. It asks for no size: a
    // state that the program or Qt's own frame requested may not have been
    // granted yet, and a Wayland compositor refuses a window that takes a
    // size of its own before it has confirmed the state.
    QSize StateChanged();

private:
    void AskForDesignSize();
    // Whether the window is to be brought back to its design size: in the
    // window's pixels, as the last resize event had it, or in device pixels,
    // as the window system has it now. Where the screen scales by a
    // fraction, a window a device pixel off its design size may still have
    // the design size in the window's pixels; and the window system may be
    // ahead of the events, or a step behind, while a frame drag ends.
    bool OffDesignSize(bool maximised) const;

    QWidget* window_;
    QSize designSize_;
    QTimer retry_;
    int attemptsLeft_ = 0;
};

} // namespace widgets
